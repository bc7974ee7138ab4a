/*
 * Shares one SessionValues object, created on first call, among all callers.
 */
#include "db/Session.h"

SessionValues &Relace()
{
    static SessionValues values;
    return values;
}

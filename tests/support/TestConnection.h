#pragma once

#include "db/QZ_U_DATA.h"

#include <QSqlDatabase>

// The connection of the test database, for a test's own statements.
inline QSqlDatabase db()
{
    return TQZ_F_DATA::instance().Connection();
}

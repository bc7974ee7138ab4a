/*
 * Keeps one process-wide table of type-erased functions by name; setAny replaces an earlier entry
 * of the same name, and a pointer from findAny holds only until the table changes.
 */
#include "frame/EntryPoints.h"

#include <QHash>

namespace
{
QHash<QString, std::any> &registry()
{
    static QHash<QString, std::any> entries;
    return entries;
}
} // namespace

namespace EntryPoints
{

void setAny(const QString &name, std::any entry)
{
    registry().insert(name, std::move(entry));
}

const std::any *findAny(const QString &name)
{
    const auto found = registry().constFind(name);
    return found == registry().cend() ? nullptr : &found.value();
}

void remove(const QString &name)
{
    registry().remove(name);
}

} // namespace EntryPoints

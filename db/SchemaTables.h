#pragma once

#include "db/Schema.h"

// Building blocks of the table description, shared by the files that list the
// tables of one area each. Names are lower case, as the tables are created.
namespace Schema::Build {

inline Column identity()
{
    return {QStringLiteral("id"), Type::Identity};
}

inline Column column(const char *name, Type type, int width = 0, int decimals = 0, const char *note = nullptr)
{
    return {QString::fromLatin1(name), type, width, decimals, {}, note ? QString::fromUtf8(note) : QString()};
}

inline Column integer(const char *name, const char *note = nullptr)
{
    return column(name, Type::Integer, 0, 0, note);
}
inline Column text(const char *name, int width, const char *note = nullptr)
{
    return column(name, Type::Text, width, 0, note);
}
// The price-list item code CVYR, 13 characters as the price-list detail accepts.
inline Column itemCode()
{
    return text("cvyr", 13, "price-list item code, 13 characters as the price-list detail accepts");
}
inline Column money(const char *name, const char *note = nullptr)
{
    return column(name, Type::Money, 0, 0, note);
}
inline Column real(const char *name, const char *note = nullptr)
{
    return column(name, Type::Float, 0, 0, note);
}
inline Column decimal(const char *name, int width, int decimals, const char *note = nullptr)
{
    return column(name, Type::Decimal, width, decimals, note);
}
inline Column dateTime(const char *name, const char *note = nullptr)
{
    return column(name, Type::DateTime, 0, 0, note);
}
inline Column flag(const char *name, const char *note = nullptr)
{
    return column(name, Type::Flag, 0, 0, note);
}
inline Column longText(const char *name, const char *note = nullptr)
{
    return column(name, Type::LongText, 0, 0, note);
}
inline Column blob(const char *name, const char *note = nullptr)
{
    return column(name, Type::Blob, 0, 0, note);
}

// The same column, added to the table by the structure version given.
inline Column since(const char *version, Column c)
{
    c.since = QString::fromLatin1(version);
    return c;
}
// The same column, refusing null.
inline Column required(Column c)
{
    c.notNull = true;
    return c;
}

// The stamp of the last save that most tables end with.
inline Column datum()
{
    return dateTime("datum");
}
inline Column uziv()
{
    return text("uziv", 30,
                "login name of code list 12 (up to 30 characters), so every table takes any user's stamp");
}

inline Index index(const char *name, QStringList columns, const char *reason)
{
    return {QString::fromLatin1(name), std::move(columns), false, QString::fromUtf8(reason), {}};
}
inline Index unique(const char *name, QStringList columns, const char *reason)
{
    return {QString::fromLatin1(name), std::move(columns), true, QString::fromUtf8(reason), {}};
}
// An index whose column of a name is kept in the Czech order.
inline Index czechIndexOf(const QString &nameColumn, const char *name, QStringList columns,
                          const char *reason)
{
    return {
        QString::fromLatin1(name), std::move(columns), false, QString::fromUtf8(reason), {}, {nameColumn}};
}
// An index whose first column, a name, is kept in the Czech order.
inline Index czechIndex(const char *name, QStringList columns, const char *reason)
{
    const QString first = columns.constFirst();
    return czechIndexOf(first, name, std::move(columns), reason);
}
// An index whose first column is kept folded to capitals in the Czech order.
inline Index caseFoldedIndex(const char *name, QStringList columns, const char *reason)
{
    const QStringList folded{columns.constFirst()};
    return {QString::fromLatin1(name), std::move(columns), false, QString::fromUtf8(reason), {}, {}, folded};
}
// An index over the rows meeting the condition only.
inline Index indexWhere(const char *name, QStringList columns, const char *condition, const char *reason)
{
    return {QString::fromLatin1(name), std::move(columns), false, QString::fromUtf8(reason),
            QString::fromLatin1(condition)};
}
// A unique index over the rows meeting the condition only.
inline Index uniqueWhere(const char *name, QStringList columns, const char *condition, const char *reason)
{
    return {QString::fromLatin1(name), std::move(columns), true, QString::fromUtf8(reason),
            QString::fromLatin1(condition)};
}

} // namespace Schema::Build

namespace Schema {

// The tables of each area, in creation order; tables() joins them.
std::vector<Table> parameterTables();
std::vector<Table> codeListTables();
std::vector<Table> tradeTables();
std::vector<Table> invoicingTables();
std::vector<Table> stockTables();
std::vector<Table> sawmillTables();
std::vector<Table> systemTables();

} // namespace Schema

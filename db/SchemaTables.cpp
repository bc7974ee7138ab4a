#include "db/Schema.h"

namespace Schema {

// The tables of the database. Each table's columns follow its record class;
// where the record fixes no SQL type, the note says why this one was taken.
const std::vector<Table> &tables()
{
    static const std::vector<Table> all = {
        {QStringLiteral("versions"),
         {
             {QStringLiteral("id"), Type::Identity},
             {QStringLiteral("verze"), Type::Text, 20, 0, {}, QStringLiteral("structure version a.b.c.d")},
             {QStringLiteral("datum"), Type::DateTime},
         },
         {}},
    };
    return all;
}

} // namespace Schema

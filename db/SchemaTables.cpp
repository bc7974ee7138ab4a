#include "db/SchemaTables.h"

namespace Schema {

// Every table of the database. Each table's columns follow its record class;
// where the record fixes no SQL type, the column's note says why this one.
const std::vector<Table> &tables()
{
    static const std::vector<Table> all = [] {
        std::vector<Table> joined;
        for (auto area : {systemTables, parameterTables, codeListTables, tradeTables, invoicingTables,
                          stockTables, sawmillTables})
            for (Table &t : area())
                joined.push_back(std::move(t));
        return joined;
    }();
    return all;
}

} // namespace Schema

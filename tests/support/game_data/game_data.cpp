/*
 * Gives tests the baked tables, loaded once on first use and then shared, or reads a single table
 * from text.
 */
#include "tests/support/game_data/game_data.h"

#include <stdexcept>

namespace qf::test {

std::string BundledFolder() {
    return BAKED_CONTENT "/bundled";
}

std::string BuiltInFolder() {
    return BAKED_CONTENT "/builtin";
}

const Database& GameDatabase() {
    static const Database DATABASE(table::LoadTables(table::TextFromFolder(BundledFolder())));
    return DATABASE;
}

table::SkippedRows ReadTable(const std::string& key, const std::string& yaml, table::Tables& tables) {
    for (const table::LoadStep& step : table::LoadSteps([] { return Language::en; })) {
        // Each step lists its files from the tables as they stand, so a key that depends on
        // missing data is not found and ends in the throw.
        for (const table::TableFile& file : step(tables)) {
            if (file.key == key) {
                return file.Read(yaml, tables);
            }
        }
    }
    throw std::invalid_argument("no table has the key " + key);
}

}  // namespace qf::test

// Whatever a table file holds, its reader either fills the table or fails with a TableError.
#include <cstdint>
#include <string>

#include "data/tables/table_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qf::table;
    static const std::vector<LoadStep> STEPS = LoadSteps([] { return qf::Language::en; });
    if (size == 0) {
        return 0;
    }
    Tables tables;
    tables.worldEntry.TryAdd("world", {});

    // The first byte picks the file.
    for (const TableFile& file : STEPS[data[0] % STEPS.size()](tables)) {
        try {
            file.Read(std::string(data + 1, data + size), tables);
        } catch (const TableError&) {
        }
    }
    return 0;
}

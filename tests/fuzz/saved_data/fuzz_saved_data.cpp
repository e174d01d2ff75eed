// A damaged saved record reads as absent: it neither throws nor uses up the memory.

#include <cstdint>

#include "core/saved_data/serialize.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qf::Vusk::Serialize;
    using Record = std::vector<std::string>;
    const std::string bytes(data, data + size);
    Decode<Record>(bytes);
    for (const bool compression : {false, true}) {
        Decode<Record>(ToStoredText(bytes, false), compression);
    }
    return 0;
}

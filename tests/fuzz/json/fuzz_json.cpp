// Whatever a server replies can be read without a crash, and what was read survives being written again.

#include <cstdint>
#include <cstdlib>

#include "engine/io/json.h"
#include "engine/io/url.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qf;
    const std::string bytes(data, data + size);
    const std::string json = Json::Parse(bytes).Dump();
    const FormFields form = UrlText::DecodeForm(bytes);
    if (Json::Parse(json).Dump() != json || UrlText::DecodeForm(UrlText::EncodeForm(form)) != form) {
        std::abort();
    }
    return 0;
}

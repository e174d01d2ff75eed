// Whatever layout the notice host serves, it is read into a board or refused with an error that the board's
// loader catches; it never crashes the game.

#include <cstdint>
#include <exception>
#include <string_view>

#include "notices/notice_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        qf::Vusk::Notice::NoticeManager::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        // Refusing is allowed: the loader logs it and shows no board.
    }
    return 0;
}

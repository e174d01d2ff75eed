/// How a handler turns a request down: it throws, and nothing that it did or sent takes effect.
#pragma once

#include <cstddef>
#include <string>

namespace qf::server {

/// The client shows the text "dialog_" + code.
struct Refusal {
    static constexpr auto INVALID = "invalid_request";

    std::string code = INVALID;
};

inline void Require(bool condition, const char* code = Refusal::INVALID) {
    if (!condition) {
        throw Refusal{code};
    }
}

/// The entry at a slot that a client named.
auto& AtSlot(auto& list, size_t slot) {
    Require(slot < list.size());
    return list[slot];
}

}  // namespace qf::server

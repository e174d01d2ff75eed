/// What all requests and replies have in common.
#pragma once

#include <cstdint>

namespace qf::wire {

/// The `version` that login requests carry.
inline constexpr uint32_t PROTOCOL_VERSION = 1;

/// The `platform` that login requests carry.
enum class Platform : uint32_t { ANDROID = 0, IOS = 1, WEBGL = 2 };

/// Identifies a message. Requests and replies have separate id spaces.
struct MessageKind {
    uint32_t id;
    const char* name;
};

/// The base of a message that is nothing but its id.
struct NoFields {
    static void Describe(auto&, auto&& fields) { fields(); }
};

}  // namespace qf::wire

/*
 * Supplies the permanent owner and the readable type names used in errors.
 */
#include "engine/base/lifetime.h"

#include <cxxabi.h>

#include <cstdlib>

namespace qf {

Owner Owner::Forever() {
    static const Lifetime forever;
    return forever;
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    // The search ends at the first '<', so scopes inside template arguments are left alone:
    // "qf::Event<qf::Rect>" becomes "Event<qf::Rect>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

DeadHandleError::DeadHandleError(const std::type_info& pointerType)
    : std::logic_error("followed an empty or destroyed " + TypeName(pointerType)) {}

}  // namespace qf

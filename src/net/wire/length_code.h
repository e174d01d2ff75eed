/// The limits of the one- or two-byte code that counts a text's bytes and a list's elements.
#pragma once

#include <cstddef>

namespace qf::Vusk {

/// Lengths below this take one byte.
inline constexpr size_t LENGTH_STEP_1 = 224;
/// This many further lengths take two bytes.
inline constexpr size_t LENGTH_STEP_2 = 8192;
inline constexpr size_t MAX_LENGTH = LENGTH_STEP_1 + LENGTH_STEP_2 - 1;

}  // namespace qf::Vusk

/// Percent-encoding, as used by query strings and form posts.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qf {

/// Names with their values, in order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

namespace UrlText {

/// Escapes everything but letters, digits and "-._~".
std::string Escape(std::string_view text);

/// Reads "+" as a space. A malformed escape stays as it is.
std::string Unescape(std::string_view text);

std::string EncodeForm(const FormFields& fields);

/// Reads "a=1&b=2". A pair without "=" is skipped.
FormFields DecodeForm(std::string_view text);

}  // namespace UrlText
}  // namespace qf

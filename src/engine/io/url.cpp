/*
 * Percent-encodes and decodes text through curl, and builds form handling on top: `EncodeForm`
 * escapes each name and value before joining them, and `DecodeForm` splits before it unescapes.
 */
#include "engine/io/url.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <new>

namespace qf::UrlText {
namespace {

using CurlText = std::unique_ptr<char, void (*)(void*)>;

// Takes over text that curl allocated, which must be released with `curl_free`. Null is reported
// as a lack of memory.
CurlText Own(char* text) {
    if (text == nullptr) {
        throw std::bad_alloc();
    }
    return {text, curl_free};
}

}  // namespace

std::string Escape(std::string_view text) {
    // curl reads a length of 0 as "up to the terminator", which a view need not have.
    if (text.empty()) {
        return {};
    }
    return Own(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()))).get();
}

std::string Unescape(std::string_view text) {
    std::string spaced(text);
    // Must come before the decoding: "a%2Bb+c" has to give "a+b c", and afterwards the two plus
    // signs would look alike.
    std::ranges::replace(spaced, '+', ' ');
    int size = 0;
    const CurlText plain =
        Own(curl_easy_unescape(nullptr, spaced.c_str(), static_cast<int>(spaced.size()), &size));
    // The size comes from curl because decoded text may contain a zero byte, from "%00".
    return {plain.get(), static_cast<size_t>(size)};
}

std::string EncodeForm(const FormFields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        if (!text.empty()) {
            text += '&';
        }
        text += Escape(name) + '=' + Escape(value);
    }
    return text;
}

FormFields DecodeForm(std::string_view text) {
    FormFields fields;
    while (!text.empty()) {
        const std::string_view pair = text.substr(0, text.find('&'));
        // The last pair has no "&" after it, so the step is capped: for "a=1" it is 3, not 4.
        text.remove_prefix(std::min(text.size(), pair.size() + 1));
        if (const size_t equals = pair.find('='); equals != pair.npos) {
            // Only the first "=" splits, so "a=b=c" gives "a" and "b=c". An escaped "&" or "=" is
            // still escaped here and stays within its value.
            fields.emplace_back(Unescape(pair.substr(0, equals)), Unescape(pair.substr(equals + 1)));
        }
    }
    return fields;
}

}  // namespace qf::UrlText

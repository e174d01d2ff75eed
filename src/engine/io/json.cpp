/*
 * Converts between Json and nlohmann's ordered document, recursively in both directions: Parse
 * reads text into a document and copies that into a Json, and Dump does the reverse. The readers
 * answer a missing member or another kind of value with a shared static null or empty container,
 * so look-ups can be chained without checks.
 */
#include "engine/io/json.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace qf {
namespace {

using Document = nlohmann::ordered_json;

constexpr int MAX_DEPTH = 64;

// Thrown to leave the parser at once. Returning false from the callback would only drop the value
// and parse on.
struct TooDeep {};

// The limit also bounds the recursion of FromDocument, which could otherwise exhaust the stack on
// deeply nested text.
bool LimitDepth(int depth, Document::parse_event_t, Document&) {
    if (depth > MAX_DEPTH) {
        throw TooDeep{};
    }
    return true;
}

Json FromDocument(const Document& document) {
    if (document.is_object()) {
        Json::Object members;
        for (const auto& member : document.items()) {
            members.push_back({member.key(), FromDocument(member.value())});
        }
        return members;
    }
    if (document.is_array()) {
        Json::Array items;
        for (const Document& item : document) {
            items.push_back(FromDocument(item));
        }
        return items;
    }
    if (document.is_number()) {
        // A number such as 9223372036854775808 is one more than int64_t holds, so it becomes a
        // double: Number gives it, perhaps rounded, and Integer gives nothing.
        const bool isHuge =
            document.is_number_unsigned() && !std::in_range<int64_t>(document.get<uint64_t>());
        return document.is_number_float() || isHuge ? Json(document.get<double>())
                                                    : Json(document.get<int64_t>());
    }
    if (document.is_string()) {
        return document.get<std::string>();
    }
    // Text that is not JSON arrives as a discarded document, which is none of these kinds and so
    // becomes null as well.
    return document.is_boolean() ? Json(document.get<bool>()) : Json();
}

Document ToDocument(const Json& json) {
    if (json.IsObject()) {
        Document object = Document::object();
        for (const auto& [name, value] : json.Members()) {
            // A repeated name keeps its first place but takes the last value: a=1, b=2, a=3 is
            // written as {"a":3,"b":2}.
            object[name] = ToDocument(value);
        }
        return object;
    }
    if (json.IsArray()) {
        Document array = Document::array();
        for (const Json& item : json.Items()) {
            array.push_back(ToDocument(item));
        }
        return array;
    }
    if (const auto text = json.Text()) {
        return *text;
    }
    // Must come before Number, which also accepts whole numbers: 1 would be written as 1.0, and
    // large values would lose digits.
    if (const auto integer = json.Integer()) {
        return *integer;
    }
    if (const auto number = json.Number()) {
        return *number;
    }
    const auto flag = json.Bool();
    return flag ? Document(*flag) : Document();
}

}  // namespace

Json::Json() = default;
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

Json::Json(bool flag) : value(flag) {}
Json::Json(int64_t number) : value(number) {}
Json::Json(double number) : value(number) {}
// Without this constructor a literal would pick the bool one, since a pointer converts to bool
// more readily than to a string class. The text must not be null.
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array items) : value(std::move(items)) {}

Json::Json(Object members) : value(std::move(members)) {}

Json Json::Parse(std::string_view text) {
    try {
        return FromDocument(Document::parse(text, LimitDepth, /*allow_exceptions=*/false));
    } catch (const TooDeep&) {
        return {};
    }
}

std::string Json::Dump() const {
    constexpr int NO_INDENT = -1;
    // The default error handler throws on invalid UTF-8; this one replaces it.
    return ToDocument(*this).dump(NO_INDENT, ' ', /*ensure_ascii=*/false, Document::error_handler_t::replace);
}

bool Json::Has(std::string_view name) const {
    return std::ranges::find(Members(), name, &Member::name) != Members().end();
}

const Json& Json::operator[](std::string_view name) const {
    // Being static, it outlives any Json, so the reference stays valid. Looking up a name in it
    // finds no members and returns it again.
    static const Json NONE;
    const auto found = std::ranges::find(Members(), name, &Member::name);
    return found == Members().end() ? NONE : found->value;
}

const Json::Array& Json::Items() const {
    static const Array NONE;
    return IsArray() ? std::get<Array>(value) : NONE;
}

const Json::Object& Json::Members() const {
    static const Object NONE;
    return IsObject() ? std::get<Object>(value) : NONE;
}

// A held 3 reads as 3.0 here, whereas a held 3.0 is not accepted by Integer. Whole numbers beyond
// 2^53 may be rounded.
std::optional<double> Json::Number() const {
    const auto integer = As<int64_t>();
    return integer ? static_cast<double>(*integer) : As<double>();
}

}  // namespace qf

/// A JSON value whose objects keep their members in order, and whose readers never throw.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace qf {

/// Writing: `Json(Json::Object{{"user", name}, {"version", 1}}).Dump()`.
/// Reading: `Json::Parse(body)["token"]["user_id"].Integer<uint32_t>()`; whatever is missing, of
/// another kind or unreadable on the way gives an empty optional at the end.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    Json();
    Json(bool flag);
    Json(int64_t number);
    Json(std::integral auto number) : Json(static_cast<int64_t>(number)) {}
    Json(double number);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);
    Json(Object members);

    // Defined where `Member` is complete.
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    /// Null when the text is not JSON, or nests unreasonably deep.
    static Json Parse(std::string_view text);

    /// Compact text. Bytes that are not UTF-8 become U+FFFD.
    std::string Dump() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Object>(value); }
    bool Has(std::string_view name) const;

    /// The member of that name, or null. The reference lives as long as this value.
    const Json& operator[](std::string_view name) const;

    /// Empty for a value of another kind.
    const Array& Items() const;
    const Object& Members() const;

    std::optional<bool> Bool() const { return As<bool>(); }
    std::optional<std::string> Text() const { return As<std::string>(); }
    std::optional<double> Number() const;

    /// A whole number that fits T.
    template <std::integral T = int64_t>
    std::optional<T> Integer() const {
        const auto number = As<int64_t>();
        if (!number || !std::in_range<T>(*number)) {
            return std::nullopt;
        }
        return static_cast<T>(*number);
    }

private:
    template <typename T>
    std::optional<T> As() const {
        const T* held = std::get_if<T>(&value);
        return held ? std::optional<T>(*held) : std::nullopt;
    }

    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value;
};

struct Json::Member {
    std::string name;
    Json value;
};

}  // namespace qf

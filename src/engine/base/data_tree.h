/// A parsed YAML document: nothing, a scalar, a list, or a map that keeps its order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qf {

/// The `As` functions and `At` throw an error that says what was found instead, and on which line.
class DataTree {
public:
    enum class Kind { Null, Scalar, List, Map };
    struct Entry;

    DataTree() = default;
    explicit DataTree(std::string text);

    static DataTree NewList();
    static DataTree NewMap();

    /// Throws on malformed text, and on a document that its aliases or its nesting blow up.
    static DataTree Parse(std::string_view yaml);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// Counted from 1; 0 for a value that was not parsed.
    int Line() const { return line; }

    const std::string& AsString() const;
    bool AsBool() const;
    std::int64_t AsInt() const;
    float AsFloat() const;
    double AsDouble() const;

    /// Nothing counts as an empty list, and as an empty map.
    const std::vector<DataTree>& Items() const;
    const std::vector<Entry>& Entries() const;
    std::vector<DataTree>& Items();
    std::vector<Entry>& Entries();

    /// The value under `key`, or null. Valid until this map changes.
    const DataTree* Find(std::string_view key) const;
    DataTree* Find(std::string_view key);
    const DataTree& At(std::string_view key) const;

    /// The value under `key`, added as nothing when absent.
    DataTree& operator[](std::string_view key);

    /// Removes the value under `key` and returns it; nothing when absent.
    DataTree Take(std::string_view key);

    /// Throws "line N: " and the message.
    [[noreturn]] void Reject(std::string_view message) const;

private:
    friend class DataTreeBuilder;

    void Expect(Kind expected) const;

    Kind kind = Kind::Null;
    int line = 0;
    std::string scalar;
    std::vector<DataTree> items;
    std::vector<Entry> entries;
};

struct DataTree::Entry {
    std::string key;
    DataTree value;
};

}  // namespace qf

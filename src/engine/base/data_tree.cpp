/*
 * Parses YAML with yaml-cpp and copies the result into a tree that owns its values. Reads by kind
 * pass through Expect, which accepts a null value for any kind, and mismatches leave through
 * Reject, which adds the line. Maps are vectors searched from the front, so the document's order
 * is kept.
 */
#include "engine/base/data_tree.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"

namespace qf {

/// Copies the library's graph, in which aliases share nodes and may loop, into a plain bounded tree.
class DataTreeBuilder {
public:
    DataTree Build(const YAML::Node& node, int depth = 0) {
        // Depth stops an alias that contains itself; the count stops wide sharing, where ten
        // levels of ten aliases each would unfold into 10^10 values. The count covers the whole
        // document, and it is checked before anything is copied.
        if (depth > MAX_DEPTH || ++values > MAX_VALUES) {
            Fail("the document is too large or too deeply nested");
        }
        DataTree tree;
        // The library counts lines from 0.
        tree.line = node.Mark().line + 1;
        if (node.IsScalar()) {
            tree.kind = DataTree::Kind::Scalar;
            tree.scalar = node.Scalar();
        } else if (node.IsSequence()) {
            tree.kind = DataTree::Kind::List;
            for (const YAML::Node& item : node) {
                tree.items.push_back(Build(item, depth + 1));
            }
        } else if (node.IsMap()) {
            tree.kind = DataTree::Kind::Map;
            for (const auto& pair : node) {
                tree.entries.push_back({pair.first.Scalar(), Build(pair.second, depth + 1)});
            }
        }
        return tree;
    }

private:
    static constexpr int MAX_DEPTH = 100;
    static constexpr int MAX_VALUES = 500'000;

    int values = 0;
};

namespace {

template <class Number>
Number ParseNumber(const DataTree& tree) {
    std::string_view text = tree.AsString();
    // from_chars accepts a minus but no plus, so "+5" is stripped to "5".
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover characters are errors as well: "12px" fails, and so does "1.5" read as a whole
    // number. A null value arrives as empty text and fails too.
    if (error != std::errc() || end != text.data() + text.size()) {
        tree.Reject(fmt::format("\"{}\" is not a fitting number", text));
    }
    return value;
}

}  // namespace

DataTree::DataTree(std::string text) : kind(Kind::Scalar), scalar(std::move(text)) {}

DataTree DataTree::NewList() {
    DataTree tree;
    tree.kind = Kind::List;
    return tree;
}

DataTree DataTree::NewMap() {
    DataTree tree;
    tree.kind = Kind::Map;
    return tree;
}

DataTree DataTree::Parse(std::string_view yaml) {
    return DataTreeBuilder().Build(YAML::Load(std::string(yaml)));
}

const std::string& DataTree::AsString() const {
    Expect(Kind::Scalar);
    return scalar;
}

bool DataTree::AsBool() const {
    // AsString checks the kind first, so scalar can then be read directly.
    if (AsString() != "true" && scalar != "false") {
        Reject(fmt::format("\"{}\" is neither true nor false", scalar));
    }
    return scalar == "true";
}

std::int64_t DataTree::AsInt() const {
    return ParseNumber<std::int64_t>(*this);
}

float DataTree::AsFloat() const {
    return ParseNumber<float>(*this);
}

double DataTree::AsDouble() const {
    return ParseNumber<double>(*this);
}

const std::vector<DataTree>& DataTree::Items() const {
    Expect(Kind::List);
    return items;
}

const std::vector<DataTree::Entry>& DataTree::Entries() const {
    Expect(Kind::Map);
    return entries;
}

std::vector<DataTree>& DataTree::Items() {
    Expect(Kind::List);
    // A null value becomes a real list here, so that what the caller adds is not left in a value
    // that still calls itself null. The check comes first, so a scalar or map is never converted.
    kind = Kind::List;
    return items;
}

std::vector<DataTree::Entry>& DataTree::Entries() {
    Expect(Kind::Map);
    kind = Kind::Map;
    return entries;
}

const DataTree* DataTree::Find(std::string_view key) const {
    // Values other than maps have no entries, so the search finds nothing in them and raises no
    // error. Among duplicate keys the first wins.
    const auto entry = std::ranges::find(entries, key, &Entry::key);
    return entry == entries.end() ? nullptr : &entry->value;
}

DataTree* DataTree::Find(std::string_view key) {
    return const_cast<DataTree*>(std::as_const(*this).Find(key));
}

const DataTree& DataTree::At(std::string_view key) const {
    const DataTree* value = Find(key);
    if (value == nullptr) {
        Reject(fmt::format("\"{}\" is missing", key));
    }
    return *value;
}

DataTree& DataTree::operator[](std::string_view key) {
    DataTree* value = Find(key);
    // Entries turns a null value into a map, so tree["a"]["b"] builds both levels, and it throws
    // on a scalar or list. A later addition to the same map can move the entries and leave this
    // reference dangling.
    return value != nullptr ? *value : Entries().emplace_back(Entry{std::string(key), {}}).value;
}

DataTree DataTree::Take(std::string_view key) {
    const auto entry = std::ranges::find(entries, key, &Entry::key);
    if (entry == entries.end()) {
        return {};
    }
    // The value has to be moved out before the erasure destroys its entry. The remaining entries
    // keep their order.
    DataTree value = std::move(entry->value);
    entries.erase(entry);
    return value;
}

void DataTree::Reject(std::string_view message) const {
    Fail("line {}: {}", line, message);
}

void DataTree::Expect(Kind expected) const {
    // Null passes whatever is expected, which is why it reads as an empty text, list or map.
    if (kind != expected && kind != Kind::Null) {
        Reject(fmt::format("expected a {}, found a {}", EnumName(expected), EnumName(kind)));
    }
}

}  // namespace qf

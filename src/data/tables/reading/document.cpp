/*
 * Walks the parsed tree and turns a node of the wrong kind into an exception that names its line.
 */
#include "data/tables/reading/document.h"

#include <fmt/format.h>

#include <stdexcept>

namespace qf::table {

std::string AtLine(const YAML::Node& node, const std::string& message) {
    return node.Mark().is_null() ? message : fmt::format("line {}: {}", node.Mark().line + 1, message);
}

void Reject(const YAML::Node& node, const std::string& reason) {
    throw std::runtime_error(AtLine(node, reason));
}

std::optional<YAML::Node> Child(const YAML::Node& mapping, std::string_view key) {
    if (!mapping.IsMap()) {
        Reject(mapping, "expected a mapping");
    }
    for (const auto& entry : mapping) {
        // A key with a null value is passed over, and the search goes on to later entries.
        if (entry.first.Scalar() == key && !entry.second.IsNull()) {
            return entry.second;
        }
    }
    return std::nullopt;
}

std::vector<YAML::Node> Elements(const YAML::Node& sequence) {
    if (!sequence.IsSequence()) {
        Reject(sequence, "expected a sequence");
    }
    return {sequence.begin(), sequence.end()};
}

}  // namespace qf::table

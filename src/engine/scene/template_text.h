/// Turns a template as it is written into a plain description: variables, includes, repeats and styles.
#pragma once

#include <string_view>

#include "engine/base/data_tree.h"

namespace qf {

/// The description of the template's root node. Only a "set" that names no written node is left in it,
/// for the nodes that a component adds.
DataTree ExpandTemplate(std::string_view key);

/// Parses any other YAML asset, replacing the theme's `$names` in it.
DataTree ParseWithTheme(std::string_view yaml);

/// In a node's description, components have capitalised keys.
inline bool IsComponentKey(std::string_view key) {
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

}  // namespace qf

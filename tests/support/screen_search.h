/// Finds things on the screen the way a test names them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace qf::ScreenSearch {

/// The active nodes that a path names, in tree order. "A/B" is a B anywhere below an A, "(Clone)" may be
/// left out, "Row#2" is the third Row there, and "=Buy" is a label that reads "Buy".
std::vector<Handle<Node>> FindAll(std::string_view path);

/// A pixel at which a touch reaches the node, or the control that it is a label of.
std::optional<Vec2> TouchPoint(const Node& node);

/// Why `TouchPoint` found none.
std::string WhyUntouchable(const Node& node);

/// Whether anything at or below the node is drawn within the screen: a window that another stands in for
/// is not.
bool IsShown(const Node& node);

/// What the labels say that are drawn within the screen, back to front.
std::vector<std::string> ShownTexts();

}  // namespace qf::ScreenSearch

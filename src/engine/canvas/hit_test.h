/// Finds what a touch would land on.
#pragma once

#include "engine/base/lifetime.h"
#include "engine/base/math.h"

namespace qf {

class Node;

/// The node of the frontmost graphic that catches touches at a screen position; empty when there is none.
Handle<Node> HitTest(Vec2 pixel);

/// A touch over the UI is not meant for the 3D scene behind it.
bool IsOverUi(Vec2 pixel);

}  // namespace qf

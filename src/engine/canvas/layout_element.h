/// Tells the layout of the parent how to treat this node. Without one a child keeps its own size.
#pragma once

#include "engine/scene/component.h"

namespace qf {

class LayoutElement : public Component {
public:
    void Describe(Fields& fields) override;

    /// The node stays where its own anchors put it, as a background or a badge does.
    bool ignoreLayout = false;
    /// Negative: the node's own size.
    float preferredWidth = -1;
    float preferredHeight = -1;
    /// The node's share of the spare room. It then starts from its preferred size, or from nothing.
    float flexibleWidth = 0;
    float flexibleHeight = 0;
};

}  // namespace qf

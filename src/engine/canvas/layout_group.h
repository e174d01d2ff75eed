/// Base of the components that place the active children of their node.
#pragma once

#include <vector>

#include "engine/canvas/alignment.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/padding.h"

namespace qf {

class LayoutGroup : public LayoutController, public LayoutContent {
public:
    void Describe(Fields& fields) override;

    Padding padding;
    Alignment align = Alignment::TopLeft;

protected:
    struct Member {
        Node* node = nullptr;
        const LayoutElement* element = nullptr;  ///< Null when it has none.
    };

    std::vector<Member> Members() const;
    /// The room inside the padding.
    float Room(Axis axis) const;
    /// Where something of this size begins when it is aligned in the room.
    float AlignedStart(Axis axis, float size) const;
    /// `start` is measured from the left or top of the room.
    void Place(Node& child, Axis axis, float start, float size) const;
};

}  // namespace qf

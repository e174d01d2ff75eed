/// Shows a team's badge as a stack of tinted pictures.
#pragma once

#include <vector>

#include "engine/canvas/image.h"
#include "engine/scene/template.h"

namespace qf {

class BadgeCombiner : public Component {
public:
    void Describe(Fields& fields) override { fields("badgeImg", badgeImg); }

    /// On top of the parts so far.
    void AddBadgePart(Ref<Sprite> sprite, Color color);
    void ClearBadgePart();

private:
    Template<Image> badgeImg;
    std::vector<Handle<Image>> partList;
};

}  // namespace qf

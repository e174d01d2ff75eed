/*
 * Makes one copy of the image template for each part and keeps the handles, so that the whole
 * badge can be removed again.
 */
#include "ui/kit/images/badge_combiner.h"

namespace qf {

QF_COMPONENT(BadgeCombiner);

void BadgeCombiner::AddBadgePart(Ref<Sprite> sprite, Color color) {
    const Handle<Image> part = badgeImg.Instantiate(GetNode());
    part->sprite = std::move(sprite);
    part->color = color;
    partList.push_back(part);
}

void BadgeCombiner::ClearBadgePart() {
    for (const Handle<Image>& part : std::exchange(partList, {})) {
        part->DestroyNode();
    }
}

}  // namespace qf

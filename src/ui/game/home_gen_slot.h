/// A badge with what a piece of furniture adds to one generator.
#pragma once

#include "engine/canvas/image.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

class UIHomeGenSlot : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(Ref<Sprite> sprite, uint32_t value);

private:
    Handle<Image> icon;
    Handle<LocalizedTextBase> valueText;
};

}  // namespace qf

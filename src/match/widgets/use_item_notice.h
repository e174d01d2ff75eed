/// The banner that announces a match item.
#pragma once

#include "engine/canvas/image.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

class UseItemNotice : public Component {
public:
    struct Param {
        int itemId = 0;
        Ref<Sprite> sprite;
    };

    void Describe(Fields& fields) override;
    void Setup(const Param& param);

private:
    Handle<Image> icon;
    Handle<LocalizedTextBase> textLocal;
};

}  // namespace qf

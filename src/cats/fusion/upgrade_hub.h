/// The upgrade hub: three ways to make a club stronger.
#pragma once

#include "ui/kit/buttons/button_manager.h"

namespace qf {

class UIUpgrade : public Component {
public:
    struct Param {
        Action TrainCat;
        Action FusionCat;
        Action FusionEquipment;
    };

    void Describe(Fields& fields) override;
    /// Each button's earlier click action is replaced; an unset action leaves its button doing nothing.
    void Setup(const Param& param);

private:
    Handle<ButtonManager> trainCatBtn;
    Handle<ButtonManager> fusionCatBtn;
    Handle<ButtonManager> fusionEquipmentBtn;
};

}  // namespace qf

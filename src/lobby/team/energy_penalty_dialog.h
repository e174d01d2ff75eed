/// Warns of tired cats before a match, and offers to refill their energy.
#pragma once

#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/dialogs/dialog.h"

namespace qf {

class UIEnergyPenaltyDialog : public UICloseable {
public:
    /// The dialog closes after each.
    struct Param {
        Action onPlay;
        Action onRefillEnergy;
        Action onClose;
    };

    void Describe(Fields& fields) override;
    void Setup(const Param& param);

private:
    Handle<ButtonManager> playBtn;
    Handle<ButtonManager> refillBtn;
};

}  // namespace qf

/// A dialog that says how much of something that refills the player has, and when the next unit comes.
#pragma once

#include <optional>
#include <string>

#include "engine/base/clock.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/dialogs/dialog.h"

namespace qf {

class UIResourceInfo : public CloseUIEvent {
public:
    static constexpr const char* TEMPLATE = "Dialogs/ResourceInfoDialog";

    struct Param {
        /// Takes the amount, the maximum and the time left.
        std::string refillingKey;
        /// Takes the amount and the maximum.
        std::string fullKey;
        int currentAmount = 0;
        int maxAmount = 0;
        std::optional<WallTime> timer;
        /// A button without its action is hidden.
        Action OnShop;
        Action OnUseItem;
    };

    void Describe(Fields& fields) override;
    void Setup(Param setup);

    void SetCurrentAmount(int count);
    /// Shows with the next refresh.
    void SetMaxAmount(int count) { param.maxAmount = count; }
    void UpdateTimer(std::optional<WallTime> timer);
    void UpdateText();

private:
    void Update() override;

    Handle<LocalizedTextBase> text;
    Handle<ButtonManager> shop;
    Handle<ButtonManager> useItemBtn;
    Param param;
    double remainingTime = 0;
};

}  // namespace qf

/*
 * Holds the amount, the maximum and the next refill time in one Param, from which UpdateText
 * rebuilds the dialog's line.
 */
#include "lobby/header/resource_info.h"

#include "ui/kit/countdown/countdown_timer_ui.h"

namespace qf {

QF_COMPONENT(UIResourceInfo);

void UIResourceInfo::Describe(Fields& fields) {
    fields("text", text);
    fields("shop", shop);
    fields("useItemBtn", useItemBtn);
}

void UIResourceInfo::Setup(Param setup) {
    param = std::move(setup);
    shop->SetActive(param.OnShop != nullptr);
    shop->AddListener(ThenClose(param.OnShop));
    useItemBtn->SetActive(param.OnUseItem != nullptr);
    useItemBtn->AddListener(ThenClose(param.OnUseItem));
    // With neither action set, the parent of the shop button is hidden too.
    shop->GetNode().Parent()->SetActive(param.OnShop || param.OnUseItem);
    UpdateText();
}

void UIResourceInfo::SetCurrentAmount(int count) {
    param.currentAmount = count;
    UpdateText();
}

void UIResourceInfo::UpdateTimer(std::optional<WallTime> timer) {
    param.timer = timer;
    UpdateText();
}

void UIResourceInfo::UpdateText() {
    // An amount above the maximum also counts as full: 7 of 5 uses fullKey.
    if (param.currentAmount >= param.maxAmount) {
        text->SetText(param.fullKey, {param.currentAmount, param.maxAmount});
        return;
    }
    // Shows the seconds that Update last worked out; it does not read the timer itself.
    const LocalizedString left = Utility::GetTimerString(CountdownTimerUI::TimerType::Full, remainingTime);
    text->SetText(param.refillingKey, {param.currentAmount, param.maxAmount, left.ToString()});
}

void UIResourceInfo::Update() {
    // Without a timer the countdown stops and the text changes only through the setters.
    if (param.timer) {
        remainingTime = std::chrono::duration<double>(*param.timer - Time::Utc()).count();
        UpdateText();
    }
}

}  // namespace qf

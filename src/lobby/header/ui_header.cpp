/*
 * Switches the parts of a header on and off and routes its clicks. Creation puts it on the logo
 * page with the default back action; after that, callers change page, boxes and actions
 * separately. The settings action and the inbox flag are kept as state that SetHeaderTitle
 * consults. SetSettingAction therefore has to come before the title call that shows its button,
 * while SetupInbox shows the inbox at once.
 */
#include "lobby/header/ui_header.h"

#include "core/loading/format.h"
#include "core/state/window_controller.h"
#include "engine/canvas/canvas_group.h"

namespace qf {

QF_COMPONENT(UIHeader);

void UIHeader::Describe(Fields& fields) {
    fields("back", back);
    fields("title", title);
    fields("logo", logo);
    fields("setting", setting);
    fields("inboxBtn", inboxBtn);
    fields("inboxNotice", inboxNotice);
    fields("inboxCount", inboxCount);
    fields("currencies", currencies);
}

void UIHeader::OnCreated() {
    SetHeaderTitle(HeaderPage::Logo, "title_default");
    ClearBackAction();
    // The listener reads onSetting at the click, so SetSettingAction can change it later without
    // registering again.
    setting->AddListener([this] { CallIfSet(onSetting); });
}

void UIHeader::SetHeaderTitle(HeaderPage page, const std::optional<std::string>& titleStr,
                              bool activeSetting) {
    logo->SetActive(page == HeaderPage::Logo);
    back->SetActive(page != HeaderPage::Logo);
    title->SetActive(page == HeaderPage::Both);
    setting->SetActive(activeSetting && onSetting);
    inboxBtn->SetActive(activeSetting && hasInbox);
    // Without a title string the earlier text stays, even when the page changes.
    if (titleStr) {
        SetTitleText(*titleStr);
    }
}

void UIHeader::ShowCurrency(const std::vector<CurrencyType>& types) {
    for (const Handle<Node>& box : currencies) {
        box->SetActive(false);
    }
    for (const CurrencyType type : types) {
        // None equals the size of the array, so BoxOf would throw std::out_of_range for it.
        if (type != CurrencyType::None) {
            BoxOf(type)->SetActive(true);
        }
    }
}

void UIHeader::SetAlpha(bool flag) {
    GetNode().GetOrAddComponent<CanvasGroup>()->alpha = flag ? 1 : 0;
}

void UIHeader::SetBackAction(Action onBack) {
    back->AddAndReplaceListener(onBack ? std::move(onBack) : WindowController::DoClose);
}

void UIHeader::SetCurrencyAction(CurrencyType type, Action action) {
    BoxOf(type)->GetComponent<ButtonManager>()->AddAndReplaceListener(std::move(action));
}

void UIHeader::SetupInbox(InboxParams param) {
    hasInbox = true;
    inboxBtn->SetActive(true);
    inboxBtn->AddAndReplaceListener(
        [this, onInbox = std::move(param.onInbox)] { CallIfSet(onInbox, inboxBtn); });
    ActiveInboxNotice(param.ActiveInboxNotice);
    SetInboxCount(std::move(param.InboxCount));
}

void UIHeader::UpdateCurrency(CurrencyType type, uint32_t value, std::optional<uint32_t> limit) {
    const std::string text =
        Utility::NumberFormat(value) + (limit ? "/" + Utility::NumberFormat(*limit) : "");
    BoxOf(type)->GetComponentInChildren<LocalizedTextBase>()->SetNonLocalizedText(text);
}

Handle<UITicketCooldown> UIHeader::CooldownOf(CurrencyType type) const {
    return BoxOf(type)->GetComponent<UITicketCooldown>();
}

}  // namespace qf

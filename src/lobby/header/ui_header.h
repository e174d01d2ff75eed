/// The strip at the top of the management screens: logo or title, back, settings, inbox and currencies.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/enums.h"
#include "lobby/header/ticket_cooldown.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

/// Its page, title, back action and currencies belong to whichever window set them last.
class UIHeader : public Component {
public:
    enum class HeaderPage { Logo, Back, Both };

    struct InboxParams {
        std::function<void(Handle<ButtonManager>)> onInbox;
        bool ActiveInboxNotice = false;
        std::string InboxCount;
    };

    void Describe(Fields& fields) override;

    /// Settings and inbox show only where `activeSetting` is set, and once each has its action.
    void SetHeaderTitle(HeaderPage page, const std::optional<std::string>& titleStr = {},
                        bool activeSetting = false);
    void SetTitleText(std::string key) { title->SetText(std::move(key)); }
    /// Shows exactly these boxes.
    void ShowCurrency(const std::vector<CurrencyType>& types);
    void SetAlpha(bool flag);

    /// Without an action, back closes the current window.
    void SetBackAction(Action onBack);
    void ClearBackAction() { SetBackAction({}); }
    void SetSettingAction(Action action) { onSetting = std::move(action); }
    void SetCurrencyAction(CurrencyType type, Action action);

    void SetupInbox(InboxParams param);
    void ActiveInboxNotice(bool active) { inboxNotice->SetActive(active); }
    void SetInboxCount(std::string count) { inboxCount->SetNonLocalizedText(std::move(count)); }

    /// Tickets have a limit, which is shown after the value.
    void UpdateCurrency(CurrencyType type, uint32_t value, std::optional<uint32_t> limit = {});
    /// Only the story's and the arena's tickets have one.
    Handle<UITicketCooldown> CooldownOf(CurrencyType type) const;

private:
    void OnCreated() override;

    const Handle<Node>& BoxOf(CurrencyType type) const {
        return currencies.at(static_cast<std::size_t>(type));
    }

    Handle<ButtonManager> back;
    Handle<LocalizedTextBase> title;
    Handle<Node> logo;
    Handle<ButtonManager> setting;
    Handle<ButtonManager> inboxBtn;
    Handle<Node> inboxNotice;
    Handle<LocalizedTextBase> inboxCount;
    /// By `CurrencyType`; each is a button with one label below it.
    std::array<Handle<Node>, static_cast<std::size_t>(CurrencyType::None)> currencies;

    Action onSetting;
    bool hasInbox = false;
};

}  // namespace qf

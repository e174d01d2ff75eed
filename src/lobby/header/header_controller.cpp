/*
 * Builds a header when none is alive and ties it to the player's amounts, ticket limits and ticket
 * timers through subscriptions. Plain currencies go straight from the user data to the header,
 * while the two ticket types also pass through relays that an open information dialog listens to.
 * Clicks lead to a shop offer, the ticket dialog or the settings window.
 */
#include "lobby/header/header_controller.h"

#include "core/loading/main_canvas.h"
#include "core/loading/resource_loader.h"
#include "core/state/game_timer.h"
#include "core/state/services.h"
#include "data/store/user_data.h"
#include "engine/scene/template.h"
#include "lobby/header/resource_info.h"
#include "shop/checks/currency_check.h"
#include "ui/game/dialog_builder.h"

namespace qf {

using enum CurrencyType;

Handle<UIHeader> HeaderController::Setup(const std::vector<CurrencyType>& types) {
    // Returning here also keeps the subscriptions below from being added twice. `types` has no
    // effect in that case.
    if (header) {
        return header;
    }
    header = Utility::MoveUIToMainCanvas(Instantiate("Prefabs/Header"))->GetComponent<UIHeader>();
    header->ShowCurrency(types);
    header->SetSettingAction(Guard([this] { OpenSetting(); }));
    for (const CurrencyType type : {Silver, Gold, Ticket_Sweep, Fusion}) {
        FollowAmount(type);
    }
    // Fusion is left out: its amount is followed, but it gets no purchase dialog.
    for (const CurrencyType type : {Silver, Gold, Ticket_Sweep}) {
        header->SetCurrencyAction(type, [this, type] { CreateBuyCurrencyDialog(type); });
    }
    for (const CurrencyType type : {Ticket_Single, Ticket_Multi}) {
        FollowTickets(type);
    }
    return header;
}

// The header owns these subscriptions, and no scene outlives the controller.

void HeaderController::FollowAmount(CurrencyType type) {
    userData.SubscribeCurrency(type, header,
                               [this, type](uint32_t value) { header->UpdateCurrency(type, value); });
}

void HeaderController::FollowTickets(CurrencyType type) {
    header->SetCurrencyAction(type, [this, type] { CreateTicketInfoDialog(type); });

    // The relays are how an open information box hears of changes.
    userData.SubscribeCurrency(type, header, [this, type](uint32_t value) {
        // Amount and limit change separately, yet the header draws them together, so each handler
        // fetches the other half from the user data.
        header->UpdateCurrency(type, value, userData.GetCurrencyLimit(type));
        userData.InvokeOnCurrencyUpdate(type, ToInt(value));
    });
    userData.SubscribeCurrencyLimit(type, header, [this, type](uint32_t limit) {
        header->UpdateCurrency(type, userData.GetCurrency(type), limit);
        userData.InvokeOnMaxCurrencyUpdate(type, ToInt(limit));
    });

    TicketTimer& timer = TimerOf(type);
    const Handle<UITicketCooldown> ring = header->CooldownOf(type);
    // The ring joins onTimer before nextTicket is subscribed, so that a value passed on during
    // that subscription already reaches it. The dialog listens to the same onTimer.
    timer.onTimer.Add(header, [ring](TicketTimer::NextTicket next) { ring->UpdateTimer(next); });
    timer.nextTicket.Subscribe(header,
                               [&timer](TicketTimer::NextTicket next) { timer.onTimer.Invoke(next); });
    timer.timeMax.Subscribe(header, [ring](int seconds) { ring->UpdateCooldownConst(seconds); });
}

void HeaderController::CreateTicketInfoDialog(CurrencyType type) {
    resourceLoader.LoadAndNewUI(UIResourceInfo::TEMPLATE, this, [this, type](const Handle<Node>& dialog) {
        const auto info = dialog->GetComponent<UIResourceInfo>();
        userData.SubscribeOnCurrencyUpdate(type, info, [info](int count) { info->SetCurrentAmount(count); });
        userData.SubscribeOnMaxCurrencyUpdate(type, info, [info](int count) { info->SetMaxAmount(count); });
        TimerOf(type).onTimer.Add(info, [info](TicketTimer::NextTicket next) { info->UpdateTimer(next); });

        // Serves as the stem of two text keys, such as "dialog_resource_ticket_multi_refill" and
        // "dialog_resource_ticket_multi_full".
        const std::string key =
            type == Ticket_Multi ? "dialog_resource_ticket_multi" : "dialog_resource_ticket_single";
        // Setup replaces the dialog's whole state, so it is given the current values instead of
        // waiting for the next change to fill them in.
        info->Setup({.refillingKey = key + "_refill",
                     .fullKey = key + "_full",
                     .currentAmount = ToInt(userData.GetCurrency(type)),
                     .maxAmount = ToInt(userData.GetCurrencyLimit(type)),
                     .timer = TimerOf(type).nextTicket.GetValue(),
                     .OnShop = [type] { Utility::SendShopRequest(Utility::GetShopTypeFromCurrency(type)); },
                     .OnUseItem = {}});
    });
}

void HeaderController::CreateBuyCurrencyDialog(CurrencyType type) {
    const Database& database = Utility::CurrentDatabase();
    const std::string name = database.GetCurrencyNameKey(type);
    // The title receives the name's key, while the argument of the content receives the text
    // already looked up from it.
    Utility::CurrentDialogBuilder().CreateTextCustomDialog(
        {.Title = name,
         .Content = "dialog_buy_currency",
         .Confirm = "shop_title",
         .HideClose = false,
         .OnConfirm = [type] { Utility::SendShopRequest(Utility::GetShopTypeFromCurrency(type)); },
         .OnClose = {},
         .args = {database.GetText(name)}});
}

TicketTimer& HeaderController::TimerOf(CurrencyType type) const {
    // Any type other than Ticket_Multi gets the single-player timer, so callers should pass only
    // the two ticket types.
    return type == Ticket_Multi ? gameTimer.multiPlayerTicketTimer : gameTimer.singlePlayerTicketTimer;
}

}  // namespace qf

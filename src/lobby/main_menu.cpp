/*
 * Wires a menu window to the actions and data its caller supplies. Setup first binds each button,
 * which shows those with an action, then subscribes to the user's data, builds the generator
 * entries and finally lets SetupMode hide what the mode excludes. Mode handling only hides, so it
 * has to follow the binding. The hints are refreshed from currency callbacks that read state
 * stored by Setup.
 */
#include "lobby/main_menu.h"

#include <memory>
#include <utility>

#include "data/store/user_data.h"
#include "house/ui/generate_item_entry.h"
#include "net/client/network_helper.h"

namespace qf {
namespace {

// The button's visibility follows the action: an unset one hides it. A button missing from the
// layout is skipped.
void Bind(const Handle<ButtonManager>& button, const Action& action) {
    if (button) {
        button->SetActive(action != nullptr);
        button->AddListener(action);
    }
}

// The bindings in Setup hold references, so the conditional for the promotion needs a named object
// on both sides. A temporary Action there would be destroyed before the loop reads it.
const Action NO_ACTION;

void Hide(const Handle<ButtonManager>& button) {
    if (button) {
        button->SetActive(false);
    }
}

}  // namespace

QF_COMPONENT(UIMainMenu);

void UIMainMenu::ActiveBindAccount(bool active) {
    if (bindAccount) {
        bindAccount->SetActive(active);
    }
}

void UIMainMenu::Describe(Fields& fields) {
    fields("singleplayer", singleplayer);
    fields("singleplayerHint", singleplayerHint);
    fields("multiplayer", multiplayer);
    fields("team", team);
    fields("furnitureInv", furnitureInv);
    fields("shop", shop);
    fields("findStuff", findStuff);
    fields("findStuffHint", findStuffHint);
    fields("promotion", promotion);
    fields("selectCatInHouseBtn", selectCatInHouseBtn);
    fields("badgeEditor", badgeEditor);
    fields("generateItemTemplate", generateItemTemplate);
    fields("generateItemParent", generateItemParent);
    fields("cat", cat);
    fields("mission", mission);
    fields("missionNoti", missionNoti);
    fields("inventory", inventory);
    fields("upgrade", upgrade);
    fields("bindAccount", bindAccount);
    fields("demo", demo);
    fields("houseDemo", houseDemo);
    fields("selectRoom", selectRoom);
    fields("capture", capture);
}

void UIMainMenu::Setup(const Param& param) {
    onDestroy = param.OnDestroy;
    // Wrapping an unset OnShop would give an action that is not null, and Bind would show the
    // button; hence the empty Action. It is a named local because the bindings refer to it.
    const Action onShop =
        param.OnShop ? Action([open = param.OnShop] { open(Utility::ShopType::Money); }) : Action();
    const std::pair<const Handle<ButtonManager>&, const Action&> bindings[] = {
        {singleplayer, param.OnSingleplayer},
        {multiplayer, param.OnMultiplayer},
        {team, param.OnTeam},
        {furnitureInv, param.OnFurnitureInv},
        {selectCatInHouseBtn, param.OnSelectCatInHouse},
        {cat, param.OnCat},
        {mission, param.OnMission},
        {shop, onShop},
        {findStuff, param.OnFindStuff},
        {promotion, param.ActivePromotion ? param.OnPromotion : NO_ACTION},
        {badgeEditor, param.OnBadgeEditor},
        {inventory, param.OnInventory},
        {upgrade, param.OnUpgrade},
        {bindAccount, param.OnBindAccount},
        {demo, param.OnDemoScene},
        {houseDemo, param.OnHouseDemoScene},
        {selectRoom, param.OnSelectRoom},
        {capture, param.OnCapture},
    };
    for (const auto& [button, action] : bindings) {
        Bind(button, action);
    }
    // Bind has already shown this button if it has an action, so the extra condition must be
    // applied after the loop.
    ActiveBindAccount(param.ActiveBindAccout && param.OnBindAccount);

    UserData& user = param.userData;
    if (missionNoti) {
        user.SubscribeMissionNoti(this, [dot = missionNoti](int count) { dot->SetNotiNumber(count); });
    }
    // The currency callbacks read both members, so they are stored before the subscriptions are
    // made.
    userData = &user;
    isNotifyOpenGacha = param.IsNotifyOpenGacha;
    user.SubscribeCurrency(CurrencyType::Ticket_Single, this,
                           [this](uint32_t ticket) { OnUpdateSingleTicket(ticket); });
    user.SubscribeCurrency(CurrencyType::Silver, this, [this](uint32_t amount) { OnUpdateCurrency(amount); });
    user.SubscribeCurrency(CurrencyType::Gold, this, [this](uint32_t amount) { OnUpdateCurrency(amount); });
    CreateGenerateItems(param);
    SetupMode(param.Mode);
}

void UIMainMenu::OnUpdateSingleTicket(uint32_t ticket) {
    if (singleplayerHint && userData != nullptr) {
        // With a limit of 5, the hint shows at 5 or more tickets and hides at 4.
        singleplayerHint->SetActive(ticket >= userData->GetCurrencyLimit(CurrencyType::Ticket_Single));
    }
}

// The amount is ignored because the answer comes from the stored callback; without one the hint is
// hidden.
void UIMainMenu::OnUpdateCurrency(uint32_t /*amount*/) {
    if (findStuffHint) {
        findStuffHint->SetActive(isNotifyOpenGacha && isNotifyOpenGacha());
    }
}

void UIMainMenu::SetupMode(Mode mode) {
    // These buttons are hidden in both room modes; the tutorial hides three more below and is the
    // only mode that leaves the demo button alone.
    if (mode != Mode::NORMAL) {
        for (const Handle<ButtonManager>& button :
             {singleplayer, multiplayer, cat, inventory, findStuff, upgrade, mission, shop}) {
            Hide(button);
        }
    }
    if (mode != Mode::ROOM_TUTORIAL) {
        Hide(demo);
    }
    Hide(houseDemo);
    Hide(selectRoom);
    if (mode == Mode::ROOM_TUTORIAL) {
        for (const Handle<ButtonManager>& button : {furnitureInv, capture, selectCatInHouseBtn}) {
            Hide(button);
        }
    }
}

void UIMainMenu::OnDestroyed() {
    CallIfSet(onDestroy);
}

void UIMainMenu::CreateGenerateItems(const Param& param) {
    if (!generateItemParent) {
        return;
    }
    // Without generators their column makes no gap.
    generateItemParent->SetActive(param.OnLookupHomeGenData && !param.HomeGenData.empty());
    if (!param.OnLookupHomeGenData) {
        return;
    }
    // The closures made here outlive the loop, so they capture the id, the entry and the callbacks
    // by value.
    for (const wire::HomeGenData& data : param.HomeGenData) {
        const uint32_t id = data.id;
        const Handle<GenerateItemEntry> entry = generateItemTemplate.Instantiate(generateItemParent);
        entry->GetNode().name = "GenItem_" + std::to_string(id);
        const Database::HomeGenData gen = param.OnLookupHomeGenData(id);
        // A silver generator's figure is the silver waiting for its claim, which its state carries.
        const auto waiting = std::make_shared<uint32_t>(data.value);
        // The update closure writes the shared number and the quantity getter below reads it. When
        // a state with value 40 arrives, a silver generator reports 40 from then on. Shared
        // ownership keeps the number alive after this iteration ends.
        const auto update = [entry, waiting](const wire::HomeGenData& state) {
            *waiting = state.value;
            entry->UpdateUI(state);
        };
        entry->Setup({
            .ShowBubbleText = gen.Type != "item",
            .CollectRewardType = gen.Id == 1 ? GenerateItemEntry::CollectRewardType::Auto
                                             : GenerateItemEntry::CollectRewardType::Manual,
            .OnShop = param.OnShopFurniture,
            .OnClaimReward = [id] { NetworkHelper::SendHomeGenClaim(id); },
            .OnDestroy =
                [entry, id, unsubscribe = param.OnUnsubscribeHomeGenData] {
                    if (unsubscribe) {
                        unsubscribe(id, entry);
                    }
                },
            .OnLoadIcon =
                [entry, id, load = param.OnLoadHomeGenIcon](std::function<void(Ref<Sprite>)> done) {
                    if (load) {
                        load(id, entry, std::move(done));
                    }
                },
            .GetCollectItemQuantity = [type = gen.Type, waiting,
                                       quantity = param.GetCollectItemQuantityById]() -> uint32_t {
                // Silver uses the waiting figure and heart asks the item lookup, if there is one;
                // other types report 0.
                if (type == "silver") {
                    return *waiting;
                }
                return type == "heart" && quantity ? quantity(HEART_ITEM_ID) : 0;
            },
            .CanGenerateItem = nullptr,
            .CanQuickClaim = param.CanQuickClaim,
            .OnLookUpGenDataEntry = param.OnLookupHomeGenData,
        });
        // The entry is set up before any state reaches it. With a subscription, drawing is left to
        // the update callback; otherwise the given state is drawn once.
        if (param.OnSubscribeHomeGenData) {
            param.OnSubscribeHomeGenData(id, entry, update);
        } else {
            entry->UpdateUI(data);
        }
    }
}

}  // namespace qf

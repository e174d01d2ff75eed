#include "lobby/main_menu.h"

#include "data/store/user_data.h"
#include "house/ui/generate_item_entry.h"
#include "net/client/network_helper.h"

namespace qf {
namespace {

void Bind(ButtonManager& button, const Action& action) {
    button.SetActive(action != nullptr);
    button.AddListener(action);
}

}  // namespace

QF_COMPONENT(UIMainMenu);

void UIMainMenu::ActiveBindAccount(bool active) {
    bindAccount->SetActive(active);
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
}

void UIMainMenu::Setup(const Param& param) {
    Bind(*singleplayer, param.OnSingleplayer);
    Bind(*multiplayer, param.OnMultiplayer);
    Bind(*team, param.OnTeam);
    Bind(*furnitureInv, param.OnFurnitureInv);
    Bind(*selectCatInHouseBtn, param.OnSelectCatInHouse);
    Bind(*cat, param.OnCat);
    Bind(*mission, param.OnMission);
    Bind(*shop,
         param.OnShop ? Action([onShop = param.OnShop] { onShop(Utility::ShopType::Money); }) : Action());
    Bind(*findStuff, param.OnFindStuff);
    Bind(*promotion, param.ActivePromotion ? param.OnPromotion : Action());
    Bind(*badgeEditor, param.OnBadgeEditor);
    Bind(*inventory, param.OnInventory);
    Bind(*upgrade, param.OnUpgrade);
    Bind(*bindAccount, param.OnBindAccount);
    ActiveBindAccount(param.ActiveBindAccout && param.OnBindAccount);

    UserData& userData = param.userData;
    if (missionNoti) {
        userData.SubscribeMissionNoti(this, [dot = missionNoti](int count) { dot->SetNotiNumber(count); });
    }
    userData.SubscribeCurrency(CurrencyType::Ticket_Single, this, [this, &userData](uint32_t tickets) {
        singleplayerHint->SetActive(tickets >= userData.GetCurrencyLimit(CurrencyType::Ticket_Single));
    });
    const auto updateGachaHint = [this, isNotify = param.IsNotifyOpenGacha](uint32_t /*amount*/) {
        findStuffHint->SetActive(isNotify && isNotify());
    };
    userData.SubscribeCurrency(CurrencyType::Silver, this, updateGachaHint);
    userData.SubscribeCurrency(CurrencyType::Gold, this, updateGachaHint);
    CreateGenerateItems(param);
}

void UIMainMenu::CreateGenerateItems(const Param& param) {
    if (!param.OnLookupHomeGenData || !generateItemParent) {
        return;
    }
    for (const wire::HomeGenData& data : param.HomeGenData) {
        const uint32_t id = data.id;
        const Handle<GenerateItemEntry> entry = generateItemTemplate.Instantiate(generateItemParent);
        entry->GetNode().name = "GenItem_" + std::to_string(id);
        const Database::HomeGenData gen = param.OnLookupHomeGenData(id);
        const auto update = [entry](const wire::HomeGenData& state) { entry->UpdateUI(state); };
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
            .GetCollectItemQuantity =
                [heart = gen.Type == "heart", quantity = param.GetCollectItemQuantityById] {
                    return heart && quantity ? quantity(HEART_ITEM_ID) : 0;
                },
            .CanGenerateItem = nullptr,
            .CanQuickClaim = param.CanQuickClaim,
            .OnLookUpGenDataEntry = param.OnLookupHomeGenData,
        });
        if (param.OnSubscribeHomeGenData) {
            param.OnSubscribeHomeGenData(id, entry, update);
        } else {
            entry->UpdateUI(data);
        }
    }
}

}  // namespace qf

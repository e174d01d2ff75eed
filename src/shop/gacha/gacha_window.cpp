/*
 * Builds the gacha window and switches it between gachas. Setup makes a tab and a page for each
 * entry of param.GachaImages in the same order, so one index names the entry, its tab and its
 * page. The first selection waits for the loader. A tab that turns on then calls OnUpdateGacha,
 * which stores the gacha's id in currentId and binds the shared price buttons to its options.
 * Button presses and the rate dialog both read currentId, and the draw itself is left to a
 * callback in param.
 */
#include "shop/gacha/gacha_window.h"

#include <fmt/format.h>

#include "core/loading/format.h"
#include "core/loading/main_canvas.h"
#include "core/loading/parallel_loader.h"
#include "core/loading/resource_loader.h"
#include "core/state/game_state.h"
#include "engine/canvas/image.h"
#include "engine/canvas/toggle.h"
#include "lobby/rewards/reward_data.h"
#include "lobby/rewards/reward_view.h"
#include "ui/kit/selection/page_selecter.h"
#include "ui/kit/widgets/notification_dot.h"

namespace qf {

QF_COMPONENT(UIOpenGachaButton);
QF_COMPONENT(UIGachaTab);
QF_COMPONENT(UIGachaRateList);
QF_COMPONENT(UIGachaRate);
QF_COMPONENT(UIGacha);

void UIOpenGachaButton::Describe(Fields& fields) {
    fields("button", button);
    fields("currency", currency);
    fields("price", price);
}

void UIOpenGachaButton::Setup(const std::string& priceText, Action onOpen,
                              const std::function<void(SpriteCallback)>& loadImage) {
    if (button) {
        button->AddAndReplaceListener(std::move(onOpen));
    }
    // Without a loader the icon stays as it is, since nothing would show it again once hidden.
    if (currency && loadImage) {
        // The template's own picture is no currency: nothing shows until the right one has loaded.
        currency->GetNode().SetActive(false);
        loadImage([image = currency](Ref<Sprite> sprite) {
            if (image) {
                image->sprite = std::move(sprite);
                image->GetNode().SetActive(true);
            }
        });
    }
    if (price) {
        price->SetNonLocalizedText(priceText);
    }
}

void UIGachaTab::Describe(Fields& fields) {
    fields("iconImage", iconImage);
    fields("nameText", nameText);
    fields("toggle", toggle);
    fields("notify", notify);
}

void UIGachaTab::SetSprite(Ref<Sprite> sprite) {
    iconImage->sprite = std::move(sprite);
}

void UIGachaTab::AddListener(Action action) {
    toggle->onValueChanged.Add(this, [action = std::move(action)](bool isOn) {
        // A toggle also reports being turned off; that is dropped, so leaving a tab does not
        // select it again.
        if (isOn) {
            action();
        }
    });
}

void UIGachaTab::SetNotify(bool isOn) {
    if (notify) {
        notify->EnableNotify(isOn);
    }
}

void UIGachaRateList::Describe(Fields& fields) {
    fields("rateText", rateText);
    fields("rewardDataView", rewardDataView);
}

void UIGachaRateList::Setup(const Database::GachaRate& rate) {
    // GroupRate counts thousandths of a percent: 1500 becomes 1.5. The float divisor keeps the
    // fraction.
    rateText->SetNonLocalizedText(fmt::format("{}%", FormatArg(rate.GroupRate / 1000.0F).ToString("")));
    rewardDataView->SetData(Utility::CreateRewardDataFromRewardDetail(rate.Reward));
}

void UIGachaRate::Describe(Fields& fields) {
    UICloseable::Describe(fields);
    fields("rateListTemplate", rateListTemplate);
    fields("listParent", listParent);
}

void UIGachaRate::Setup(const std::vector<Database::GachaRate>& gachaRates) {
    // Rows are added and none removed, so a dialog is filled once; ShowGachaRate makes a new one
    // for each opening.
    for (const Database::GachaRate& rate : gachaRates) {
        rateListTemplate.Instantiate(listParent)->Setup(rate);
    }
}

void UIGacha::Describe(Fields& fields) {
    fields("gachaSelector", gachaSelector);
    fields("gachaTabParent", gachaTabParent);
    fields("gachaPageTemplate", gachaPageTemplate);
    fields("gachaRateTemplate", gachaRateTemplate);
    fields("gachaRateBtn", gachaRateBtn);
    fields("gachaTabTemplate", gachaTabTemplate);
    fields("gachaButtons", gachaButtons);
    fields("loadingBlock", loadingBlock);
}

void UIGacha::Setup(Param newParam) {
    param = std::move(newParam);
    currentIdx = param.defaultIdx;
    loadingBlock->SetActive(true);
    ParallelLoader loader;
    for (size_t index = 0; index < param.GachaImages.size(); ++index) {
        const GachaImage& gacha = param.GachaImages[index];
        const Handle<UIGachaTab> tab = gachaTabTemplate.Instantiate(gachaTabParent);
        tab->GetNode().name = "Tab_" + gacha.Id;
        tab->SetName("tab_" + gacha.Id);
        gachaTabList.push_back(tab);
        // A tab whose icon cannot be downloaded works without it.
        const Action done = loader.NewCallbackEmpty();
        // Used for both outcomes of the icon load, so the loader is told either way. The tab does
        // not react to a tap before that.
        const auto enable = [this, tab, index, done] {
            tab->AddListener([this, index] { OnUpdateGacha(index); });
            done();
        };
        param.resourceLoader->LoadGachaIcon(
            gacha.Id, tab,
            [tab, enable](Ref<Sprite> sprite) {
                tab->SetSprite(std::move(sprite));
                enable();
            },
            enable);

        const Handle<Node> page = gachaPageTemplate.Instantiate(gachaSelector->GetNode());
        page->name = "Page_" + gacha.Id;
        gachaSelector->AddPage(page);
        if (gacha.LoadImage) {
            gacha.LoadImage(loader.NewCallbackProxy([page](const Handle<Node>& art) {
                if (page && art) {
                    Instantiate(art, page);
                }
            }));
        }
    }
    if (param.gameState != nullptr) {
        param.gameState->SubscribeOnReloadGacha(this, [this](const auto&) { OnReloadGacha(); });
    }
    gachaRateBtn->AddAndReplaceListener([this] { ShowGachaRate(); });
    // Must come before the callback below runs, because OnUpdateGacha returns early while this is
    // false.
    isSetup = true;
    loader.Wait(Guard([this] {
        // A negative default opens the first gacha: with -1 and three tabs, OnUpdateGacha(0) sets
        // currentIdx to 0, so tab 0 is lit below. With a default of 5 it returns early, currentIdx
        // stays 5 and no tab is lit.
        OnUpdateGacha(static_cast<size_t>(std::max(currentIdx, 0)));
        if (currentIdx >= 0 && static_cast<size_t>(currentIdx) < gachaTabList.size()) {
            // Set silently, because the tab's listener would run OnUpdateGacha a second time.
            gachaTabList[static_cast<size_t>(currentIdx)]->GetComponent<Toggle>()->SetIsOnWithoutNotify(true);
        }
        gachaPageTemplate.Root()->SetActive(false);
        loadingBlock->SetActive(false);
        UpdateGachaTabList();
    }));
}

void UIGacha::OnUpdateGacha(size_t index) {
    if (index >= gachaTabList.size() || !isSetup) {
        return;
    }
    currentIdx = static_cast<int>(index);
    const GachaImage& gacha = param.GachaImages[index];
    currentId = gacha.Id;
    gachaSelector->SetSelectPage(currentIdx);
    // Hidden first, since this gacha may have fewer options than the one shown before.
    for (const Handle<UIOpenGachaButton>& button : gachaButtons) {
        button->GetNode().SetActive(false);
    }
    for (size_t position = 0; position < gacha.Costs.size(); ++position) {
        const GachaCost& option = gacha.Costs[position];
        // A single draw takes button 0 and a ten-draw button 1, wherever they stand in Costs;
        // other counts take their own position. Rolls of 10, 1 and 5 fill buttons 1, 0 and 2.
        const size_t buttonIndex = option.Roll == 1 ? 0 : option.Roll == 10 ? 1 : position;
        const Handle<UIOpenGachaButton> button = gachaButtons.at(buttonIndex);
        button->GetNode().SetActive(true);
        button->GetButton()->SetInteractableButtons(true);
        // Setup replaces the listener, so repeated visits do not stack draws. The index handed on
        // is the button's place, not the option's: a lone ten-draw reports 1.
        button->Setup(
            Utility::NumberFormat(option.Cost.Cost),
            [this, buttonIndex, cost = option.Cost, handle = button->GetButton()] {
                CallIfSet(param.OnOpenGacha, currentId, static_cast<uint32_t>(buttonIndex), cost, handle);
            },
            option.OnLoadCurrency);
    }
}

void UIGacha::UpdateGachaTabList() {
    for (size_t index = 0; index < gachaTabList.size(); ++index) {
        // An unset callback counts as false and turns the dot off.
        const auto& canRoll = param.GachaImages.at(index).CanRollTenTimes;
        gachaTabList[index]->SetNotify(canRoll && canRoll());
    }
}

void UIGacha::ShowGachaRate() {
    const Handle<Node> dialog = Utility::MoveUIToMainCanvas(gachaRateTemplate.Instantiate()->GetNode());
    const auto rates = param.GachaRate.find(currentId);
    // An id without rates still opens the dialog, with no rows added.
    if (const Handle<UIGachaRate> rate = dialog->GetComponent<UIGachaRate>();
        rate && rates != param.GachaRate.end()) {
        rate->Setup(rates->second);
    }
}

void UIGacha::OnReloadGacha() {
    CallIfSet(param.OnReloadGacha);
}

void UIGacha::OnDestroyed() {
    CallIfSet(param.OnDestroy);
    // The subscription is keyed by this window, so it has to end with it.
    if (param.gameState != nullptr) {
        param.gameState->UnsubscribeOnReloadGacha(this);
    }
}

}  // namespace qf

/*
 * Shows a home generator as one of three views: the bubble, the panel that leads to the shop, and
 * the panel with its progress. Setup stores the opener's callbacks, wires the buttons and starts
 * on the bubble. UpdateUI then writes each new state into the texts and slider, and decides what
 * the next tap on the bubble does. The buttons and a click outside a panel lead back to the bubble
 * through SetMode.
 */
#include "house/ui/generate_item_entry.h"

#include <utility>

#include "core/loading/format.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "ui/kit/localization/localized_text.h"
#include "ui/kit/overlays/detect_click_outside_ui.h"

namespace qf {

QF_COMPONENT(GenerateItemEntry);

void GenerateItemEntry::Describe(Fields& fields) {
    fields("generateItemBubble", generateItemBubble);
    fields("bubbleNoti", bubbleNoti);
    fields("buyMorePanel", buyMorePanel);
    fields("generateInfoPanel", generateInfoPanel);
    fields("collectInfo", collectInfo);
    fields("shopButton", shopButton);
    fields("claimButton", claimButton);
    fields("generateSlider", generateSlider);
    fields("bubbleAmountText", bubbleAmountText);
    fields("progressText", progressText);
    fields("collectText", collectText);
    fields("progressRateText", progressRateText);
    fields("iconImages", iconImages);
}

void GenerateItemEntry::Setup(Param next) {
    // Stored first, since the listeners below capture only the entry and read the callbacks from
    // here when they are tapped.
    param = std::move(next);
    // The panels lie over every window of the menu, so they fold away before the one that they open.
    if (shopButton) {
        shopButton->AddListener([this] {
            SetMode(Mode::ICON);
            CallIfSet(param.OnShop);
        });
    }
    if (claimButton) {
        claimButton->AddListener([this] {
            SetMode(Mode::ICON);
            CallIfSet(param.OnClaimReward);
        });
        claimButton->SetActive(param.CollectRewardType == CollectRewardType::Manual);
    }
    if (collectInfo) {
        collectInfo->SetActive(param.CollectRewardType == CollectRewardType::Auto);
    }
    if (bubbleAmountText) {
        bubbleAmountText->SetActive(param.ShowBubbleText);
    }
    for (const Handle<Node>& panel : {buyMorePanel, generateInfoPanel}) {
        if (const Handle<DetectClickOutsideUI> outside =
                panel ? panel->GetComponent<DetectClickOutsideUI>() : nullptr) {
            outside->onDeselect = [this](Handle<Node>) { SetMode(Mode::ICON); };
        }
    }
    // The icon may arrive after the entry is gone, so the callback holds a handle and checks it
    // instead of capturing this.
    if (param.OnLoadIcon) {
        param.OnLoadIcon([self = Handle<GenerateItemEntry>(this)](Ref<Sprite> sprite) {
            if (!self) {
                return;
            }
            for (const Handle<Image>& image : self->iconImages) {
                if (image) {
                    image->sprite = sprite;
                }
            }
        });
    }
    SetMode(Mode::ICON);
}

// Each part is set on every call, so one view replaces another whatever was showing before.
void GenerateItemEntry::SetMode(Mode mode) {
    if (generateItemBubble) {
        generateItemBubble->SetActive(mode == Mode::ICON);
    }
    if (buyMorePanel) {
        buyMorePanel->SetActive(mode == Mode::NEED_BUY);
    }
    if (generateInfoPanel) {
        generateInfoPanel->SetActive(mode == Mode::EXTEND);
    }
}

void GenerateItemEntry::UpdateUI(const wire::HomeGenData& data) {
    const Database::HomeGenData gen =
        param.OnLookUpGenDataEntry ? param.OnLookUpGenDataEntry(data.id) : Database::HomeGenData{};
    if (generateSlider) {
        // A generator with 30 of 120 points fills the slider to 0.25; a maximum of zero leaves it
        // at 0 instead of dividing by zero.
        generateSlider->SetValue(
            gen.PointMax == 0 ? 0.0F : static_cast<float>(data.point) / static_cast<float>(gen.PointMax));
    }
    if (progressText) {
        progressText->SetNonLocalizedText(Utility::NumberFormat(data.point) + "/" +
                                          std::to_string(gen.PointMax));
    }
    const uint32_t held = param.GetCollectItemQuantity ? param.GetCollectItemQuantity() : 0;
    if (bubbleAmountText) {
        // With a nonzero ValueMax the bubble counts the items held; with zero it shows the
        // generator's own points.
        bubbleAmountText->SetNonLocalizedText(Utility::NumberFormat(gen.ValueMax != 0 ? held : data.point));
    }
    if (collectText) {
        collectText->SetNonLocalizedText(Utility::NumberFormat(held) + "/" +
                                         Utility::NumberFormat(gen.ValueMax));
    }
    if (progressRateText) {
        progressRateText->SetText("home_gen_rate", {data.point_per_round});
    }
    // Worked out once per update, so the mark on the bubble and the tap below agree until the next
    // state comes.
    const bool quick = param.CanQuickClaim && param.CanQuickClaim(data);
    if (bubbleNoti) {
        bubbleNoti->SetActive(quick);
    }
    if (claimButton) {
        claimButton->Interatable(data.received_reward != 0);
    }
    if (generateItemBubble) {
        // Replaced rather than added, because quick and running are copied in here and an older
        // listener would act on an outdated state. A quick claim skips the panels; otherwise a
        // rate of 0 opens NEED_BUY and a rate of 5 opens EXTEND.
        generateItemBubble->AddAndReplaceListener([this, quick, running = data.point_per_round != 0] {
            if (quick) {
                CallIfSet(param.OnClaimReward);
            } else {
                SetMode(running ? Mode::EXTEND : Mode::NEED_BUY);
            }
        });
    }
}

void GenerateItemEntry::OnDestroyed() {
    CallIfSet(param.OnDestroy);
}

}  // namespace qf

/// A home generator on the main menu: a bubble that fills as the furniture works, and the panels behind it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "data/tables/database.h"
#include "engine/assets/texture.h"
#include "net/wire/records/home.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

class Image;

class Slider;

class GenerateItemEntry : public Component {
public:
    enum class Mode { ICON, NEED_BUY, EXTEND };
    enum class CollectRewardType { Manual, Auto };

    struct Param {
        bool ShowBubbleText = false;
        GenerateItemEntry::CollectRewardType CollectRewardType = GenerateItemEntry::CollectRewardType::Manual;
        Action OnShop;
        Action OnClaimReward;
        Action OnDestroy;
        std::function<void(std::function<void(Ref<Sprite>)>)> OnLoadIcon;
        std::function<uint32_t()> GetCollectItemQuantity;
        /// Carried for the opener; the entry does not read it.
        std::function<bool()> CanGenerateItem;
        std::function<bool(const wire::HomeGenData&)> CanQuickClaim;
        std::function<Database::HomeGenData(uint32_t)> OnLookUpGenDataEntry;
    };

    void Describe(Fields& fields) override;
    void Setup(Param param);
    void SetMode(Mode mode);
    /// Follows the generator's state; the main menu subscribes it.
    void UpdateUI(const wire::HomeGenData& data);

protected:
    void OnDestroyed() override;

private:
    Handle<ButtonManager> generateItemBubble;
    Handle<Node> bubbleNoti;
    Handle<Node> buyMorePanel;
    Handle<Node> generateInfoPanel;
    Handle<Node> collectInfo;
    Handle<ButtonManager> shopButton;
    Handle<ButtonManager> claimButton;
    Handle<Slider> generateSlider;
    Handle<LocalizedTextBase> bubbleAmountText;
    Handle<LocalizedTextBase> progressText;
    Handle<LocalizedTextBase> collectText;
    Handle<LocalizedTextBase> progressRateText;
    std::vector<Handle<Image>> iconImages;
    Param param;
};

}  // namespace qf

/// The gacha window: a tab and a page for each open gacha, its price options, and the rates of its outcomes.
/// It draws nothing itself; an open button hands the chosen option to the opener.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/tables/database.h"
#include "engine/assets/texture.h"
#include "engine/scene/template.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/dialogs/dialog.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

class GameState;
class Image;
class IndicatorNotify;
class PageSelecter;
class ResourceLoader;
class RewardView;
class Toggle;

using SpriteCallback = std::function<void(Ref<Sprite>)>;

/// A price button: its currency icon and its price.
class UIOpenGachaButton : public Component {
public:
    void Describe(Fields& fields) override;
    /// Each part is skipped when its widget is missing.
    void Setup(const std::string& priceText, Action onOpen,
               const std::function<void(SpriteCallback)>& loadImage);
    Handle<BlockingButton> GetButton() const { return button; }

private:
    Handle<BlockingButton> button;
    Handle<Image> currency;
    Handle<LocalizedTextBase> price;
};

class UIGachaTab : public Component {
public:
    void Describe(Fields& fields) override;
    void SetName(const std::string& nameStr) { nameText->SetText(nameStr); }
    void SetSprite(Ref<Sprite> sprite);
    /// Runs each time the tab turns on.
    void AddListener(Action action);
    void SetNotify(bool isOn);

private:
    Handle<Image> iconImage;
    Handle<LocalizedTextBase> nameText;
    Handle<Toggle> toggle;
    Handle<IndicatorNotify> notify;
};

/// One outcome group: its rate and what it may give.
class UIGachaRateList : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const Database::GachaRate& rate);

private:
    Handle<LocalizedTextBase> rateText;
    Handle<RewardView> rewardDataView;
};

class UIGachaRate : public UICloseable {
public:
    void Describe(Fields& fields) override;
    void Setup(const std::vector<Database::GachaRate>& gachaRates);

private:
    Template<UIGachaRateList> rateListTemplate;
    Handle<Node> listParent;
};

class UIGacha : public Component {
public:
    struct CostData {
        qf::CurrencyType CurrencyType{};
        int Cost = 0;
    };

    struct GachaCost {
        CostData Cost;
        int Roll = 0;
        std::function<void(SpriteCallback)> OnLoadCurrency;
    };

    struct GachaImage {
        std::string Id;
        uint64_t TimeRemaining = 0;
        std::vector<GachaCost> Costs;
        std::function<void(std::function<void(Handle<Node>)>)> LoadImage;
        /// May be unset.
        std::function<bool()> CanRollTenTimes;
    };

    struct Param {
        std::vector<GachaImage> GachaImages;
        std::map<std::string, std::vector<Database::GachaRate>> GachaRate;
        std::function<void(const std::string& id, uint32_t index, CostData cost,
                           Handle<BlockingButton> button)>
            OnOpenGacha;
        /// Outlives the window.
        const ResourceLoader* resourceLoader = nullptr;
        Action OnDestroy;
        Action OnReloadGacha;
        GameState* gameState = nullptr;
        int defaultIdx = 0;
    };

    void Describe(Fields& fields) override;
    void Setup(Param param);
    void UpdateGachaTabList();
    void OnUpdateGacha(size_t index);
    void ShowGachaRate();
    void OnReloadGacha();
    int CurrentIndex() const { return currentIdx; }

protected:
    void OnDestroyed() override;

private:
    Handle<PageSelecter> gachaSelector;
    Handle<Node> gachaTabParent;
    Template<> gachaPageTemplate;
    Template<UIGachaRate> gachaRateTemplate;
    Handle<ButtonManager> gachaRateBtn;
    Template<UIGachaTab> gachaTabTemplate;
    std::vector<Handle<UIOpenGachaButton>> gachaButtons;
    Handle<Node> loadingBlock;
    Param param;
    std::string currentId;
    int currentIdx = 0;
    std::vector<Handle<UIGachaTab>> gachaTabList;
    bool isSetup = false;
};

}  // namespace qf

/// Cat fusion: two cats of one rank, with up to five items, make one cat of the next rank. The window
/// shows the cost in fusion points and what the result may be; a cut-scene and a popup show the new cat.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "data/store/slots.h"
#include "lobby/header/ui_header.h"
#include "ui/game/rank.h"
#include "ui/game/slot_script.h"
#include "ui/kit/buttons/button_manager.h"

namespace qf {

struct AnimationClip;
class CameraView;
class Image;
class RaderChart;
class Timeline;
class Toggle;
class UICatStatDetailDialog;

/// One of the two cats that go in.
class UICatFusionDetail : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const UserData::CatData& catData);
    void Clear();
    void SetImage(Ref<Sprite> sprite);
    void SetBtnAction(Action action);
    Handle<Toggle> GetLockToggle() const { return lockToggle; }

private:
    Handle<LocalizedTextBase> nameText;
    Handle<UIRank> rank;
    Handle<Image> image;
    Handle<ButtonManager> detailBtn;
    Handle<Node> emptyObj;
    Handle<ButtonManager> panelBtn;
    Handle<RaderChart> radarChart;
    /// One label a role, in the chart's order of axes: the chart's value out of 100.
    Handle<Node> values;
    Handle<Toggle> lockToggle;
    Template<UICatStatDetailDialog> statDialogTemplate;
    std::vector<Handle<Node>> statObjs;
};

/// What the new cat's stats may come to, at their lowest and highest.
class UICatFusionPreview : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const std::vector<uint32_t>& statsMin, const std::vector<uint32_t>& statsMax, uint32_t rank);
    void Clear();
    void SetBtnAction(Action action);

private:
    Handle<UIRank> rankStars;
    Handle<Node> emptyObj;
    Handle<ButtonManager> panelBtn;
    Handle<ButtonManager> statBtn;
    Handle<RaderChart> maxChart;
    Handle<RaderChart> minChart;
    Template<UICatStatDetailDialog> statDialogTemplate;
};

/// The popup with the cat that fusion made.
class UICatFusionResult : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const UserData::CatData& catData);
    void SetImage(Ref<Sprite> sprite);

private:
    Handle<ButtonManager> closeBtn;
    Handle<UICatFusionDetail> detail;
};

/// The cut-scene: the two cats leap together and the new one cheers.
class CatFusionAnimation : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const Handle<Node>& cat2, const Handle<Node>& cat1, const Handle<Node>& catResult, int shape1,
               int shape2, int shape3, const std::string& resultName, uint32_t resultRank);
    /// Gives a clip of a rig its model's own clip, for this showing only.
    void ReplaceClip(std::string_view rig, std::string_view clipName, const Ref<AnimationClip>& animClip);

private:
    Handle<Timeline> timeline;
    Handle<CameraView> cat1Parent;
    Handle<CameraView> cat2Parent;
    Handle<CameraView> catResultParent;
    Handle<UIRank> rank;
    Handle<LocalizedTextBase> nameText;
    /// By a cat's model shape; the first serves the shapes beyond the list.
    std::vector<Ref<AnimationClip>> idleAnim;
    std::vector<Ref<AnimationClip>> rightFusion;
    std::vector<Ref<AnimationClip>> catHappyAnim;
};

class UICatFusion : public Component {
public:
    static constexpr size_t maxSlot = 2;
    static constexpr size_t maxItemSlot = 5;

    using PlayFusionAnim =
        std::function<void(Action onFinish, const wire::CatAppearance& first,
                           const wire::CatAppearance& second, const UserData::CatData& result)>;

    struct Param {
        std::vector<UserData::CatData> catData;
        std::vector<UserData::ItemData> itemData;
        PlayFusionAnim playFusionAnim{};
        Action showDialogLockAppearanceDetail{};
        /// May be unset: no cat is then marked.
        std::function<bool(uint64_t)> isCatInTeam{};
        /// What an empty cat picker offers; may be unset.
        Action openGacha{};
    };

    void Describe(Fields& fields) override;
    void Setup(Param setup);

    void OnCreateSelectPanel(size_t idx);
    void OnSelectCat(size_t slotIdx, const UserData::CatData& data);
    void ClearSelectedCat(size_t idx);
    void SelectUsedItem(uint32_t slot);
    void RemoveUsedItem(size_t idx);
    void CreateUsedItemSlot();
    void ClearUsedItemSlot();
    void CheckUIState();
    void ClearUI();

    /// The window asks for nothing yet: the server has no cat fusion.
    void SendCatCombinePreviewRequest(uint32_t slot1, uint32_t slot2, const std::vector<uint32_t>& items);
    void SendCatCombineRequest(std::optional<uint32_t> slot1, std::optional<uint32_t> slot2,
                               const std::vector<uint32_t>& items);
    void OnPreviewResult(const std::vector<uint32_t>& statsMin, const std::vector<uint32_t>& statsMax);
    void OnCatFusionResult(const UserData::CatData& catData);

    int32_t GetCellCost() const { return cellCost; }
    const std::vector<uint32_t>& GetUsedItem() const { return usedItem; }

private:
    const UserData::CatData* CatAt(std::optional<uint32_t> slot) const;
    void LoadPortrait(const wire::CatAppearance& look, Owner owner,
                      std::function<void(Ref<Sprite>)> done) const;

    Template<UICatFusionDetail> detailTemplate;
    Handle<Node> detailParent;
    Template<SlotScript> itemSlotTemplate;
    Handle<Node> itemSlotParent;
    Handle<ButtonManager> fusionBtn;
    Handle<ButtonManager> addItemBtn;
    Handle<UICatFusionPreview> preview;
    Template<UICatFusionResult> resultTemplate;
    Handle<Node> guide1;
    Handle<Node> guide2;
    Handle<LocalizedTextBase> costText;

    Param param;
    std::array<std::optional<uint32_t>, maxSlot> selectedData{};
    std::vector<uint32_t> usedItem;
    std::vector<Handle<SlotScript>> itemSlots;
    std::vector<Handle<UICatFusionDetail>> details;
    int32_t cellCost = 0;
    bool isShowedLockDetailDialog = false;
    wire::CatAppearance appearanceForAnimation1{};
    wire::CatAppearance appearanceForAnimation2{};
};

}  // namespace qf

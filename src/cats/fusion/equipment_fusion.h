/// Equipment fusion: five pieces of one rank become one of the next, as the server decides. The window
/// collects them and shows the cost; a cut-scene and a popup show the result.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "data/store/slots.h"
#include "lobby/header/ui_header.h"
#include "ui/game/rank.h"
#include "ui/game/slot_script.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/dialogs/dialog.h"

namespace qf {

struct DelegateReceiver;
class Image;

/// The popup with the piece that fusion made.
class UIFusionResult : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const UserData::EquipmentData& data);

private:
    Handle<LocalizedTextBase> nameText;
    Handle<LocalizedTextBase> descText;
    Handle<UIRank> rank;
    Handle<SlotScript> picture;
};

/// Every piece that a mixed fusion can make.
class UIEquipmentFusionDetail : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup();

private:
    Template<SlotScript> slotTemplate;
    Handle<Node> listParent;
};

/// On the cut-scene: the five pieces that go in.
class EquipmentFusionAnimation : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(uint32_t rankUsed, const std::vector<uint32_t>& idUsed);

private:
    std::vector<Handle<SlotScript>> slots;
};

class UIFusion : public Component {
public:
    static constexpr size_t maxSlot = 5;

    /// Runs `onFinish` when the cut-scene ends.
    using PlayFusionAnim = std::function<void(Action onFinish, uint32_t rankUsed,
                                              std::vector<uint32_t> idUsed, uint32_t animationIdx)>;

    struct Param {
        std::vector<UserData::EquipmentData> equipmentData;
        std::optional<uint32_t> prefixSelectedIndex{};
        PlayFusionAnim playFusionAnim{};
        /// Runs the action when the player may fuse, and keeps the second for the inventory-full dialog.
        std::function<void(Action allowed, Action onClose)> checkInventory{};
        /// What an empty picker offers; may be unset.
        Action openGacha{};
    };

    /// The cut-scene for a result: the window and the header hide while it plays. The template is
    /// "EquipmentFusionAnimation" and the effect's number, or the folder's default.
    static void PlayEquipmentFusionAnimationm(Action onFinish, uint32_t rankUsed,
                                              std::vector<uint32_t> idUsed, uint32_t animationIdx,
                                              Owner owner, Handle<UIHeader> header);

    void Describe(Fields& fields) override;
    void Setup(Param setup);
    /// The reply's piece, shown after the cut-scene.
    void OnFusionResult(const UserData::EquipmentData& data, uint32_t animationIdx);
    /// Keeps the window's stacks in step with the player's list. The choice names stacks by their place in
    /// the list: it is emptied once those places no longer hold what was chosen.
    void UpdateEquipmentData(const std::vector<UserData::EquipmentData>& list);
    /// Follows the player's stacks as they change, and after each new login, which answers nothing that
    /// was sent before it: a fusion still awaited then gives its button back.
    void FollowStacks(UserData& user, DelegateReceiver& receiver);

    void ClearAllSlots();
    void ClearSlot(size_t idx);
    void OnSelectEquipment(size_t slotIdx, uint32_t equipmentIdx);
    void OnCreateSelectPanel(size_t idx);
    void DoPreviewResult();
    std::optional<uint32_t> GetCurrentFusionRank() const;
    bool GetIsChaosFusion() const;
    std::map<uint32_t, uint32_t> GetSelectedSlotAmount() const;

private:
    void DoFusion();
    void LoadImage(const UserData::EquipmentData& data, const Handle<SlotScript>& slot) const;
    /// With the slots full, that Fuse is next; otherwise how many pieces the player could put in, and the
    /// most of any one rank.
    void ShowOwned();

    Template<SlotScript> slotTemplate;
    Handle<Node> matPanel;
    Template<UIEquipmentFusionDetail> detailTemplate;
    Handle<ButtonManager> detailBtn;
    Template<UIFusionResult> resultTemplate;
    Handle<ButtonManager> fusionBtn;
    Handle<LocalizedTextBase> previewName;
    Handle<UIRank> previewRank;
    Handle<SlotScript> previewImage;
    Handle<LocalizedTextBase> costText;
    Handle<Node> defaultPreviewObj;
    Handle<Node> previewObj;
    Handle<Node> instructionObj;
    Handle<Node> warningObj;
    Handle<Node> chaosWarningObj;
    Handle<Image> background;
    std::vector<Ref<Sprite>> backgroundSprites;
    /// May be missing.
    Handle<LocalizedTextBase> ownedText;

    Param param;
    std::array<std::optional<uint32_t>, maxSlot> selectedData{};
    std::vector<Handle<SlotScript>> slotList;
    bool isFusionable = false;
    std::vector<uint32_t> materialIdList;
    uint32_t materialRank = 0;
};

}  // namespace qf

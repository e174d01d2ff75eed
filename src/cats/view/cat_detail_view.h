/// The window of the cat scene: one of the player's cats at a time, and all that can be done with it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cats/view/cat_rename_dialog.h"
#include "cats/view/cat_summary.h"
#include "characters/character_animation.h"
#include "characters/character_builder.h"
#include "ui/game/slot_script.h"

namespace qf {

/// How the scene is to animate its cat.
struct ModelAnimParam {
    CharacterAnimatorSelector::Type type = CharacterAnimatorSelector::Type::NORMAL;
    /// A trigger; may be empty.
    std::string anim{};
    bool isPLaying = false;
    bool isStand = false;
};

class UICatDetailView : public Component {
public:
    using OnSlot = std::function<void(uint32_t catSlot)>;

    struct Param {
        uint32_t catSlot = 0;
        std::function<void(const CharacterBuilder::CreateOption&, CharacterBuilder::OnCat)> createCatModel{};
        /// Runs when the last cat is gone.
        Action createCatInventory{};
        /// What an empty picker offers; may be unset.
        Action BackToGacha{};
        OnSlot updateCurrentSlot{};
        OnSlot OnUpRank{};
        OnSlot OnAscension{};
        OnSlot OnUpLevel{};
        Action OnEquipmentFusion{};
        std::function<void(const ModelAnimParam&)> SetAnimation{};
    };

    void Describe(Fields& fields) override;
    void Setup(Param setup);

    /// While a model is being built they do nothing. Steps wrap around.
    void ChangeCatByStep(int step);
    void ChangeCatByIndex(uint32_t index);

    void ShowCatStats(bool flag);
    /// Throws when the player has no cat.
    UserData::CatData GetCurrentCat() const;

    /// The refill window of the shown cat, which keeps a full cat from being fed.
    void CreateEnergyDetailDialog();
    /// A plain list of the energy items, one of which is fed to the shown cat however full it is.
    void CreateRefillCatEnergyWindow();

private:
    void BindButtons();
    void SetCurrentSlot(uint32_t slot);
    void UpdateCatData(const UserData::CatData& catData);
    void UpdateCatList(const std::vector<UserData::CatData>& list);
    void CreateCat3DModel();
    void SetAnim();
    void CreateEquipmentSlots(const wire::Cat& cat);

    void ChooseCat();
    void ChooseEquipment();
    void ChooseOutfit();
    void Rename();
    void DiscardCat();

    CatSummary summary;
    Handle<ButtonManager> renameBtn;
    Template<UICatRenameDialog> renameDialogTemplate;
    Handle<ButtonManager> changeOutfitBtn;
    Handle<ButtonManager> energyBtn;
    Handle<ButtonManager> chooseCatBtn;
    Handle<ButtonManager> nextCatBtn;
    Handle<ButtonManager> prevCatBtn;
    Handle<ButtonManager> equipmentFusionBtn;
    Handle<ButtonManager> discardCatBtn;
    Handle<ButtonManager> catUpRank;
    Handle<ButtonManager> catAscension;
    Handle<ButtonManager> catUpLevel;
    Handle<ButtonManager> showStatsBtn;
    Handle<ButtonManager> hideStatsBtn;
    Template<SlotScript> slotTemplate;
    Handle<Node> slotParent;
    Handle<Node> upgradeZone;
    Handle<Node> detailPanel;
    Handle<Node> statsPanel;

    Param param;
    bool creatingModel = false;
};

}  // namespace qf

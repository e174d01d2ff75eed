/*
 * Runs the page of one of the player's cats: details, equipment, 3D model, and the actions on it.
 * `param.catSlot` is the shared state that nearly everything reads, and `SetCurrentSlot` tells the
 * owner whenever it moves. Stepping or choosing passes through `ChangeCatByIndex`, which sets the
 * slot, draws the details and then builds the model. Actions such as equipping or renaming send a
 * request and draw nothing themselves; the page follows when the user data reports a changed cat
 * to `UpdateCatData` or a changed list to `UpdateCatList`.
 */
#include "cats/view/cat_detail_view.h"

#include <utility>

#include "cats/selection/energy_refill_window.h"
#include "cats/selection/select_inventory_helper.h"
#include "core/loading/main_canvas.h"
#include "core/rules/tiredness.h"
#include "core/state/loads.h"
#include "core/state/services.h"
#include "data/store/current_data.h"
#include "match_engine/const.h"
#include "net/client/network_helper.h"
#include "ui/game/dialog_builder.h"

namespace qf {

namespace {

namespace Lists = SelectInventoryHelper;

// Ranks 5, 10, 15 and 20 each end a tier.
constexpr uint32_t RANKS_IN_A_TIER = 5;
constexpr uint32_t HIGHEST_RANK = 20;

}  // namespace

QF_COMPONENT(UICatDetailView);

void UICatDetailView::Describe(Fields& fields) {
    summary.Describe(fields);
    fields("renameBtn", renameBtn);
    fields("renameDialogTemplate", renameDialogTemplate);
    fields("changeOutfitBtn", changeOutfitBtn);
    fields("energyBtn", energyBtn);
    fields("chooseCatBtn", chooseCatBtn);
    fields("nextCatBtn", nextCatBtn);
    fields("prevCatBtn", prevCatBtn);
    fields("equipmentFusionBtn", equipmentFusionBtn);
    fields("discardCatBtn", discardCatBtn);
    fields("catUpRank", catUpRank);
    fields("catAscension", catAscension);
    fields("catUpLevel", catUpLevel);
    fields("showStatsBtn", showStatsBtn);
    fields("hideStatsBtn", hideStatsBtn);
    fields("slotTemplate", slotTemplate);
    fields("slotParent", slotParent);
    fields("upgradeZone", upgradeZone);
    fields("detailPanel", detailPanel);
    fields("statsPanel", statsPanel);
}

void UICatDetailView::Setup(Param setup) {
    // Must come first, as the subscriptions and button callbacks below all work from `param`.
    param = std::move(setup);
    UserData& user = Utility::CurrentUserData();
    user.SubscribeOnUpdateCat(this, [this](const auto& list) { UpdateCatList(list); });
    user.SubscribeOnUpdateIndividualCat(this, [this](const auto& cat) { UpdateCatData(cat); });
    BindButtons();
    // A step of 0 shows the cat in the given slot, or the first one if that slot lies past the
    // end. Without cats nothing is drawn.
    ChangeCatByStep(0);
    ShowCatStats(false);
}

// Callbacks read `param.catSlot` when pressed, so changing cats needs no new binding. Listeners
// are added and not replaced, which makes this a step to run once per view.
void UICatDetailView::BindButtons() {
    catUpRank->AddListener([this] { CallIfSet(param.OnUpRank, param.catSlot); });
    catAscension->AddListener([this] { CallIfSet(param.OnAscension, param.catSlot); });
    catUpLevel->AddListener([this] { CallIfSet(param.OnUpLevel, param.catSlot); });
    // Without a callback the fusion button is hidden.
    equipmentFusionBtn->SetActive(param.OnEquipmentFusion != nullptr);
    equipmentFusionBtn->AddListener(param.OnEquipmentFusion);
    showStatsBtn->AddListener([this] { ShowCatStats(true); });
    hideStatsBtn->AddListener([this] { ShowCatStats(false); });
    changeOutfitBtn->AddListener([this] { ChooseOutfit(); });
    // The rename button may be absent from a layout; the other buttons must be there.
    if (renameBtn) {
        renameBtn->AddListener([this] { Rename(); });
    }
    energyBtn->AddListener([this] { CreateEnergyDetailDialog(); });
    chooseCatBtn->AddListener([this] { ChooseCat(); });
    nextCatBtn->AddListener([this] { ChangeCatByStep(1); });
    prevCatBtn->AddListener([this] { ChangeCatByStep(-1); });
    discardCatBtn->AddListener([this] { DiscardCat(); });
}

void UICatDetailView::ChangeCatByStep(int step) {
    const int64_t count = std::ssize(Utility::CurrentUserData().GetCatData());
    // Signed and wide, so that stepping back from slot 0 gives -1 and not a huge unsigned number.
    const int64_t slot = int64_t{param.catSlot} + step;
    if (count > 0) {
        // Wraps at both ends. With 5 cats, slot 0 and step -1 give 4, while slot 4 and step 1 give
        // 5, which becomes 0.
        const int64_t wrapped = slot < 0 ? count - 1 : slot;
        ChangeCatByIndex(static_cast<uint32_t>(wrapped < count ? wrapped : 0));
    }
}

void UICatDetailView::ChangeCatByIndex(uint32_t index) {
    // A change asked for while a model is being built is dropped, not queued, so two builds never
    // overlap.
    if (creatingModel) {
        return;
    }
    // The slot has to move first: `GetCurrentCat` reads it, and `UpdateCatData` ignores a cat from
    // any other slot.
    SetCurrentSlot(index);
    UpdateCatData(GetCurrentCat());
    CreateCat3DModel();
}

void UICatDetailView::ShowCatStats(bool flag) {
    statsPanel->SetActive(flag);
    detailPanel->SetActive(!flag);
    upgradeZone->SetActive(!flag);
}

// Returns a copy, which stays valid when the list changes. `at` throws if the slot lies past the
// end, so the list must not be empty.
UserData::CatData UICatDetailView::GetCurrentCat() const {
    return Utility::CurrentUserData().GetCatData().at(param.catSlot);
}

void UICatDetailView::CreateEnergyDetailDialog() {
    Utility::CreateRefillEnergyItem(GetCurrentCat());
}

void UICatDetailView::CreateRefillCatEnergyWindow() {
    const ItemEntries items = Lists::FilterItemByParam(
        Lists::FilterItemByType(Lists::ConvertItemData(Utility::CurrentUserData().GetItemData()),
                                ItemType::CONSUMABLE),
        Utility::CurrentDatabase(), Qen::Const::ITEM_CAT_ENERGY);
    Lists::CreateSelectItemPanel(items, Guard([this](const ItemSelectionEntry& item) {
                                     NetworkHelper::SendUseItemEnergy(param.catSlot, item.slot);
                                 }),
                                 Utility::CurrentResourceLoader());
}

// After `Setup`, the slot is changed only here, so that the owner hears of each move. It draws
// nothing.
void UICatDetailView::SetCurrentSlot(uint32_t slot) {
    param.catSlot = slot;
    CallIfSet(param.updateCurrentSlot, slot);
}

void UICatDetailView::UpdateCatData(const UserData::CatData& catData) {
    // Updates arrive for other cats as well, and must not overwrite the one on show.
    if (catData.Slot != param.catSlot) {
        return;
    }
    // Rank 7 leaves 2 over and offers a rank-up. Rank 10 leaves 0 and offers ascension instead.
    // Rank 20 ends a tier but is the highest, so neither button shows.
    const bool endsTier = catData.cat.rank % RANKS_IN_A_TIER == 0;
    catUpRank->SetActive(!endsTier);
    catAscension->SetActive(endsTier && catData.cat.rank != HIGHEST_RANK);
    CreateEquipmentSlots(catData.cat);
    summary.Show(CatDetail::Of(catData));
    SetAnim();
}

// Keeps the slot within a list that has shrunk: with 3 cats left, slot 4 becomes 2. With none left
// there is no valid slot, and the owner is asked for the inventory instead.
void UICatDetailView::UpdateCatList(const std::vector<UserData::CatData>& list) {
    if (list.empty()) {
        CallIfSet(param.createCatInventory);
    } else if (param.catSlot >= list.size()) {
        SetCurrentSlot(static_cast<uint32_t>(list.size() - 1));
    }
}

void UICatDetailView::CreateCat3DModel() {
    const wire::CatAppearance look = GetCurrentCat().cat.appearance;
    // Shape, face and texture are the cat's own, but the outfit comes from the user's data, so
    // every cat is built in the same one.
    const CharacterBuilder::CreateOption option{
        .ModelId = look.shape,
        .FaceId = look.face,
        .SkinId = look.texture,
        .OutfitId = Utility::CurrentDatabase().GetValueFromUniqueId(Utility::CurrentUserData().GetOutfitId()),
    };
    // Set before the call, because a callback that runs at once would clear the flag first and
    // leave it stuck on afterwards.
    creatingModel = true;
    param.createCatModel(option, Guard([this](const Handle<Node>&) {
                             // Cleared ahead of `SetAnim`, which does nothing while the flag is
                             // set.
                             creatingModel = false;
                             SetAnim();
                         }));
}

void UICatDetailView::SetAnim() {
    // The new model is not ready yet; the build's callback comes back here when it is.
    if (creatingModel) {
        return;
    }
    const bool isTired = Utility::IsTired(Utility::CurrentUserData().GetCatSlotEnergy(param.catSlot));
    CallIfSet(param.SetAnimation, isTired ? ModelAnimParam{.anim = "Sad", .isStand = true}
                                          : ModelAnimParam{.type = CharacterAnimatorSelector::Type::IDLE});
}

void UICatDetailView::CreateEquipmentSlots(const wire::Cat& cat) {
    // This runs again on every update of the shown cat, so the old slots must go or they would
    // pile up.
    slotParent->DestroyChildren();
    // Ranks count from 1 and the table from 0, so rank 1 reads entry 0. A rank of 0 or one beyond
    // the table makes `at` throw.
    const int usable = Utility::CurrentDatabase().GetConst().EquipmentLock.at(cat.rank - 1);
    for (int index = 0; index < std::ssize(cat.equipments); ++index) {
        const wire::CatEquipment& piece = cat.equipments[index];
        const Handle<SlotScript> slot = slotTemplate.Instantiate(slotParent);
        // `usable` counts the open slots from the left: with 2 usable out of 4, indices 0 and 1
        // are open, 2 and 3 locked. The lock is tested first, so it hides whatever lies in that
        // place.
        if (index >= usable) {
            slot->SetLockSlot(true);
        } else if (piece.id == 0) {
            slot->SetBtnAction([this] { ChooseEquipment(); }, true);
        } else {
            slot->Setup({.rank = piece.rank});
            slot->SetHoldToViewDetailById(SlotType::Equipment, piece.id, piece.rank);
            // The index is the piece's place in `cat.equipments`, which is why the loop visits
            // empty and locked places too and does not skip them.
            slot->SetBtnAction([this, index] { NetworkHelper::SendCatUnequip(param.catSlot, index); });
            Utility::LoadEquipmentImageById(piece.id, slot, slot->ImageSetter());
        }
    }
}

void UICatDetailView::ChooseCat() {
    // The shown cat is left out, so a player with a single cat gets the empty picker, which is
    // given `BackToGacha` for its button.
    Lists::CreateSelectCatPanel(
        Lists::ExcludeSelectedCat(Lists::ConvertCatData(Utility::CurrentUserData().GetCatData()),
                                  {param.catSlot}),
        // The picker may have been open while cats came or went: the chosen cat is found by its id.
        Guard([this](const CatSelectionEntry& cat) {
            // A negative slot means that the cat is gone, and the view stays where it is.
            if (const int slot = Utility::CurrentUserData().GetCatSlotById(cat.id); slot >= 0) {
                ChangeCatByIndex(static_cast<uint32_t>(slot));
            }
        }),
        Utility::CurrentResourceLoader(),
        {.isCatInTeam = [](uint64_t id) { return Utility::CurrentUserData().IsCatInTeam(id); },
         .onListEmpty = param.BackToGacha});
}

void UICatDetailView::ChooseEquipment() {
    Lists::CreateSelectEquipmentPanel(
        Lists::ConvertEquipmentData(Utility::CurrentUserData().GetEquiupmentData()),
        Guard([this](const EquipmentSelectionEntry& piece) {
            // Names the piece by its place in the equipment list and the cat by its slot; which of
            // the empty slots was pressed is not sent.
            NetworkHelper::SendCatEquip(piece.slot, param.catSlot);
        }),
        Utility::CurrentResourceLoader(), param.BackToGacha);
}

void UICatDetailView::ChooseOutfit() {
    const UserData& user = Utility::CurrentUserData();
    // The default outfit joins before the filter, so it too must count as `OUTFIT` to be offered.
    const UniqueEntries outfits = Lists::FilterUniqueByType(
        Lists::AddDefaultOutFit(Lists::ConvertUniqueData(user.GetUniqueData())), UniqueType::OUTFIT);
    // Leaves out the outfit in use. The callback needs nothing from this view and so goes without
    // `Guard`.
    Lists::CreateSelectUniquePanel(
        Lists::ExcludeSelectedUniqueById(outfits, {{user.GetOutfitId(), 1}}),
        [](const UniqueSelectionEntry& outfit) { NetworkHelper::SendChangeTeamOutfit(outfit.slot); },
        Utility::CurrentResourceLoader(), {}, Lists::outfitSelectionPath);
}

void UICatDetailView::Rename() {
    const Handle<UICatRenameDialog> dialog = renameDialogTemplate.Instantiate();
    Utility::MoveUIToMainCanvas(dialog->GetNode());
    // The dialog starts from the present name, while the slot is read when the new name comes
    // back.
    dialog->Setup(
        Guard([this](const std::string& name) { NetworkHelper::SendChangeCatName(param.catSlot, name); }),
        GetCurrentCat().cat.name);
}

void UICatDetailView::DiscardCat() {
    const auto discard = [this] {
        // Kept aside because the next step changes `param.catSlot`, and the request must name the
        // cat being discarded.
        const uint32_t slot = param.catSlot;
        // Moves off the cat before asking for its removal. From slot 0 of 5 this goes to 4, and
        // once the list has shrunk to 4, `UpdateCatList` brings that down to 3. An only cat stays
        // on show until the list changes.
        ChangeCatByStep(-1);
        NetworkHelper::SendRemoveInventoryCat(slot);
    };
    // The name is put into the text as an argument and escaped, since the player can choose it and
    // any markup in it should appear as typed.
    Utility::CurrentDialogBuilder().CreateConfirmDialog({.Title = "title_discard_cat",
                                                         .Content = "discard_cat_dialog",
                                                         .Confirm = "confirm",
                                                         .Close = "cancel",
                                                         .OnConfirm = Guard(discard),
                                                         .args = {EscapeRichText(GetCurrentCat().cat.name)}});
}

}  // namespace qf

/*
 * Runs the equipment fusion window from picking the pieces to the popup with the result. The
 * choice lives in selectedData, where a filled slot holds an index into param.equipmentData, so
 * five picks from one stack repeat the same index. DoPreviewResult derives the cost, the preview,
 * the warnings and the button's state from that choice, and has to run after a change to it. A
 * press on the button goes through the inventory and silver checks to DoFusion, which sends the
 * request and notes the materials; OnFusionResult later hands those notes to the cut-scene, with
 * the popup as its finish.
 */
#include "cats/fusion/equipment_fusion.h"

#include <algorithm>
#include <set>

#include "cats/selection/select_inventory_helper.h"
#include "cats/selection/select_panels.h"
#include "core/loading/format.h"
#include "core/loading/main_canvas.h"
#include "core/loading/resource_loader.h"
#include "core/state/services.h"
#include "data/tables/const_tables.h"
#include "engine/canvas/image.h"
#include "net/client/delegate_receiver.h"
#include "net/client/network_helper.h"
#include "shop/checks/currency_check.h"
#include "ui/game/cut_scene.h"

namespace qf {
namespace {

namespace Lists = SelectInventoryHelper;

// Pieces of this rank or above are left out of the picker, so 19 is the highest rank it offers.
constexpr uint32_t TOP_RANK = 20;
// Replaces the result's name when several stacks are mixed. It is set as plain text, not as a
// localization key.
constexpr char CHAOS_NAME[] = "????";

Database::EquipmentEntry EntryOf(uint32_t id) {
    return Utility::CurrentDatabase().MapIdToEquipmentEntry(id);
}

}  // namespace

QF_COMPONENT(UIFusionResult);

void UIFusionResult::Describe(Fields& fields) {
    fields("nameText", nameText);
    fields("descText", descText);
    fields("rank", rank);
    fields("picture", picture);
}

void UIFusionResult::Setup(const UserData::EquipmentData& data) {
    nameText->SetText(data.Equipment.Name());
    descText->SetText(data.Equipment.Description());
    rank->Setup(data.Rank);
    picture->Setup({.rank = data.Rank});
    Utility::CurrentResourceLoader().LoadEquipmentImage(data.Equipment.Image(), picture,
                                                        picture->ImageSetter());
}

QF_COMPONENT(UIEquipmentFusionDetail);

void UIEquipmentFusionDetail::Describe(Fields& fields) {
    fields("slotTemplate", slotTemplate);
    fields("listParent", listParent);
}

// Slots are appended to listParent without emptying it, which suits the single call that UIFusion
// makes on each window it creates. An id listed in two groups gets two slots.
void UIEquipmentFusionDetail::Setup() {
    for (const Database::EquipmentFusionRateData& group :
         Utility::CurrentDatabase().GetEquipmentFusionRate().Rate) {
        for (const uint32_t id : group.Equipments) {
            const Handle<SlotScript> slot = slotTemplate.Instantiate(listParent);
            Utility::CurrentResourceLoader().LoadEquipmentImage(EntryOf(id).Image(), slot,
                                                                slot->ImageSetter());
            slot->SetHoldToViewDetailById(SlotType::Equipment, id, 0, false);
        }
    }
}

QF_COMPONENT(EquipmentFusionAnimation);

void EquipmentFusionAnimation::Describe(Fields& fields) {
    fields("slots", slots);
}

void EquipmentFusionAnimation::Setup(uint32_t rankUsed, const std::vector<uint32_t>& idUsed) {
    // Stops at the shorter list: with five slots and three ids, the last two slots are left as
    // they were.
    for (size_t index = 0; index < slots.size() && index < idUsed.size(); ++index) {
        slots[index]->Setup({.rank = rankUsed});
        Utility::CurrentResourceLoader().LoadEquipmentImage(EntryOf(idUsed[index]).Image(), slots[index],
                                                            slots[index]->ImageSetter());
    }
}

QF_COMPONENT(UIFusion);

void UIFusion::PlayEquipmentFusionAnimationm(Action onFinish, uint32_t rankUsed, std::vector<uint32_t> idUsed,
                                             uint32_t animationIdx, Owner owner, Handle<UIHeader> header) {
    // The finish action travels inside onEnd, so the result popup waits for the end of the scene.
    const Action onEnd = HideWindowAndHeader(header, std::move(onFinish));
    PlayCutScene({.name = "EquipmentFusionAnimation" + std::to_string(animationIdx),
                  .onStart =
                      [rankUsed, idUsed = std::move(idUsed)](const Handle<Node>& shown) {
                          if (const Handle<EquipmentFusionAnimation> slots =
                                  shown->GetComponent<EquipmentFusionAnimation>()) {
                              slots->Setup(rankUsed, idUsed);
                          }
                      },
                  .onEnd = onEnd},
                 std::move(owner));
}

void UIFusion::Describe(Fields& fields) {
    fields("slotTemplate", slotTemplate);
    fields("matPanel", matPanel);
    fields("detailTemplate", detailTemplate);
    fields("detailBtn", detailBtn);
    fields("resultTemplate", resultTemplate);
    fields("fusionBtn", fusionBtn);
    fields("previewName", previewName);
    fields("previewRank", previewRank);
    fields("previewImage", previewImage);
    fields("costText", costText);
    fields("defaultPreviewObj", defaultPreviewObj);
    fields("previewObj", previewObj);
    fields("instructionObj", instructionObj);
    fields("warningObj", warningObj);
    fields("chaosWarningObj", chaosWarningObj);
    fields("background", background);
    fields("backgroundSprites", backgroundSprites);
    fields("ownedText", ownedText);
}

void UIFusion::Setup(Param setup) {
    param = std::move(setup);
    selectedData = {};
    for (size_t index = 0; index < maxSlot; ++index) {
        const Handle<SlotScript> slot = slotTemplate.Instantiate(matPanel);
        slot->SetAddSprite();
        // The handler reads selectedData at the time of the tap, so one handler serves both
        // states: a filled slot is emptied, an empty one opens the picker.
        slot->SetBtnAction([this, index] {
            if (selectedData[index]) {
                ClearSlot(index);
            } else {
                OnCreateSelectPanel(index);
            }
        });
        slotList.push_back(slot);
    }
    detailBtn->AddListener([this] {
        const Handle<UIEquipmentFusionDetail> detail = detailTemplate.Instantiate();
        Utility::MoveUIToMainCanvas(detail->GetNode());
        detail->Setup();
    });
    // A preselected stack fills as many slots as it has pieces: 3 pieces fill slots 0 to 2, while
    // 9 pieces fill all five and leave 4 over. An index beyond the list is ignored and the slots
    // stay empty.
    if (const std::optional<uint32_t> stack = param.prefixSelectedIndex;
        stack && *stack < param.equipmentData.size()) {
        for (uint32_t slot = 0; slot < param.equipmentData[*stack].Quantity && slot < maxSlot; ++slot) {
            OnSelectEquipment(slot, *stack);
        }
    }
    // OnSelectEquipment doesn't refresh the preview, so this one call covers both the preselected
    // and the empty start.
    DoPreviewResult();
}

void UIFusion::ShowOwned() {
    if (!ownedText) {
        return;
    }
    if (std::ranges::all_of(selectedData, [](const auto& stack) { return stack.has_value(); })) {
        ownedText->SetText("fusion_owned_ready");
        return;
    }
    // The pieces of the top rank can't be fused, so they aren't counted.
    std::map<uint32_t, uint32_t> byRank;
    uint32_t pieces = 0;
    for (const UserData::EquipmentData& stack : param.equipmentData) {
        if (stack.Rank < TOP_RANK) {
            byRank[stack.Rank] += stack.Quantity;
            pieces += stack.Quantity;
        }
    }
    // Different pieces of one rank add up, since they may be mixed. Stacks of 2 and 3 at rank 4
    // and 1 at rank 6 give 6 pieces and a most of 5, which is enough; with 1 in place of the 3, it
    // is 4 pieces and a most of 3, which is short.
    uint32_t most = 0;
    for (const auto& [rank, count] : byRank) {
        most = std::max(most, count);
    }
    if (pieces == 0) {
        ownedText->SetText("fusion_owned_none");
    } else if (most >= maxSlot) {
        ownedText->SetText("fusion_owned_enough", {Utility::NumberFormat(pieces)});
    } else {
        ownedText->SetText("fusion_owned_short", {Utility::NumberFormat(pieces), std::to_string(most)});
    }
}

void UIFusion::UpdateEquipmentData(const std::vector<UserData::EquipmentData>& list) {
    // A chosen index still stands if the old and new lists have the same id and rank there and the
    // new quantity covers the picks. Three picks from stack 2 fail once that stack drops to 2
    // pieces.
    const auto stillHeld = [&](const std::pair<const uint32_t, uint32_t>& chosen) {
        const auto& [slot, amount] = chosen;
        return slot < list.size() && slot < param.equipmentData.size() &&
               list[slot].Equipment.Id == param.equipmentData[slot].Equipment.Id &&
               list[slot].Rank == param.equipmentData[slot].Rank && list[slot].Quantity >= amount;
    };
    // Must be worked out before param.equipmentData is replaced, because it compares against the
    // old list. With nothing chosen it is true, and nothing is cleared.
    const bool kept = std::ranges::all_of(GetSelectedSlotAmount(), stillHeld);
    param.equipmentData = list;
    ShowOwned();
    if (!kept) {
        ClearAllSlots();
    }
}

void UIFusion::FollowStacks(UserData& user, DelegateReceiver& receiver) {
    user.SubscribeOnUpdateEquipment(this, [this](const auto& list) { UpdateEquipmentData(list); });
    receiver.OnEnterSceneGame.Add(this, [this, &user] {
        UpdateEquipmentData(user.GetEquiupmentData());
        // An update that keeps the choice doesn't touch the button, so this call is what enables
        // it again after a login.
        DoPreviewResult();
    });
}

void UIFusion::LoadImage(const UserData::EquipmentData& data, const Handle<SlotScript>& slot) const {
    Utility::CurrentResourceLoader().LoadEquipmentImage(data.Equipment.Image(), slot, slot->ImageSetter());
}

void UIFusion::ClearAllSlots() {
    for (size_t index = 0; index < maxSlot; ++index) {
        ClearSlot(index);
    }
}

void UIFusion::ClearSlot(size_t idx) {
    slotList.at(idx)->ClearSlot();
    slotList.at(idx)->SetAddSprite();
    selectedData.at(idx).reset();
    DoPreviewResult();
}

// Stores the index and redraws the slot, but leaves the preview stale until the caller runs
// DoPreviewResult. That lets Setup fill several slots with one refresh.
void UIFusion::OnSelectEquipment(size_t slotIdx, uint32_t equipmentIdx) {
    selectedData.at(slotIdx) = equipmentIdx;
    const UserData::EquipmentData& stack = param.equipmentData.at(equipmentIdx);
    const Handle<SlotScript>& slot = slotList.at(slotIdx);
    slot->ClearSlot();
    slot->Setup({.rank = stack.Rank});
    LoadImage(stack, slot);
    slot->SetHoldToViewDetailBySlot(SlotType::Equipment, equipmentIdx);
}

void UIFusion::OnCreateSelectPanel(size_t idx) {
    EquipmentEntries entries = Lists::ExcludeSelectedEquipment(
        Lists::ConvertEquipmentData(param.equipmentData), GetSelectedSlotAmount());
    std::erase_if(entries, [](const EquipmentSelectionEntry& entry) { return entry.rank >= TOP_RANK; });
    // The first pick fixes the rank for the rest. The id is passed as nullopt, so other equipment
    // of that rank stays on offer and a mixed fusion is possible.
    if (const std::optional<uint32_t> rank = GetCurrentFusionRank()) {
        entries = Lists::FilterEquipmentByIdAndRank(entries, std::nullopt, rank);
    }
    Lists::CreateSelectEquipmentPanel(entries, Guard([this, idx](const EquipmentSelectionEntry& entry) {
                                          // entry.slot is used as an index into
                                          // param.equipmentData, not as a position in the filtered
                                          // entries.
                                          OnSelectEquipment(idx, entry.slot);
                                          DoPreviewResult();
                                      }),
                                      Utility::CurrentResourceLoader(), param.openGacha);
}

// Takes the rank of the first filled slot, which speaks for the others because the picker filters
// by it. The bounds test matters while ClearAllSlots empties slots one by one after an update: the
// indices still waiting may lie beyond a list that got shorter.
std::optional<uint32_t> UIFusion::GetCurrentFusionRank() const {
    for (const std::optional<uint32_t>& stack : selectedData) {
        if (stack && *stack < param.equipmentData.size()) {
            return param.equipmentData[*stack].Rank;
        }
    }
    return std::nullopt;
}

// Counts distinct stack indices, not ids: picks 4, 4 and 7 make two stacks and so a mixed fusion,
// even before all five slots are full.
bool UIFusion::GetIsChaosFusion() const {
    std::set<uint32_t> stacks;
    for (const std::optional<uint32_t>& stack : selectedData) {
        if (stack) {
            stacks.insert(*stack);
        }
    }
    return stacks.size() > 1;
}

// Turns the slots into picks per stack: 2, 2, 5 and two empty slots give 2 picks from stack 2 and
// 1 from stack 5.
std::map<uint32_t, uint32_t> UIFusion::GetSelectedSlotAmount() const {
    std::map<uint32_t, uint32_t> amounts;
    for (const std::optional<uint32_t>& stack : selectedData) {
        if (stack) {
            ++amounts[*stack];
        }
    }
    return amounts;
}

void UIFusion::DoPreviewResult() {
    int cost = 0;
    if (const std::optional<uint32_t> rank = GetCurrentFusionRank()) {
        // Costs are keyed by the rank to be made, so rank 3 pieces look up 4. A rank without an
        // entry shows 0, as does an empty choice.
        if (const auto found = Qen::Const::FUSION_COST.find(static_cast<int>(*rank) + 1);
            found != Qen::Const::FUSION_COST.end()) {
            cost = found->second;
        }
    }
    costText->SetNonLocalizedText(Utility::NumberFormat(cost));
    isFusionable = std::ranges::all_of(selectedData, [](const auto& stack) { return stack.has_value(); });
    const bool isChaos = GetIsChaosFusion();
    const bool allEmpty =
        std::ranges::none_of(selectedData, [](const auto& stack) { return stack.has_value(); });
    if (!isFusionable) {
        previewName->SetNonLocalizedText("");
        previewRank->Setup(0);
    } else {
        const UserData::EquipmentData& first = param.equipmentData.at(*selectedData.front());
        previewName->SetText(first.Equipment.Name());
        previewRank->Setup(first.Rank + 1);
        previewImage->Setup({.rank = first.Rank + 1});
        LoadImage(first, previewImage);
        fusionBtn->AddListener([this, cost] {
            // Turned off at the press, so that a second press can't start another request while a
            // dialog or the reply is pending.
            fusionBtn->Interatable(false);
            if (!param.checkInventory) {
                return;
            }
            // A refusal for too little silver gives the button back once its dialog closes.
            param.checkInventory(Guard([this, cost] {
                                     Utility::CheckCurrencyExchange(
                                         CurrencyType::Silver, cost, Guard([this] { DoFusion(); }),
                                         Guard([this] { fusionBtn->Interatable(isFusionable); }));
                                 }),
                                 Guard([this] { fusionBtn->Interatable(isFusionable); }));
        });
    }
    fusionBtn->Interatable(isFusionable);
    previewObj->SetActive(isFusionable);
    defaultPreviewObj->SetActive(!isFusionable);
    // Sprite 0 is for a plain choice and sprite 1 for a mixed one; with fewer than two sprites the
    // background stays as it is.
    if (background && backgroundSprites.size() > 1) {
        background->sprite = backgroundSprites[isChaos ? 1 : 0];
    }
    // At most one of the three notes shows. No picks give the instruction, two picks from one
    // stack the warning, and picks from two stacks the chaos warning, even with all slots full.
    // Five picks from one stack show none.
    instructionObj->SetActive(!isChaos && allEmpty && !isFusionable);
    warningObj->SetActive(!isChaos && !isFusionable && !allEmpty);
    chaosWarningObj->SetActive(isChaos);
    // Has to come after the branch above, which sets the first piece's name or an empty text.
    if (isChaos) {
        previewName->SetNonLocalizedText(CHAOS_NAME);
    }
    ShowOwned();
}

void UIFusion::DoFusion() {
    // The dialogs may stay open while an update empties the choice, so the state is tested again
    // here. The loop below dereferences every slot and relies on it.
    if (!isFusionable) {
        return;
    }
    std::vector<uint32_t> slots;
    materialIdList.clear();
    for (const std::optional<uint32_t>& stack : selectedData) {
        slots.push_back(*stack);
        // Ids are kept, not indices, because the list may change before the reply arrives and the
        // cut-scene still needs the pieces that went in.
        materialIdList.push_back(param.equipmentData.at(*stack).Equipment.Id);
    }
    NetworkHelper::SendEquipmentFusionRequest(slots);
    materialRank = GetCurrentFusionRank().value_or(0);
}

void UIFusion::OnFusionResult(const UserData::EquipmentData& data, uint32_t animationIdx) {
    // The piece is captured by value, since the popup opens after this call has returned. The
    // slots are emptied at that same moment, which also resets the preview.
    const auto showResult = Guard([this, data] {
        const Handle<UIFusionResult> popup = resultTemplate.Instantiate();
        Utility::MoveUIToMainCanvas(popup->GetNode());
        popup->Setup(data);
        ClearAllSlots();
    });
    CallIfSet(param.playFusionAnim, showResult, materialRank, materialIdList, animationIdx);
}

}  // namespace qf

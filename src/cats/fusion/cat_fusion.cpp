/*
 * Lets the player pair two cats, add items, and see the cost, the preview and the result of fusing
 * them. UICatFusion holds the choices as slot numbers in selectedData and usedItem, and looks the
 * cats and items up in its lists when it needs them. A change to either goes through CheckUIState,
 * which derives the guides, the cost and the fuse button from them. OnPreviewResult fills the
 * preview; OnCatFusionResult starts the animation and gives it a callback that opens the result
 * popup and empties the window. The remaining components draw what they are given and keep no
 * selection.
 */
#include "cats/fusion/cat_fusion.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "cats/selection/select_inventory_helper.h"
#include "cats/selection/select_panels.h"
#include "cats/view/cat_widgets.h"
#include "core/loading/format.h"
#include "core/loading/main_canvas.h"
#include "core/loading/resource_loader.h"
#include "core/state/services.h"
#include "data/formulas/cat_classes.h"
#include "data/formulas/power.h"
#include "engine/animation/timeline.h"
#include "engine/canvas/image.h"
#include "engine/canvas/toggle.h"
#include "engine/canvas_3d/camera_view.h"
#include "shop/checks/currency_check.h"
#include "ui/game/dialog_builder.h"
#include "ui/kit/widgets/rader_chart.h"

namespace qf {
namespace {

namespace Lists = SelectInventoryHelper;

// Cats of this rank or higher are not offered for fusion. A rank 19 cat still is, and its preview
// shows rank 20.
constexpr uint32_t TOP_RANK = 20;
// Zero on all six axes, used to blank a chart.
constexpr std::array<float, 6> NO_STATS{};

// Each call makes a new dialog and moves it to the main canvas, so it is not laid out inside the
// panel that opened it.
void ShowStats(const Template<UICatStatDetailDialog>& dialogTemplate, const CatStats& stats) {
    const Handle<UICatStatDetailDialog> dialog = dialogTemplate.Instantiate();
    Utility::MoveUIToMainCanvas(dialog->GetNode());
    dialog->Setup(stats, {});
}

// `stats` is a copy, so growing it leaves the caller's list alone. The larger of the two sizes is
// used, so a longer list is not cut.
std::array<float, 6> ChartValues(CatStats stats) {
    // A short list counts the missing abilities as nothing.
    stats.resize(std::max(stats.size(), CAT_STAT_COUNT));
    return CombineData::NormalizeStatsToRadarChart(stats);
}

void ShowChart(const Handle<RaderChart>& chart, const CatStats& stats) {
    if (chart) {
        chart->SetValues(ChartValues(stats));
    }
}

/// Writes each value out of 100 into the labels under `parent`, one a child in the chart's order.
void ShowFigures(const Handle<Node>& parent, const std::array<float, 6>& values) {
    if (!parent) {
        return;
    }
    parent->SetActive(true);
    // Stops at the shorter of the values and the children, so a layout with fewer labels still
    // works. A child without a text still uses up its axis, which keeps later labels in line.
    for (size_t axis = 0; axis < values.size() && axis < static_cast<size_t>(parent->ChildCount()); ++axis) {
        if (const auto label = parent->Child(static_cast<int>(axis))->GetComponent<LocalizedTextBase>()) {
            // Rounds to the nearest whole number: 0.756 is written as 76.
            label->SetNonLocalizedText(std::to_string(std::lround(values[axis] * 100)));
        }
    }
}

// An index past the end falls back to the first clip: with 3 clips, index 5 gives clip 0. The
// result is a reference, so an empty list needs the static `none` to refer to; ReplaceClip ignores
// that empty clip.
const Ref<AnimationClip>& ClipFor(const std::vector<Ref<AnimationClip>>& clips, size_t index) {
    static const Ref<AnimationClip> none;
    if (clips.empty()) {
        return none;
    }
    return clips[index < clips.size() ? index : 0];
}

}  // namespace

QF_COMPONENT(UICatFusionDetail);

void UICatFusionDetail::Describe(Fields& fields) {
    fields("nameText", nameText);
    fields("rank", rank);
    fields("image", image);
    fields("detailBtn", detailBtn);
    fields("emptyObj", emptyObj);
    fields("panelBtn", panelBtn);
    fields("radarChart", radarChart);
    fields("values", values);
    fields("lockToggle", lockToggle);
    fields("statDialogTemplate", statDialogTemplate);
}

// Fills in everything but the portrait, which loads separately and arrives through SetImage.
void UICatFusionDetail::Setup(const UserData::CatData& catData) {
    nameText->SetPlayerText(catData.cat.name);
    rank->Setup(catData.cat.rank);
    rank->GetNode().SetActive(true);
    emptyObj->SetActive(false);
    detailBtn->GetNode().SetActive(true);
    // The dialog shows GetTotalStat() while the chart and figures use cat.stats, so the two can
    // differ. The totals are copied, because the button may be pressed long after `catData` is
    // gone.
    detailBtn->AddListener([this, stats = catData.GetTotalStat()] { ShowStats(statDialogTemplate, stats); });
    // Worked out once for both the chart and the figures, so they show the same values.
    const std::array<float, 6> chart = ChartValues(catData.cat.stats);
    if (radarChart) {
        radarChart->SetValues(chart);
    }
    ShowFigures(values, chart);
}

// Also runs on a panel that has just been made, so it must not rely on an earlier Setup. The
// chart, figures and lock are optional parts of the layout.
void UICatFusionDetail::Clear() {
    nameText->SetNonLocalizedText("");
    image->GetNode().SetActive(false);
    emptyObj->SetActive(true);
    for (const Handle<Node>& stat : statObjs) {
        stat->Destroy();
    }
    statObjs.clear();
    rank->GetNode().SetActive(false);
    detailBtn->GetNode().SetActive(false);
    if (radarChart) {
        radarChart->SetValues(NO_STATS);
    }
    if (values) {
        values->SetActive(false);
    }
    if (lockToggle) {
        // Set without notifying, so emptying a panel does not run the lock's handler, which could
        // open the explanation dialog.
        lockToggle->SetIsOnWithoutNotify(false);
    }
}

// Clear hides the image node, so it has to be shown again along with the new sprite.
void UICatFusionDetail::SetImage(Ref<Sprite> sprite) {
    image->GetNode().SetActive(true);
    image->sprite = std::move(sprite);
}

void UICatFusionDetail::SetBtnAction(Action action) {
    panelBtn->AddListener(std::move(action));
}

QF_COMPONENT(UICatFusionPreview);

void UICatFusionPreview::Describe(Fields& fields) {
    // The key is "rank" although the field is rankStars; the two names are independent.
    fields("rank", rankStars);
    fields("emptyObj", emptyObj);
    fields("panelBtn", panelBtn);
    fields("statBtn", statBtn);
    fields("maxChart", maxChart);
    fields("minChart", minChart);
    fields("statDialogTemplate", statDialogTemplate);
}

// Shows the range of outcomes as two charts, one for the lowest stats and one for the highest.
void UICatFusionPreview::Setup(const std::vector<uint32_t>& statsMin, const std::vector<uint32_t>& statsMax,
                               uint32_t rank) {
    emptyObj->SetActive(false);
    rankStars->Setup(rank);
    rankStars->GetNode().SetActive(true);
    statBtn->GetNode().SetActive(true);
    ShowChart(maxChart, statsMax);
    ShowChart(minChart, statsMin);
    // The dialog lists the lowest stats only; the highest appear just in the chart.
    statBtn->AddListener([this, statsMin] { ShowStats(statDialogTemplate, statsMin); });
}

void UICatFusionPreview::Clear() {
    emptyObj->SetActive(true);
    rankStars->GetNode().SetActive(false);
    statBtn->GetNode().SetActive(false);
    maxChart->SetValues(NO_STATS);
    minChart->SetValues(NO_STATS);
}

void UICatFusionPreview::SetBtnAction(Action action) {
    panelBtn->AddListener(std::move(action));
}

QF_COMPONENT(UICatFusionResult);

void UICatFusionResult::Describe(Fields& fields) {
    fields("closeBtn", closeBtn);
    fields("detail", detail);
}

// Clear comes first so the image stays hidden until SetImage brings the portrait, instead of
// showing whatever the template holds.
void UICatFusionResult::Setup(const UserData::CatData& catData) {
    detail->Clear();
    detail->Setup(catData);
    closeBtn->AddListener([this] { DestroyNode(); });
}

void UICatFusionResult::SetImage(Ref<Sprite> sprite) {
    detail->SetImage(std::move(sprite));
}

QF_COMPONENT(CatFusionAnimation);

void CatFusionAnimation::Describe(Fields& fields) {
    fields("timeline", timeline);
    fields("cat1Parent", cat1Parent);
    fields("cat2Parent", cat2Parent);
    fields("catResultParent", catResultParent);
    fields("rank", rank);
    fields("nameText", nameText);
    fields("idleAnim", idleAnim);
    fields("rightFusion", rightFusion);
    fields("catHappyAnim", catHappyAnim);
}

// Mind the argument order: the models come as cat2, then cat1, while the shapes run 1, 2, 3.
// shape1 belongs to cat1, shape2 to cat2 and shape3 to the result.
void CatFusionAnimation::Setup(const Handle<Node>& cat2, const Handle<Node>& cat1,
                               const Handle<Node>& catResult, int shape1, int shape2, int shape3,
                               const std::string& resultName, uint32_t resultRank) {
    // A shape outside the list uses entry 0: with 4 clips, 3 stays 3, while 4 and -1 become 0.
    const auto within = [](int shape, size_t count) {
        return shape >= 0 && static_cast<size_t>(shape) < count ? static_cast<size_t>(shape) : size_t{0};
    };
    const size_t i1 = within(shape1, idleAnim.size());
    const size_t i2 = within(shape2, idleAnim.size());
    const size_t i3 = within(shape3, catHappyAnim.size());
    // The second material stands on the left, where the first's anchor is.
    const auto place = [](const Handle<Node>& model, const Handle<CameraView>& view) {
        if (!model || !view) {
            return;
        }
        model->SetActive(true);
        // The position is cleared after the parent is set, so the model sits at the origin of the
        // view's content.
        model->SetParent(view->Content());
        model->SetLocalPosition({});
    };
    place(cat2, cat1Parent);
    place(cat1, cat2Parent);
    place(catResult, catResultParent);
    rank->Setup(resultRank);
    nameText->SetNonLocalizedText(resultName);
    // The models, rank and name are already in place here, so without a timeline they are still
    // shown, unmoving.
    if (!timeline) {
        return;
    }
    // Tracks follow the cat and not its side: cat1 plays cat1_track although it stands under
    // cat2Parent.
    timeline->Bind("cat1_track", cat1);
    // i1 was limited by the size of idleAnim, so ClipFor checks it again for this list. With 5
    // idle clips and 3 fusion clips, shape 4 takes idle clip 4 and fusion clip 0.
    ReplaceClip("cat1_track", "fusion", ClipFor(rightFusion, i1));
    ReplaceClip("cat1_track", "idle", ClipFor(idleAnim, i1));
    timeline->Bind("cat2_track", cat2);
    ReplaceClip("cat2_track", "fusion", ClipFor(rightFusion, i2));
    ReplaceClip("cat2_track", "idle", ClipFor(idleAnim, i2));
    timeline->Bind("cat_result_track", catResult);
    ReplaceClip("cat_result_track", "happy", ClipFor(catHappyAnim, i3));
    // Played last, once every track has its model and clips.
    timeline->Play();
}

void CatFusionAnimation::ReplaceClip(std::string_view rig, std::string_view clipName,
                                     const Ref<AnimationClip>& animClip) {
    // The timeline's template keeps its own clips, so nothing needs putting back afterwards.
    if (animClip) {
        timeline->ReplaceClip(rig, clipName, animClip);
    }
}

QF_COMPONENT(UICatFusion);

void UICatFusion::Describe(Fields& fields) {
    fields("detailTemplate", detailTemplate);
    fields("detailParent", detailParent);
    fields("itemSlotTemplate", itemSlotTemplate);
    fields("itemSlotParent", itemSlotParent);
    fields("fusionBtn", fusionBtn);
    fields("addItemBtn", addItemBtn);
    fields("preview", preview);
    fields("resultTemplate", resultTemplate);
    fields("guide1", guide1);
    fields("guide2", guide2);
    fields("costText", costText);
}

// Call it once per window: panels are appended to `details`, and a panel's index there must match
// its index in selectedData.
void UICatFusion::Setup(Param setup) {
    param = std::move(setup);
    selectedData = {};
    for (size_t index = 0; index < maxSlot; ++index) {
        const Handle<UICatFusionDetail> panel = detailTemplate.Instantiate(detailParent);
        panel->Clear();
        panel->SetBtnAction([this, index] {
            // One button does both jobs: it empties a filled panel and opens the choice for an
            // empty one.
            if (selectedData[index]) {
                ClearSelectedCat(index);
            } else {
                OnCreateSelectPanel(index);
            }
        });
        if (const Handle<Toggle> lock = panel->GetLockToggle()) {
            lock->onValueChanged.Add(this, [this, index](bool isOn) {
                // The explanation opens on the first change of either lock and not again in this
                // window.
                if (!isShowedLockDetailDialog) {
                    isShowedLockDetailDialog = true;
                    CallIfSet(param.showDialogLockAppearanceDetail);
                }
                if (isOn) {
                    // At most one cat keeps its look. With two panels, 1 - index names the other:
                    // 0 gives 1, and 1 gives 0. Turning that one off runs its handler with isOn
                    // false, which skips this branch, so the locks do not keep flipping each
                    // other.
                    if (const Handle<Toggle> other = details.at(1 - index)->GetLockToggle()) {
                        other->SetIsOn(false);
                    }
                }
            });
        }
        details.push_back(panel);
    }
    // The list is built anew on each press, from param.itemData without the items already in
    // usedItem.
    addItemBtn->AddListener([this] {
        Lists::CreateSelectItemPanel(
            Lists::ExcludeSelectedItem(Lists::ConvertItemData(param.itemData),
                                       Lists::ExcludeListToDictionary(usedItem)),
            Guard([this](const ItemSelectionEntry& entry) { SelectUsedItem(entry.slot); }),
            Utility::CurrentResourceLoader());
    });
    // The choices are read when the button is pressed, not when the listener is added.
    fusionBtn->AddListener([this] { SendCatCombineRequest(selectedData[0], selectedData[1], usedItem); });
    preview->Clear();
    CreateUsedItemSlot();
    CheckUIState();
}

// Returns null for an empty slot and for a number no longer in the list. The pointer leads into
// param.catData, so use it at once and copy what a later callback needs.
const UserData::CatData* UICatFusion::CatAt(std::optional<uint32_t> slot) const {
    if (!slot) {
        return nullptr;
    }
    const auto found =
        std::ranges::find_if(param.catData, [&](const UserData::CatData& cat) { return cat.Slot == *slot; });
    return found == param.catData.end() ? nullptr : &*found;
}

void UICatFusion::LoadPortrait(const wire::CatAppearance& look, Owner owner,
                               std::function<void(Ref<Sprite>)> done) const {
    Utility::CurrentResourceLoader().LoadCatImage(look.shape, look.texture, look.face, std::move(owner),
                                                  std::move(done));
}

// Starts from the blocked state and opens up from there. With no cat, both guides stay hidden;
// with one, only the first shows; with two, both show, the cost appears and the button works.
void UICatFusion::CheckUIState() {
    guide1->SetActive(false);
    guide2->SetActive(false);
    const bool bothPlaced = selectedData[0] && selectedData[1];
    // With both cats in, the first line says what comes next.
    if (const auto guide = guide1->GetComponent<LocalizedTextBase>()) {
        guide->SetText(bothPlaced ? "fusion_cat_guide_fuse" : "fusion_cat_guide_same_rank");
    }
    costText->SetNonLocalizedText("0");
    fusionBtn->Interatable(false);
    if (!selectedData[0] || !selectedData[1]) {
        guide1->SetActive(selectedData[0] || selectedData[1]);
        return;
    }
    SendCatCombinePreviewRequest(*selectedData[0], *selectedData[1], usedItem);
    guide2->SetActive(true);
    guide1->SetActive(true);
    fusionBtn->Interatable(true);
    const UserData::CatData* first = CatAt(selectedData[0]);
    // The base cost depends on the rank, and each item adds one: a base of 10 with 3 items costs
    // 13. The first cat's rank is enough, because OnCreateSelectPanel offers only cats of equal
    // rank for the second place. The sum is kept in cellCost, so the points check uses the amount
    // shown.
    cellCost =
        static_cast<int32_t>(Utility::GetFusionCellCost(first ? first->cat.rank : 0) + usedItem.size());
    costText->SetNonLocalizedText(Utility::NumberFormat(cellCost));
}

// With a rank 7 cat from slot 12 in the other panel, the choice is limited to rank 7 cats other
// than slot 12. With the other panel empty, every cat below TOP_RANK is offered.
void UICatFusion::OnCreateSelectPanel(size_t idx) {
    CatEntries entries = Lists::ConvertCatData(param.catData);
    std::erase_if(entries, [](const CatSelectionEntry& entry) { return entry.rank >= TOP_RANK; });
    const UserData::CatData* placed = nullptr;
    for (size_t other = 0; other < maxSlot; ++other) {
        if (other != idx && selectedData[other]) {
            placed = CatAt(selectedData[other]);
        }
    }
    if (placed) {
        entries =
            Lists::ExcludeSelectedCat(Lists::FilterCatByRank(entries, placed->cat.rank), {placed->Slot});
    }
    // The entry is looked up again when the player picks, and a cat that has left the list by then
    // is ignored. An empty list leads to openGacha.
    Lists::CreateSelectCatPanel(entries, Guard([this, idx](const CatSelectionEntry& entry) {
                                    if (const UserData::CatData* cat = CatAt(entry.slot)) {
                                        OnSelectCat(idx, *cat);
                                    }
                                }),
                                Utility::CurrentResourceLoader(),
                                {.isCatInTeam = param.isCatInTeam, .onListEmpty = param.openGacha});
}

// The slot is stored before CheckUIState, which reads it. The portrait loads on its own, so the
// cost and the button do not wait for it.
void UICatFusion::OnSelectCat(size_t slotIdx, const UserData::CatData& data) {
    selectedData.at(slotIdx) = data.Slot;
    const Handle<UICatFusionDetail>& panel = details.at(slotIdx);
    panel->Setup(data);
    LoadPortrait(data.cat.appearance, panel,
                 [panel](Ref<Sprite> sprite) { panel->SetImage(std::move(sprite)); });
    CheckUIState();
}

// The preview describes a pair, so removing either cat empties it; the other cat stays in its
// panel.
void UICatFusion::ClearSelectedCat(size_t idx) {
    details.at(idx)->Clear();
    preview->Clear();
    selectedData.at(idx).reset();
    CheckUIState();
}

// The item limit is not checked here. It holds because ClearUsedItemSlot hides the add button once
// usedItem reaches maxItemSlot.
void UICatFusion::SelectUsedItem(uint32_t slot) {
    usedItem.push_back(slot);
    CheckUIState();
    CreateUsedItemSlot();
}

// Later items move down by one, so the slots are rebuilt: removing index 0 from 5, 8, 9 leaves 8,
// 9, and the button for 9 must now hold 1 instead of 2. An index past the end is ignored.
void UICatFusion::RemoveUsedItem(size_t idx) {
    if (idx >= usedItem.size()) {
        return;
    }
    usedItem.erase(usedItem.begin() + static_cast<std::ptrdiff_t>(idx));
    CheckUIState();
    CreateUsedItemSlot();
}

// The add button depends on usedItem and not on the slots drawn, so change usedItem before calling
// this.
void UICatFusion::ClearUsedItemSlot() {
    addItemBtn->GetNode().SetActive(usedItem.size() < maxItemSlot);
    for (const Handle<SlotScript>& slot : itemSlots) {
        slot->Destroy();
    }
    itemSlots.clear();
}

void UICatFusion::CreateUsedItemSlot() {
    ClearUsedItemSlot();
    for (size_t index = 0; index < usedItem.size(); ++index) {
        const uint32_t slotNumber = usedItem[index];
        const auto item = std::ranges::find_if(
            param.itemData, [&](const UserData::ItemData& entry) { return entry.Slot == slotNumber; });
        const Handle<SlotScript> slot = itemSlotTemplate.Instantiate(itemSlotParent);
        // An item missing from the list still gets a slot, only without a picture, so the player
        // can take it out again.
        if (item != param.itemData.end()) {
            Utility::CurrentResourceLoader().LoadItemImage(item->Item.Image(), slot, slot->ImageSetter());
        }
        slot->SetHoldToViewDetailBySlot(SlotType::Item, slotNumber);
        slot->SetBtnAction([this, index] { RemoveUsedItem(index); });
        itemSlots.push_back(slot);
    }
    // The add button stays after the chosen items.
    addItemBtn->GetNode().SetSiblingIndex(itemSlotParent->ChildCount() - 1);
}

void UICatFusion::SendCatCombinePreviewRequest(uint32_t /*slot1*/, uint32_t /*slot2*/,
                                               const std::vector<uint32_t>& /*items*/) {}

// The button goes off first, so a second press cannot start another check while this one is open.
void UICatFusion::SendCatCombineRequest(std::optional<uint32_t> slot1, std::optional<uint32_t> slot2,
                                        const std::vector<uint32_t>& /*items*/) {
    fusionBtn->Interatable(false);
    const UserData::CatData* first = CatAt(slot1);
    const UserData::CatData* second = CatAt(slot2);
    if (!first || !second) {
        return;
    }
    // The looks are copied into the callback because the CatAt pointers may not last until it
    // runs. They are kept in fields for the animation, which needs them after the check is over.
    Utility::CheckCurrencyExchange(
        CurrencyType::Fusion, cellCost,
        [this, a = first->cat.appearance, b = second->cat.appearance] {
            appearanceForAnimation1 = a;
            appearanceForAnimation2 = b;
            // The server fuses no cats yet: say so, rather than leave the
            // press unanswered. Nothing is spent.
            Utility::CurrentDialogBuilder().CreateNoticeDialog("fusion_cat", "fusion_cat_closed_content");
        },
        // Too few points sends nothing: the button is the player's again once the dialog closes.
        Guard([this] { fusionBtn->Interatable(true); }));
}

// Emptied first, so nothing of an earlier pair remains. The shown rank is one above the materials:
// two rank 7 cats give rank 8.
void UICatFusion::OnPreviewResult(const std::vector<uint32_t>& statsMin,
                                  const std::vector<uint32_t>& statsMax) {
    preview->Clear();
    const UserData::CatData* first = CatAt(selectedData[0]);
    preview->Setup(statsMin, statsMax, (first ? first->cat.rank : 0) + 1);
}

void UICatFusion::OnCatFusionResult(const UserData::CatData& catData) {
    // Runs when the animation finishes, so it holds its own copy of the cat. The popup opens
    // before ClearUI empties the panels behind it.
    const auto showResult = Guard([this, catData] {
        const Handle<UICatFusionResult> popup = resultTemplate.Instantiate();
        Utility::MoveUIToMainCanvas(popup->GetNode());
        popup->Setup(catData);
        LoadPortrait(catData.cat.appearance, popup,
                     [popup](Ref<Sprite> sprite) { popup->SetImage(std::move(sprite)); });
        ClearUI();
    });
    // The materials' looks come from the fields stored at the fuse press, not from the current
    // selection.
    CallIfSet(param.playFusionAnim, showResult, appearanceForAnimation1, appearanceForAnimation2, catData);
}

// The choices are emptied before the last two calls, which read them: the add button comes back
// and the fuse button goes off. The panels and param stay, so the window can be used for another
// pair.
void UICatFusion::ClearUI() {
    for (const Handle<UICatFusionDetail>& panel : details) {
        panel->Clear();
    }
    selectedData = {};
    usedItem.clear();
    preview->Clear();
    ClearUsedItemSlot();
    CheckUIState();
}

}  // namespace qf

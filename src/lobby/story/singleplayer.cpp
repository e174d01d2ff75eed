/*
 * Runs the story window around one index, the selected stage. UpdateMap stores the data, has
 * MapBuilder create the nodes through AddStageNode, and selects the last open stage once the
 * picture has arrived. After that, clicks on a stage and the previous and next buttons both act
 * through the stage toggles, whose listeners call SelectStage. That fetches the details, fills the
 * panel, sets the arrow buttons and scrolls the map. Setup has to come first, as it supplies the
 * data and functions that the rest relies on.
 */
#include "lobby/story/singleplayer.h"

#include <algorithm>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/toggle.h"
#include "lobby/rewards/reward_view.h"
#include "lobby/story/map_builder.h"
#include "lobby/story/stage_node.h"
#include "ui/game/rank.h"
#include "ui/kit/overlays/loading.h"

namespace qf {
namespace {

/// Where in the viewport the selected stage stands, so that the way ahead is in sight.
const Vec2 SELECTED_STAGE_PLACE{0.25F, 0.5F};

/// The way through every stage, and the way already gone.
constexpr Color32 PATH_COLOR{127, 88, 88, 255};
constexpr float PATH_SIZE = 8;
constexpr Color32 REACHED_COLOR{255, 224, 59, 255};
constexpr float REACHED_SIZE = 12;

}  // namespace

QF_COMPONENT(UISingleplayer);

void UISingleplayer::Describe(Fields& fields) {
    fields("stageName", stageName);
    fields("cost", cost);
    fields("kickOff", kickOff);
    fields("sweep", sweep);
    fields("rewardView", rewardView);
    fields("rate", rate);
    fields("clear", clear);
    fields("buttonPrevious", buttonPrevious);
    fields("buttonNext", buttonNext);
    fields("worldMapBtn", worldMapBtn);
    fields("mapview", mapview);
    fields("mapArea", mapArea);
    fields("stageTemplate", stageTemplate);
}

void UISingleplayer::Setup(MapData mapData, Function functions, Action onWorldMap) {
    UpdateMap(std::move(mapData), std::move(functions));
    // These listeners outlast a map: SelectNeighbour looks up the stage list at the time of the
    // click, so UpdateMap need not add them again.
    buttonNext->OnClick().Add(this, [this] { SelectNeighbour(1); });
    buttonPrevious->OnClick().Add(this, [this] { SelectNeighbour(-1); });
    worldMapBtn->AddAndReplaceListener(std::move(onWorldMap));
}

void UISingleplayer::UpdateMap(MapData mapData, Function functions) {
    data = std::move(mapData);
    function = std::move(functions);
    // Both resets must come before the build. AddStageNode appends to the list, and SelectStage
    // ignores an index that is already current, so a new map that starts on the same index would
    // otherwise keep the old details.
    stageList.clear();
    currentStage = NO_STAGE;
    if (map) {
        map->DestroyNow();
    }

    // The overlay is closed even when the window or this map has gone meanwhile.
    const Handle<UILoading> loading = UILoading::Show();
    const int start = LastOpenStage();
    MapBuilder::Option option{
        .Width = data.Size.x,
        .Height = data.Size.y,
        .LineColor = PATH_COLOR,
        .LineSize = PATH_SIZE,
        .CompleteLineColor = REACHED_COLOR,
        .CompleteLineSize = REACHED_SIZE,
        .CompleteStage = start,
        .OnSetBG = [this, loading](OnSprite setBG) { function.LoadBG(data.BG, loading, std::move(setBG)); },
        .OnCreateStage =
            [this](int index, bool, const std::function<void(const Handle<Node>&)>& place) {
                place(AddStageNode(index));
            }};
    for (const StageData& stage : data.Stages) {
        option.Stages.push_back(stage.Position);
    }
    mapArea->SetSize(data.Size);
    // Build creates all stage nodes before it waits for the picture, so the toggles exist by the
    // time the callback selects the first stage.
    map = MapBuilder::Build(option, mapArea,
                            [loading, shown = Guard([this, start] { SelectStage(start); })]() mutable {
                                loading->Close();
                                shown();
                            });
}

int UISingleplayer::LastOpenStage() const {
    // With five stages, a current stage of 2 gives 2, and 5, meaning all cleared, gives 4. An
    // empty map gives -1, which equals NO_STAGE, so SelectStage returns before it asks for any
    // details.
    return std::min(data.CurrentStage, static_cast<int>(data.Stages.size()) - 1);
}

Handle<Node> UISingleplayer::AddStageNode(int index) {
    const StageData& stage = data.Stages[index];
    // The map area is only the first parent; the builder's place function moves the node under the
    // map's stage holder.
    const Handle<UIStageNode> node = stageTemplate.Instantiate(mapArea);
    node->GetNode().name += stage.Name;
    if (function.LoadStage) {
        function.LoadStage(stage.Image, node,
                           [node](Ref<Sprite> sprite) { node->SetStageImage(std::move(sprite)); });
    }
    node->SetStageName(stage.Name);
    node->SetCurrentStage(index == data.CurrentStage);

    const Handle<Toggle> toggle = node->GetToggle();
    // Switched on before the listener below is attached, so creating the node does not select the
    // stage while the map is still being built.
    toggle->SetIsOn(index == LastOpenStage());
    toggle->SetInteractable(index <= LastOpenStage());
    if (index > LastOpenStage()) {
        node->SetStageUnpassedColor();
    }
    toggle->SetGroup(mapArea->GetComponent<ToggleGroup>());
    toggle->onValueChanged.Add(this, [this, index](bool isOn) {
        // A toggle that goes off also reports here, for example when another in the group takes
        // over; only the one that goes on selects.
        if (isOn) {
            SelectStage(index);
        }
    });
    node->SetClear(index < data.CurrentStage);
    // The builder asks for stages in ascending order, so a toggle's place in this list is its
    // stage index. SelectNeighbour depends on that.
    stageList.push_back(toggle);
    return Handle<Node>(&node->GetNode());
}

void UISingleplayer::SelectStage(int index) {
    // Stores the new index and compares the old one in a single step, so choosing the current
    // stage again fetches nothing.
    if (std::exchange(currentStage, index) == index) {
        return;
    }
    SetStageData(function.GetStageDetail(index));
    // SelectNeighbour checks only the ends of the list, so this is what keeps the next button from
    // reaching a locked stage.
    buttonNext->SetInteractable(index < LastOpenStage());
    buttonPrevious->SetInteractable(index > 0);
    ScrollTo(data.Stages.at(index).Position);
}

void UISingleplayer::SelectNeighbour(int step) {
    const int index = currentStage + step;
    if (index >= 0 && index < std::ssize(stageList)) {
        // Goes through the toggle instead of calling SelectStage, so that the highlighted node and
        // the details change together.
        stageList[index]->SetIsOn(true);
    }
}

void UISingleplayer::ScrollTo(Vec2 position) {
    const Vec2 viewport = mapview->Viewport()->Size();
    // Travel is how far the map can move. A map 2000 wide in a viewport of 800 travels 1200, and a
    // stage at x 700 puts the viewport's left edge at 700 - 200 = 500. An axis on which the map
    // fits is left alone.
    const Vec2 travel = data.Size - viewport;
    const Vec2 corner = position - viewport * SELECTED_STAGE_PLACE;
    if (travel.x > 0) {
        mapview->SetHorizontalPosition(Progress(corner.x, travel.x));
    }
    if (travel.y > 0) {
        mapview->SetVerticalPosition(Progress(corner.y, travel.y));
    }
}

void UISingleplayer::SetInteractableSweepButton(bool interactable) {
    if (sweep) {
        sweep->Interatable(interactable);
    }
}

void UISingleplayer::SetStageData(const StageDetail& detail) {
    stageName->SetText(detail.StageName);
    cost->SetNonLocalizedText(detail.Cost);
    rate->Setup(detail.Difficulty, true);
    clear->SetActive(detail.IsCleared);
    kickOff->AddAndReplaceListener(detail.OnSetupTeam);
    if (sweep) {
        sweep->AddAndReplaceListener([this, onSweep = detail.OnSweep] {
            // The stage is read at the time of the click. The setter is guarded because the
            // handler may call it later, when the window has gone.
            CallIfSet(onSweep, currentStage, Guard([this](bool flag) { SetInteractableSweepButton(flag); }));
        });
    }
    rewardView->ClearData();
    rewardView->SetData(Utility::CreateRewardDataFromRewardDetail(detail.RewardData));
}

}  // namespace qf

#include "lobby/story/singleplayer.h"

#include <algorithm>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/polyline.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/toggle.h"
#include "lobby/rewards/reward_view.h"
#include "lobby/story/stage_node.h"
#include "ui/game/rank.h"
#include "ui/kit/overlays/loading.h"

namespace qf {
namespace {

/// Where in the viewport the selected stage stands, so that the way ahead is in sight.
const Vec2 SELECTED_STAGE_PLACE{0.25F, 0.5F};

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
    fields("mapTemplate", mapTemplate);
    fields("stageTemplate", stageTemplate);
}

void UISingleplayer::Setup(MapData mapData, Function functions, Action onWorldMap) {
    UpdateMap(std::move(mapData), std::move(functions));
    buttonNext->OnClick().Add(this, [this] { SelectNeighbour(1); });
    buttonPrevious->OnClick().Add(this, [this] { SelectNeighbour(-1); });
    worldMapBtn->AddAndReplaceListener(std::move(onWorldMap));
}

void UISingleplayer::UpdateMap(MapData mapData, Function functions) {
    data = std::move(mapData);
    function = std::move(functions);
    stageList.clear();
    currentStage = NO_STAGE;
    if (map) {
        map->DestroyNow();
    }
    BuildMap();

    // The overlay is closed even when the window or this map has gone meanwhile.
    const Handle<UILoading> loading = UILoading::Show();
    const OnSprite show = Guarded(map, [this](Ref<Sprite> picture) {
        map->GetComponent<Image>()->sprite = std::move(picture);
        SelectStage(LastOpenStage());
    });
    function.LoadBG(data.BG, loading, [loading, show](Ref<Sprite> picture) {
        loading->Close();
        show(std::move(picture));
    });
}

int UISingleplayer::LastOpenStage() const {
    return std::min(data.CurrentStage, static_cast<int>(data.Stages.size()) - 1);
}

void UISingleplayer::BuildMap() {
    mapArea->SetSize(data.Size);
    map = mapTemplate.Instantiate(mapArea);
    const auto path = map->Find("path")->GetComponent<Polyline>();
    const auto complete = map->Find("complete")->GetComponent<Polyline>();
    for (int index = 0; index < std::ssize(data.Stages); ++index) {
        const Vec2 fromCenter = data.Stages[index].Position - data.Size * 0.5F;
        AddStageNode(index, map->Find("stage"), fromCenter);
        path->points.push_back(fromCenter);
        if (index <= LastOpenStage()) {
            complete->points.push_back(fromCenter);
        }
    }
}

void UISingleplayer::AddStageNode(int index, const Handle<Node>& parent, Vec2 position) {
    const StageData& stage = data.Stages[index];
    const Handle<UIStageNode> node = stageTemplate.Instantiate(parent);
    node->GetNode().name += stage.Name;
    node->GetNode().SetAnchoredPosition(position);
    function.LoadStage(stage.Image, node,
                       [node](Ref<Sprite> sprite) { node->SetStageImage(std::move(sprite)); });
    node->SetStageName(stage.Name);
    node->SetCurrentStage(index == data.CurrentStage);

    const Handle<Toggle> toggle = node->GetToggle();
    toggle->SetIsOn(index == LastOpenStage());
    toggle->SetInteractable(index <= LastOpenStage());
    if (index > LastOpenStage()) {
        node->SetStageUnpassedColor();
    }
    toggle->SetGroup(mapArea->GetComponent<ToggleGroup>());
    toggle->onValueChanged.Add(this, [this, index](bool isOn) {
        if (isOn) {
            SelectStage(index);
        }
    });
    node->SetClear(index < data.CurrentStage);
    stageList.push_back(toggle);
}

void UISingleplayer::SelectStage(int index) {
    if (std::exchange(currentStage, index) == index) {
        return;
    }
    SetStageData(function.GetStageDetail(index));
    buttonNext->SetInteractable(index < LastOpenStage());
    buttonPrevious->SetInteractable(index > 0);
    ScrollTo(data.Stages.at(index).Position);
}

void UISingleplayer::SelectNeighbour(int step) {
    const int index = currentStage + step;
    if (index >= 0 && index < std::ssize(stageList)) {
        stageList[index]->SetIsOn(true);
    }
}

void UISingleplayer::ScrollTo(Vec2 position) {
    const Vec2 viewport = mapview->Viewport()->Size();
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
            CallIfSet(onSweep, currentStage, Guard([this](bool flag) { SetInteractableSweepButton(flag); }));
        });
    }
    rewardView->ClearData();
    rewardView->SetData(Utility::CreateRewardDataFromRewardDetail(detail.RewardData));
}

}  // namespace qf

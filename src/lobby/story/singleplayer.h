/// The story's window: a world's picture with its stages, and the details of the selected one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/loading/resource_loader.h"
#include "data/tables/database.h"
#include "engine/scene/template.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

class Button;
class RewardView;
class ScrollView;
class Toggle;
class UIRank;
class UIStageNode;

class UISingleplayer : public Component {
public:
    struct StageData {
        /// From the picture's lower left corner.
        Vec2 Position;
        std::string Name;
        std::string Image;
    };

    struct MapData {
        std::string BG;
        Vec2 Size;
        std::vector<StageData> Stages;
        /// The next stage to play; the number of stages once all are cleared.
        int CurrentStage = 0;
    };

    struct StageDetail {
        std::vector<Reward> RewardData;
        std::string StageName;
        std::string Cost;
        int Difficulty = 0;
        bool IsCleared = false;
        Action OnSetupTeam;
        /// Given the stage and a way to enable or disable the sweep button.
        std::function<void(int stage, std::function<void(bool)> setSweepButton)> OnSweep;
    };

    using LoadSprite = std::function<void(const std::string& name, Owner owner, OnSprite loaded)>;

    struct Function {
        LoadSprite LoadBG;
        LoadSprite LoadStage;
        std::function<StageDetail(int stage)> GetStageDetail;
    };

    void Describe(Fields& fields) override;

    void Setup(MapData mapData, Function functions, Action onWorldMap);
    /// Builds the map anew, and selects the furthest stage that can be played.
    void UpdateMap(MapData mapData, Function functions);
    void SetInteractableSweepButton(bool interactable);

private:
    static constexpr int NO_STAGE = -1;

    int LastOpenStage() const;
    /// The node of a stage, for the map to place.
    Handle<Node> AddStageNode(int index);
    void SelectStage(int index);
    void SelectNeighbour(int step);
    void ScrollTo(Vec2 position);
    void SetStageData(const StageDetail& detail);

    Handle<LocalizedTextBase> stageName;
    Handle<LocalizedTextBase> cost;
    Handle<ButtonManager> kickOff;
    Handle<ButtonManager> sweep;
    Handle<RewardView> rewardView;
    Handle<UIRank> rate;
    Handle<Node> clear;
    Handle<Button> buttonPrevious;
    Handle<Button> buttonNext;
    Handle<ButtonManager> worldMapBtn;
    Handle<ScrollView> mapview;
    Handle<Node> mapArea;
    Template<UIStageNode> stageTemplate;

    MapData data;
    Function function;
    Handle<Node> map;
    std::vector<Handle<Toggle>> stageList;
    int currentStage = NO_STAGE;
};

}  // namespace qf

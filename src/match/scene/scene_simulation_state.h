/// What the match scene is handed to play one half, and what it hands back.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/loading/resource_loader.h"
#include "core/loading/scene_loader.h"
#include "data/store/team_build_data.h"
#include "match_engine/const.h"
#include "ui/feedback/sfx_sound_type.h"
#include "ui/kit/localization/localized_string.h"

namespace qf {

class AudioSource;
class CharacterBuilder;
class Database;
struct DelegateReceiver;
class DialogBuilder;
class HeaderController;
class PlayerModel;
class UserData;

struct HalfResult {
    uint32_t Half = 0;
    /// The formation and the instructions are ids, not slots.
    uint32_t Formation = 0;
    std::vector<uint32_t> Instructions;
    /// Inventory slots.
    std::vector<uint32_t> UsedItems;
    std::vector<uint32_t> UsedEnergy;
    /// For each position, the shirt number minus one.
    std::vector<uint32_t> PlayerOrder;
    uint32_t Score1 = 0;
    uint32_t Score2 = 0;
    std::string Report;
    wire::InGameTeam MyTeam;
    wire::InGameTeam OpponentTeam;
};

/// In `Demo` nothing starts until the tutorial calls `Kickoff`.
enum class SimulationMode { Normal, Demo };

/// Team 1 is the player's, in both halves.
struct SimulationParam {
    using Sfx = SoundFxPlayerEx::SfxSoundType;
    using Slots = std::vector<uint32_t>;
    using TeamModels = std::array<Handle<PlayerModel>, Qen::Const::MAX_PLAYER>;

    uint32_t Seed = 0;
    uint32_t Half = 1;
    uint32_t Tick = 0;
    uint32_t Stadium = 0;
    uint32_t ScoreTeam1 = 0;
    uint32_t ScoreTeam2 = 0;
    SimulationMode Mode = SimulationMode::Normal;
    /// Set for each half of the demo match, whatever its mode: no server would answer a give-up.
    bool IsDemoMatch = false;
    std::string NameTeam1;
    std::string NameTeam2;
    wire::UserBadge BadgeTeam1;
    wire::UserBadge BadgeTeam2;
    std::string TeamReports;
    TeamBuildData MyTeam;
    TeamBuildData Opponent;
    ILocalizedString StageName = LocalizedString();
    ILocalizedString StageDescription = LocalizedString();
    /// "first_half" or "second_half".
    std::string MatchState;
    std::vector<Sfx> SfxLoops{Sfx::BallWalk};

    // Services, which outlive the scene
    DelegateReceiver* Receiver = nullptr;
    qf::UserData* UserData = nullptr;
    const qf::Database* Database = nullptr;
    qf::ResourceLoader* ResourceLoader = nullptr;
    qf::DialogBuilder* DialogBuilder = nullptr;
    qf::HeaderController* HeaderController = nullptr;

    Action OnInit;
    std::function<void(const HalfResult&)> OnEndHalf;
    std::function<void(const Slots& team, uint32_t formation, const Slots& instructions, const Slots& items)>
        OnStartSecondHalf;
    Action OnGiveup;
    /// A loop's source is handed to the last argument.
    std::function<void(Sfx, bool loop, std::function<void(Handle<AudioSource>)>)> OnPlaySfx;
    Action OnBackLobby;
    Action OnCleanup;

    // Filled by `SceneHelper::LoadSimulationScene`

    /// Carries everything below from the loading scene to the match.
    Handle<Node> TransmissionObject;
    Handle<qf::CharacterBuilder> CharacterBuilder;
    Handle<Node> StartIntro;
    Handle<Node> GoalAnimation;
    Handle<Node> HalftimeCountdown;
    Handle<Node> MyItemNotice;
    Handle<Node> OpponentItemNotice;
    Handle<Node> DemoBackground;
    Ref<Sprite> DemoBackgroundSprite;
    Handle<Node> StadiumObject;
    TeamModels MyTeamModel;
    TeamModels OppTeamModel;
    std::map<Sfx, Handle<AudioSource>> AudioPool;
    std::map<PlayerActionEffect, std::vector<Handle<Node>>> PlayerEffectPool;
    /// Every bubble that a cat can show, read while loading so that none holds up a frame of play.
    std::vector<Ref<TemplateAsset>> Emojis;
    /// The same for the effects that items show on the pitch.
    std::vector<Ref<TemplateAsset>> ItemEffects;
};

/// The scene keeps the scores, the plan and the used items in it up to date.
class SceneSimulationState : public ISceneState, public SimulationParam {
public:
    using StateParam = SimulationParam;

    /// The badges that the loading screen turns into the two teams' pictures; either may be none.
    struct LoadConfig {
        std::optional<wire::UserBadge> TeamBadge1;
        std::optional<wire::UserBadge> TeamBadge2;
    };

    explicit SceneSimulationState(StateParam param) : SimulationParam(std::move(param)) {}

    void OnCleanup(Action callback) override {
        CallIfSet(SimulationParam::OnCleanup);
        callback();
    }
};

}  // namespace qf

/*
 * Builds a stadium with two demo teams and plays one half in it frame by frame. The constructor
 * loads both teams and creates the effect pool before it sets up the controller, whose listener
 * then records goals, rendered ticks and the result of the half in the public members. Stepping
 * goes through the stage that the caller owns, and a match found waiting is kicked off on the way.
 */
#include "tests/match/demo_half/demo_half.h"

#include <algorithm>

#include "characters/character_builder.h"

namespace qf {
namespace {

constexpr float LONGEST_HALF_SECONDS = 120;

// The format call puts the stadium number in place of {0} and turns each doubled brace into a
// single one, so stadium 2 gives lights/light_2 and stadiums/2.
constexpr const char* SCENE = R"(
children:
  - {{use: lights/light_{0}}}
  - {{use: stadiums/{0}}}
  - {{use: Prefabs/Match/Cameras}}
  - {{use: Prefabs/Match/Pitch, MatchController: {{autoCamera: AutoCamera}}}}
)";

}  // namespace

DemoHalf::DemoHalf(GameStage& stage, const Options& options)
    : root(stage.Build(fmt::format(SCENE, options.stadium))),
      controller(root->GetComponentInChildren<MatchController>()),
      stage(stage) {
    TeamBuildData myTeam = DemoSimulationConst::TEAM1;
    // myTeam is a copy, so the items stay out of the TEAM1 constant that other halves start from.
    for (const int item : options.items) {
        myTeam.Items.push_back({.Slot = static_cast<uint32_t>(item), .RawItemId = item});
    }
    BuildTeam(myTeam, mine);
    BuildTeam(DemoSimulationConst::TEAM2, theirs);

    // The pool has to exist before CreateListener runs, because the listener binds a pointer to
    // it.
    effects.emplace(PlayerActionEffectPool::Param{
        .effectPool = {{PlayerActionEffect::TACKLE, {}}, {PlayerActionEffect::HIT, {}}},
        .onLoadEffect =
            [this, &loader = stage.game.resourceLoader](PlayerActionEffect effect, OnTemplate loaded) {
                loader.LoadPlayerActionEffect(effect, this, std::move(loaded));
            },
    });
    controller->Setup({
        .Database = &stage.game.database,
        .Half = options.half,
        .Tick = options.tick,
        .Seed = options.seed,
        .MyTeam = myTeam,
        .Opponent = DemoSimulationConst::TEAM2,
        .MyPlayers = mine,
        .OppPlayers = theirs,
        .SoccerField = root->GetComponentInChildren<SoccerField>(),
        .Listener = CreateListener(),
    });
}

DemoHalf::~DemoHalf() {
    // The ball is reached through the controller, which was found under root, so this has to come
    // before root goes.
    controller->GetBall()->DestroyNow();
    root->DestroyNow();
}

void DemoHalf::BuildTeam(const TeamBuildData& team, TeamModels& models) {
    const ResourceLoader& loader = stage.game.resourceLoader;
    const Handle<CharacterBuilder> builder = CharacterBuilder::New(loader);
    builder->GetNode().SetParent(root);
    const auto loadEmoji = [this, &loader](PlayerEmoji emoji, OnTemplate loaded) {
        loader.LoadEmoji(static_cast<int>(emoji), this, std::move(loaded));
    };
    for (int index = 0; index < std::ssize(models); ++index) {
        const int shape = team.InGameTeam.players.at(index).appearance.shape;
        const CharacterBuilder::CreateOption option{
            .ModelId = shape, .OutfitId = static_cast<int>(team.InGameTeam.outfit), .Number = index + 1};
        // index and shape are captured by value because the loop may have moved on when a cat
        // arrives. The rest is captured by reference, which holds because the method waits below
        // until no model handle is empty.
        builder->Create(option, this, [&, index, shape](const Handle<Node>& cat) {
            models[index] = Node::Create("Player", root)->AddComponent<PlayerModel>();
            models[index]->Setup({cat, loader.GetCharacterConfig().GetEmojiHeight(shape), loadEmoji});
        });
    }
    stage.StepUntil([&] { return std::ranges::count(models, Handle<PlayerModel>()) == 0; });
}

MatchController::Listener DemoHalf::CreateListener() {
    return {
        .OnScored = [this](uint32_t, uint32_t) { ++goalsShown; },
        .OnHalfEnd = [this](const MatchController::HalfResult& result) { results.push_back(result); },
        .OnCelebrate =
            [this](int team, int, int, const Handle<Node>& cat) {
                lastScorers = team;
                scorer = cat;
            },
        .OnPlayerActionEffect = std::bind_front(&PlayerActionEffectPool::LoadPlayerActionEffect, &*effects),
        .OnItemEffect =
            [this](int id, const OnEffectObject& take) {
                stage.game.resourceLoader.LoadItemEffect(
                    id, this, [take](const Ref<TemplateAsset>& source) { take(Instantiate(source)); });
            },
        .OnUpdateRenderDisplay = [this](const RenderDisplay& display) { ticks.push_back(display); },
    };
}

void DemoHalf::Step() {
    if (controller->GetState() == MatchController::GameState::WAITING) {
        // A goal by team 0 passes 1 here and a goal by team 1 passes 0, so it names the side that
        // conceded.
        controller->PrepareStart(1 - lastScorers);
        controller->StartGame();
    }
    stage.Step();
}

void DemoHalf::PlayToEnd() {
    PlayUntil(Qen::Const::MAX_HALF_TIME);
}

void DemoHalf::PlayUntil(uint32_t tick) {
    // The tick is checked before each frame, so a tick already reached runs none. Seconds are
    // added up per frame rather than read from a real clock, so a slow machine does not use up the
    // limit.
    for (float seconds = 0; controller->GetTick() < tick; seconds += Stage::FRAME_SECONDS) {
        if (seconds > LONGEST_HALF_SECONDS) {
            Fail("The half stands still at tick {}", controller->GetTick());
        }
        Step();
    }
}

}  // namespace qf

/*
 * Builds the match scene from a prepared state and connects the match controller to what the
 * player sees and hears. LoadScene hands over the state, and OnRecvState moves its models, sounds,
 * effects and interface into this scene, sets up the match and begins it. From then on the
 * controller reports back through the listener made in NewListener, which passes goals, time,
 * frames and effects to the score, the cameras, the sounds and the highlight store. The order in
 * OnRecvState matters, because later steps use what earlier ones have adopted or created.
 */
#include "match/scene/scene_simulation.h"

#include "characters/character_builder.h"
#include "core/loading/main_canvas.h"
#include "core/loading/scene_fade.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/text.h"
#include "engine/scene/world.h"
#include "match/cameras/camera_switch.h"
#include "match/hud/item_display.h"
#include "match/hud/scoreline.h"
#include "match/pitch/player_action_effect_pool.h"
#include "match/pitch/player_model.h"
#include "match/pitch/soccer_field.h"
#include "match/scene/banner.h"
#include "services/device/keep_screen_on.h"
#include "ui/kit/transitions/background_manager.h"
#include "ui/kit/transitions/show_hide_ui.h"
#include "ui/kit/transitions/ui_transition.h"
#include "ui/sound/bgm_player.h"
#include "ui/sound/sound_cache.h"

namespace qf {

QF_COMPONENT(SceneSimulation);

SceneSimulation::SceneSimulation() = default;
SceneSimulation::~SceneSimulation() = default;

void SceneSimulation::LoadScene(SceneSimulationState::StateParam param) {
    // Additive loading leaves the scenes that are already open in place.
    SceneLoader::LoadScene(SIMULATION_SCENE, std::make_shared<SceneSimulationState>(std::move(param)),
                           LoadSceneMode::Additive);
}

void SceneSimulation::Describe(Fields& fields) {
    fields("matchController", matchController);
    fields("scoreline", scoreline);
    fields("cameraSwitch", cameraSwitch);
    fields("itemDisplay", itemDisplay);
    fields("kickoffFade", kickoffFade);
    fields("kickoffCountdown", kickoffCountdown);
    fields("manageTeamButton", manageTeamButton);
    fields("settingButton", settingButton);
    fields("speedButton", speedButton);
    fields("speedText", speedText);
    fields("hudCanvas", hudCanvas);
    fields("kickoffFadeCanvas", kickoffFadeCanvas);
    fields("effectPool", effectPool);
}

void SceneSimulation::OnCreated() {
    sceneFadeUp = Utility::NewSceneFadeUp();
    countdown = GetNode().AddComponent<CountdownTimer<CountdownKey>>();
    keepScreenOn = KeepScreenOnHelper::KeepScreenOn();
}

void SceneSimulation::OnRecvState(std::shared_ptr<SceneSimulationState> received) {
    // Comes first, because nearly every step below reads `state`.
    state = std::move(received);
    CallIfSet(state->OnInit);
    ListenToServer();
    AdoptWorld();
    AdoptInterface();
    // Destroyed only after both adoptions, so that it cannot take along anything they have moved
    // out of it.
    state->TransmissionObject->Destroy();

    // The clock and the score start from the state and not from zero, since a second half goes on
    // from the first.
    OnUpdateTime({state->Half, state->Tick});
    scoreline->SetTeamName(state->NameTeam1, state->NameTeam2);
    scoreline->UpdateScoreText(state->ScoreTeam1, state->ScoreTeam2);
    // Comes after the names, clock and score are set, because the texts are prepared as they
    // stand.
    PrepareGlyphs();
    // Needs AdoptWorld to have run: the listener made here binds to the effect pool that it
    // creates.
    SetupMatch();
    SetupControls();
    ShowHUD(false);
    Begin();
}

void SceneSimulation::AdoptWorld() {
    Scene& scene = *GetNode().GetScene();
    scene.Adopt(state->CharacterBuilder->GetNode());
    scene.Adopt(*state->StadiumObject);
    // The stadium must stand at the origin, because MapPositionToDisplay scales the engine's
    // positions but adds no offset.
    state->StadiumObject->SetPosition(Vec3(0));
    for (const auto& team : {state->MyTeamModel, state->OppTeamModel}) {
        for (const Handle<PlayerModel>& player : team) {
            scene.Adopt(player->GetNode());
        }
    }
    for (const auto& [sound, source] : state->AudioPool) {
        scene.Adopt(source->GetNode());
    }
    for (const auto& [kind, effects] : state->PlayerEffectPool) {
        for (const Handle<Node>& effect : effects) {
            // Gathers the ready-made effects under one node of this scene, before the pool takes
            // over the same handles.
            effect->SetParent(effectPool);
        }
    }
    playerActionEffectPool = std::make_unique<PlayerActionEffectPool>(PlayerActionEffectPool::Param{
        .effectPool = state->PlayerEffectPool,
        .onLoadEffect = [this](PlayerActionEffect effect, OnTemplate loaded) {
            state->ResourceLoader->LoadPlayerActionEffect(effect, this, std::move(loaded));
        }});
}

// From the back to the front. The goal's flash and confetti pass behind the match's own buttons, whose
// figures stay readable through a celebration.
std::vector<Handle<Node>*> SceneSimulation::InterfaceLayers() {
    // Returns pointers to the handles themselves, so that AdoptInterface can replace each one in
    // place.
    return {&state->MyItemNotice, &state->OpponentItemNotice, &state->GoalAnimation,    &hudCanvas,
            &kickoffFadeCanvas,   &state->StartIntro,         &state->HalftimeCountdown};
}

void SceneSimulation::AdoptInterface() {
    // Each handle is overwritten with the one that MoveUIToMainCanvas returns, so code that runs
    // later reaches the moved node. The layers are moved in the order of the list, from back to
    // front.
    for (Handle<Node>* layer : InterfaceLayers()) {
        *layer = Utility::MoveUIToMainCanvas(*layer);
    }
    // The demo background is optional, and its picture is set only when it has a BackgroundManager
    // and the state brings a sprite.
    if (state->DemoBackground) {
        state->DemoBackground = Utility::MoveUIToMainCanvas(state->DemoBackground);
        state->DemoBackground->GetComponent<ShowHideUI>()->Show();
        if (const auto backdrop = state->DemoBackground->GetComponent<BackgroundManager>();
            backdrop && state->DemoBackgroundSprite) {
            const Ref<Sprite>& picture = state->DemoBackgroundSprite;
            backdrop->SetBG(picture, Vec2(picture->texture->Size()), BackgroundManager::Mode::CG);
        }
    }
}

// A glyph is drawn the first time that any text shows it, which costs that frame a good part of its time. So
// the texts of the match's layers, the counts that the clock and the score go through, and the words of the
// windows after the half are drawn now.
void SceneSimulation::PrepareGlyphs() {
    for (Handle<Node>* layer : InterfaceLayers()) {
        // Includes inactive texts, since a layer that is hidden now can appear in the middle of
        // play.
        for (const Handle<Text>& text : (*layer)->GetComponentsInChildren<Text>(Inactive::Include)) {
            text->PrepareGlyphs();
        }
    }
    // The ten digits cover any figure that the clock or the score can reach, so no single count
    // has to be listed.
    std::string later = "0123456789";
    for (const char* key : {"match_half_time", "match_win", "match_draw", "match_lose"}) {
        later += Vusk::Localization::LocalizedString(key).ToString();
    }
    // Regular and bold are prepared separately, so the words are ready in either weight.
    for (const bool bold : {false, true}) {
        Text::PrepareGlyphs(later, bold);
    }
}

void SceneSimulation::SetupMatch() {
    // Designated initialisers must follow the order in which SetupParam declares its fields, so a
    // new field goes in at its declared place. IsDebug is left out and stays false.
    matchController->Setup({.Database = state->Database,
                            .Half = state->Half,
                            .Tick = state->Tick,
                            .Seed = state->Seed,
                            .ScoreTeam1 = state->ScoreTeam1,
                            .ScoreTeam2 = state->ScoreTeam2,
                            .TeamReports = state->TeamReports,
                            .MyTeam = state->MyTeam,
                            .Opponent = state->Opponent,
                            .MyPlayers = state->MyTeamModel,
                            .OppPlayers = state->OppTeamModel,
                            .SoccerField = state->StadiumObject->GetComponentInChildren<SoccerField>(),
                            .Listener = NewListener()});
}

// The controller is of this scene, so none of these can outlive it.
MatchController::Listener SceneSimulation::NewListener() {
    MatchController::Listener listener;
    listener.OnHalfEnd = std::bind_front(&SceneSimulation::OnHalfEnd, this);
    listener.OnUpdateTime = std::bind_front(&SceneSimulation::OnUpdateTime, this);
    listener.OnScored = std::bind_front(&SceneSimulation::OnScored, this);
    listener.OnResetKickoffCamera = std::bind_front(&SceneSimulation::ResetKickoffCamera, this);
    // Each frame enters a queue of at most 250. Saving a highlight takes the whole queue and
    // leaves it empty, so the next highlight holds only frames that came after the previous goal.
    listener.OnUpdateRenderDisplay = std::bind_front(&HighlightManager::AddRenderDisplay, &highlightManager);
    listener.OnSaveHighlight =
        std::bind_front(&HighlightManager::SaveCurrentRenderToHighlight, &highlightManager);
    // Binds the pool's raw pointer, so the pool must exist before this line and must not be
    // replaced while the controller can still call.
    listener.OnPlayerActionEffect =
        std::bind_front(&PlayerActionEffectPool::LoadPlayerActionEffect, playerActionEffectPool.get());
    listener.OnCelebrate = [this](int celebrateTeam, int, int, const Handle<Node>& scorer) {
        OnCelebrate(celebrateTeam, scorer);
    };
    listener.OnItemEffect = [this](int effectId, const auto& deliver) {
        // `deliver` is captured by copy, because the reference may be gone by the time the load
        // finishes. Each delivery hands over a new instance of the template.
        state->ResourceLoader->LoadItemEffect(
            effectId, this, [deliver](const Ref<TemplateAsset>& effect) { deliver(Instantiate(effect)); });
    };
    listener.OnUpdateCameraTarget = [this](const Handle<Node>& ball, const Handle<Node>& holder) {
        // Follows the cat that has the ball, and the ball itself while nobody holds it.
        cameraSwitch->SetCameraTarget(holder ? holder : ball);
    };
    listener.OnBallHitGround = [this] { PlaySfx(Sfx::BallFall); };
    listener.OnPlayerWithBall = [this](bool isHeld) {
        // The loop may be missing, in which case holding the ball makes no sound.
        if (const Handle<AudioSource> loop = BallWalkLoop()) {
            isHeld ? loop->Play() : loop->Stop();
        }
    };
    listener.OnPlayerUpdateRenderData = [this](const auto& step) {
        // isKnock is also true for a sleeping or dizzy cat, since the builder sets it for any
        // state but NORMAL.
        PlayActionSfx(step.action, step.isKnock);
    };
    return listener;
}

void SceneSimulation::Begin() {
    // In Normal mode the first half waits for the intro to end, and a later half starts at once.
    // Other modes are not started here and get only the music and the fade.
    if (state->Mode == Mode::Normal && state->Half == 1) {
        Banner::Play(state->StartIntro, Guard([this] { StartGame(); }));
    } else if (state->Mode == Mode::Normal) {
        StartGame();
    }
    SoundCache::GetSound(
        SIMULATION_MUSIC, this, [](Ref<AudioClip> music) { BGMPlayerHelper::PlayBGM(std::move(music)); },
        SoundCache::EFFECT_TIMEOUT);
    // Runs last in every mode, when the world and the interface are in place, so the fade does not
    // uncover a scene that is still being put together.
    sceneFadeUp->StartFade();
}

}  // namespace qf

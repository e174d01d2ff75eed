/*
 * One half's parameters ride through loading on a persistent node, and the cats, effects, banners
 * and sound sources that the match needs are hung under it. `LoadSimulationScene` creates that
 * node and gives the loading screen a task, which runs `Load`, and a callback, which runs
 * `OpenScene`. The character builder is initialized first; the other loads then run side by side,
 * counted on one `ParallelLoader`. A template whose bundle is unavailable counts as answered but
 * is queued, so the wait ends either in a retry of the queue or in the intro's setup and the
 * signal to the screen.
 */
#include "match/scene/simulation_loading.h"

#include "characters/character_builder.h"
#include "characters/config/character_config.h"
#include "core/loading/parallel_loader.h"
#include "core/state/loads.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "match/pitch/item_effect_collection.h"
#include "match/pitch/player_model.h"
#include "match/scene/scene_simulation.h"
#include "match/widgets/start_game_intro.h"
#include "ui/game/dialog_builder.h"
#include "ui/game/scene_loading.h"
#include "ui/kit/transitions/show_hide_ui.h"
#include "ui/sound/sound_cache.h"

namespace qf {
namespace {

// Out of sight until the match puts them in place
const Vec3 STADIUM_PARKING(1000);
const Vec3 PLAYER_PARKING(10000);

// Copies made of each action effect: the two kinds loaded below give 14 spare nodes.
constexpr int EFFECTS_OF_A_KIND = 7;

/// Sits on the transmission object, so that every load ends with it. A template whose bundle cannot be
/// downloaded holds the match back: the player is asked to try again, and only those loads run again, so
/// the match the server has started waits on this screen.
class MatchPreloader : public Component {
public:
    // Must run before `Load`, which uses the builder created here. `param` is stored first because
    // the builder takes its resource loader from it.
    void Setup(SimulationParam half, SceneSimulationState::LoadConfig badges) {
        param = std::move(half);
        loadConfig = std::move(badges);
        param.TransmissionObject = GetNode();
        param.CharacterBuilder = CharacterBuilder::New(*param.ResourceLoader);
        Carry(param.CharacterBuilder->GetNode());
    }

    void Load(Action onLoaded) {
        whenLoaded = std::move(onLoaded);
        // Nothing else is issued until the builder is ready, since `LoadTeam` asks it for cats
        // straight away.
        param.CharacterBuilder->Initialize(Guard([this] {
            LoadTeam(param.MyTeam.InGameTeam, 0, param.MyTeamModel);
            LoadTeam(param.Opponent.InGameTeam, 1, param.OppTeamModel);
            LoadEffects();
            LoadEmojis();
            LoadItemEffects();
            LoadSounds();
            LoadStadium();
            LoadLights();
            LoadBanners();
            LoadIntro();
            if (param.Mode == SimulationMode::Demo) {
                LoadDemoBackground();
            }
            // Comes after the loads above have taken their callbacks from `loads`, so that the
            // wait covers them all.
            WaitForAll();
        }));
    }

    /// The lights' bundle is in by now; should it fail all the same, the match opens without them.
    void OpenScene() {
        // Ignores the scene it is given, so the failure path can pass an empty handle and still
        // open the match in the same way.
        const auto open = [this](Handle<Scene>) { SceneSimulation::LoadScene(param); };
        param.ResourceLoader->LoadStadiumLight(param.Stadium, this, open, Guard([open] { open({}); }));
    }

private:
    /// Starts a load, handing it what it keeps and what it runs while its bundle is unavailable.
    template <class T>
    using Issue = std::function<void(OnLoaded<T>, Action)>;

    /// Counts the load on `loads`; one whose bundle is unavailable counts too, and waits to be tried again.
    template <class T>
    void Fetch(Issue<T> issue, OnLoaded<T> keep) {
        // Taken before the load is issued, so the load is already counted if its answer comes at
        // once.
        const Action done = loads.NewCallbackEmpty();
        // The asset is kept before `done` runs: `done` may be the last one awaited, and what
        // follows the wait reads the kept assets.
        const auto loaded = [keep, done](const Ref<T>& asset) {
            keep(asset);
            done();
        };
        // Queued before `done` for the same reason, as the end of the wait looks at `postponed`.
        // With three loads and one unavailable, all three count as answered, one entry is queued,
        // and only that one is issued again. `issue` and `keep` are copied so that they can be
        // used for each new attempt.
        const auto postpone = [this, issue, keep, done] {
            postponed.emplace_back([this, issue, keep] { Fetch<T>(issue, keep); });
            done();
        };
        issue(loaded, postpone);
    }

    void WaitForAll() {
        loads.Wait(Guard([this] {
            if (!postponed.empty()) {
                OfferRetry();
                // `whenLoaded` stays uncalled here, so the loading task remains open until a later
                // round leaves nothing postponed.
                return;
            }
            SetupIntro();
            CallIfSet(whenLoaded);
        }));
    }

    // The close button is hidden, which leaves confirming, and so `Retry`, as the way on that this
    // dialog offers.
    void OfferRetry() {
        param.DialogBuilder->CreateTextCustomDialog({.Title = "failed-request-entrypoint",
                                                     .Content = "cant-assign-entrypoint",
                                                     .Confirm = "error_try_again",
                                                     .HideClose = true,
                                                     .OnConfirm = Guard([this] { Retry(); })});
    }

    void Retry() {
        // The old counter has finished its round. It must be replaced before the loop, because
        // each repeated load takes its callback from `loads`.
        loads = ParallelLoader();
        // The queue is emptied before it is walked. A load that fails again appends to
        // `postponed`, which would otherwise change the list under the loop; this way the queue
        // ends up holding only the new failures.
        for (const Action& fetch : std::exchange(postponed, {})) {
            fetch();
        }
        WaitForAll();
    }

    // Hangs a node that was created elsewhere under the transmission object without moving it in
    // the world, so that it goes along to the match.
    Handle<Node> Carry(const Handle<Node>& node) const {
        node->SetParent(GetNode(), Keep::World);
        return node;
    }

    // `side` is 0 for the player's team and 1 for the opponent's. The team must have at least
    // `MAX_PLAYER` players, as `at` throws otherwise. Entry 0 wears shirt number 1.
    void LoadTeam(const wire::InGameTeam& team, int side, SimulationParam::TeamModels& models) {
        for (int index = 0; index < Qen::Const::MAX_PLAYER; ++index) {
            const wire::CatAppearance look = team.players.at(index).appearance;
            const CharacterBuilder::CreateOption option{.ModelId = look.shape,
                                                        .FaceId = look.face,
                                                        .SkinId = look.texture,
                                                        .OutfitId = static_cast<int>(team.outfit),
                                                        .Number = index + 1};
            // Runs after this method has returned, so `models` has to refer to a member of `param`
            // and not to a local array. The other values are copied for each cat.
            const auto assign = [=, this, &models](const Handle<Node>& cat) {
                AssignPlayerModel(cat, models, side, index,
                                  param.ResourceLoader->GetCharacterConfig().GetEmojiHeight(look.shape));
            };
            param.CharacterBuilder->Create(option, this, loads.NewCallbackProxy(assign));
        }
    }

    /// Wraps a built cat in the player object "Cat0{position}({team})", parked out of sight and facing the
    /// opponent's goal, and keeps it as entry `index` of `models`.
    void AssignPlayerModel(const Handle<Node>& cat, SimulationParam::TeamModels& models, int team, int index,
                           float emojiHeight) const {
        // Entry 0 of team 1 becomes "Cat01(1)".
        const Handle<Node> player = Node::Create(fmt::format("Cat0{}({})", index + 1, team), GetNode());
        player->SetPosition(PLAYER_PARKING);
        // The target is one axis step away from the cat's own position, so only the direction
        // counts and not where the cat stands.
        cat->LookAt(cat->Position() + (team == 0 ? -FORWARD_AXIS : FORWARD_AXIS));

        const Handle<ResourceLoader> loader = param.ResourceLoader;
        const auto model = player->AddComponent<PlayerModel>();
        // The emoji callback holds its own handles to the loader and the model, so it does not
        // need this preloader when the match asks for a bubble.
        model->Setup({.Cat = cat,
                      .EmojiHeight = emojiHeight,
                      .OnLoadEmoji = [loader, model](PlayerEmoji emoji, OnTemplate loaded) {
                          loader->LoadEmoji(static_cast<int>(emoji), model, std::move(loaded));
                      }});
        models.at(index) = model;
    }

    // Each kind is loaded once as a template and then copied into its pool, parked where the
    // players wait.
    void LoadEffects() {
        for (const PlayerActionEffect kind : {PlayerActionEffect::TACKLE, PlayerActionEffect::HIT}) {
            const auto fillPool = [this, kind](const Ref<TemplateAsset>& effect) {
                for (int copy = 0; copy < EFFECTS_OF_A_KIND; ++copy) {
                    const Handle<Node> spare = Instantiate(effect, GetNode());
                    spare->SetPosition(PLAYER_PARKING);
                    param.PlayerEffectPool[kind].push_back(spare);
                }
            };
            Fetch<TemplateAsset>(
                [this, kind](OnTemplate keep, Action unavailable) {
                    param.ResourceLoader->LoadPlayerActionEffect(kind, this, std::move(keep),
                                                                 std::move(unavailable));
                },
                fillPool);
        }
    }

    // Walks the enum by number, so the emojis from `TIRED` to `LOVE` must have consecutive values,
    // and one added outside that range is not preloaded. `param.Emojis` fills in the order of
    // arrival, so a place in it does not tell which emoji it holds.
    void LoadEmojis() {
        for (int emoji = static_cast<int>(PlayerEmoji::TIRED); emoji <= static_cast<int>(PlayerEmoji::LOVE);
             ++emoji) {
            Fetch<TemplateAsset>(
                [this, emoji](OnTemplate keep, Action unavailable) {
                    param.ResourceLoader->LoadEmoji(emoji, this, std::move(keep), std::move(unavailable));
                },
                [this](const Ref<TemplateAsset>& bubble) { param.Emojis.push_back(bubble); });
        }
    }

    // Like the emojis, the effects are stored in the order in which they arrive, not in the order
    // of their ids.
    void LoadItemEffects() {
        for (const int effect : ItemEffectCollection::EffectIds()) {
            Fetch<TemplateAsset>(
                [this, effect](OnTemplate keep, Action unavailable) {
                    param.ResourceLoader->LoadItemEffect(effect, this, std::move(keep),
                                                         std::move(unavailable));
                },
                [this](const Ref<TemplateAsset>& loaded) { param.ItemEffects.push_back(loaded); });
        }
    }

    void LoadSounds() {
        for (const SimulationParam::Sfx sound : param.SfxLoops) {
            // The source comes from a request to play a loop, so it is stopped here and kept in
            // the pool under its sound.
            const auto keep = [this, sound](Handle<AudioSource> source) {
                source->Stop();
                Carry(source->GetNode());
                param.AudioPool[sound] = source;
            };
            // `OnPlaySfx` is called unchecked and must be set whenever `SfxLoops` has an entry,
            // which it does by default.
            param.OnPlaySfx(sound, true, loads.NewCallbackProxy(Guard(keep)));
        }
        // The clip is not kept; the callback is there to make the loading wait for the music.
        SoundCache::GetSound(SceneSimulation::SIMULATION_MUSIC, this,
                             loads.NewCallbackProxy([](Ref<AudioClip>) {}));
    }

    /// The lights open with the match's scene, after this screen has gone: their bundle is downloaded now.
    void LoadLights() {
        // Does by hand what `Fetch` does, as there is no asset to keep. An unavailable bundle
        // queues this whole method, which takes a fresh callback when it runs again.
        const Action done = loads.NewCallbackEmpty();
        const auto postpone = [this, done] {
            postponed.emplace_back([this] { LoadLights(); });
            done();
        };
        param.ResourceLoader->FetchStadiumLight(param.Stadium, this, done, postpone);
    }

    void LoadStadium() {
        const auto park = [this](const Ref<TemplateAsset>& stadium) {
            param.StadiumObject = Instantiate(stadium, GetNode());
            // Gives the node the same name whichever stadium the id picks.
            param.StadiumObject->name = "Stadium";
            param.StadiumObject->SetPosition(STADIUM_PARKING);
        };
        Fetch<TemplateAsset>(
            [this](OnTemplate keep, Action unavailable) {
                param.ResourceLoader->LoadStadium(param.Stadium, this, std::move(keep),
                                                  std::move(unavailable));
            },
            park);
    }

    // `banner` is filled later, possibly after several retries, so it must be a member of `param`.
    // `name` is copied into the request for the same reason.
    void LoadBanner(const std::string& name, Handle<Node>& banner) {
        Fetch<TemplateAsset>(
            [this, name](OnTemplate keep, Action unavailable) {
                param.ResourceLoader->LoadAnimationSimulation(name, this, std::move(keep),
                                                              std::move(unavailable));
            },
            [this, &banner](const Ref<TemplateAsset>& animation) {
                banner = Instantiate(animation, GetNode());
            });
    }

    void LoadBanners() {
        LoadBanner(SceneSimulation::GOAL_TIMELINE_PATH, param.GoalAnimation);
        LoadBanner(SceneSimulation::HALFTIME_TIMELINE_PATH, param.HalftimeCountdown);
        LoadBanner(SceneSimulation::PLAYER_USE_ITEM_PATH, param.MyItemNotice);
        LoadBanner(SceneSimulation::OPPONENT_USE_ITEM_PATH, param.OpponentItemNotice);
    }

    void LoadIntro() {
        // A team without a badge keeps the picture it came with. The inner callback refers to
        // `team` after this method has ended, which works because both teams passed below are
        // members of `param`.
        const auto loadBadge = [&](const std::optional<wire::UserBadge>& badge, TeamBuildData& team) {
            if (badge) {
                Utility::LoadBadge(*badge, this,
                                   loads.NewCallbackProxy([&team](Ref<Sprite> art) { team.Badge = art; }));
            }
        };
        loadBadge(loadConfig.TeamBadge1, param.MyTeam);
        loadBadge(loadConfig.TeamBadge2, param.Opponent);
        LoadBanner(SceneSimulation::START_TIMELINE_PATH, param.StartIntro);
    }

    /// Once the badges and the intro's banner are all in.
    void SetupIntro() {
        // Runs only when nothing is postponed, so the banner has been instantiated. Its root node
        // must carry a `StartGameIntro`.
        param.StartIntro->GetComponent<StartGameIntro>()->Setup({.StageName = param.StageName,
                                                                 .StageDescription = param.StageDescription,
                                                                 .TeamName1 = param.NameTeam1,
                                                                 .TeamName2 = param.NameTeam2,
                                                                 .TeamBadge1 = param.MyTeam.Badge,
                                                                 .TeamBadge2 = param.Opponent.Badge});
    }

    // The background node and its picture are two separate loads that may finish in either order.
    // They are not joined here: `param` takes both to the match, with the node already hidden.
    void LoadDemoBackground() {
        const auto keepHidden = [this](const Handle<Node>& background) {
            param.DemoBackground = background;
            background->GetComponent<ShowHideUI>()->Hide();
        };
        const auto keepPicture = [this](Ref<Sprite> picture) {
            param.DemoBackgroundSprite = std::move(picture);
        };
        // The parent is given and the move to the main canvas turned off, so the background stays
        // under the transmission object.
        param.ResourceLoader->LoadAndNewUI("Templates/Background", this, loads.NewCallbackProxy(keepHidden),
                                           {.parent = GetNode(), .ignoreMoveToMainCanvas = true});
        Fetch<Sprite>(
            [this](OnSprite keep, Action unavailable) {
                param.ResourceLoader->LoadNovelBG("match_demo", this, std::move(keep),
                                                  std::move(unavailable));
            },
            keepPicture);
    }

    // Callbacks write into this in place and some hold references to its members, so it must not
    // be replaced while loads are running.
    SimulationParam param;
    SceneSimulationState::LoadConfig loadConfig;
    // Counts one round of loads; `Retry` starts a new one.
    ParallelLoader loads;
    /// Each runs one load again.
    std::vector<Action> postponed;
    // The loading screen's signal that its task is finished.
    Action whenLoaded;
};

}  // namespace

void SceneHelper::LoadSimulationScene(SceneSimulationState::StateParam param,
                                      SceneSimulationState::LoadConfig loadConfig) {
    const Handle<Node> transmission = Node::Create("Transmission");
    // The node has to outlast the changes of scene that follow, since it holds everything loaded
    // for the half.
    transmission->MakePersistent();
    const auto preloader = transmission->AddComponent<MatchPreloader>();
    // Done before the loading screen opens, because both hooks given to it rely on the stored
    // parameters.
    preloader->Setup(std::move(param), std::move(loadConfig));

    const LoadingTaskDelegate task = [preloader](Handle<Component>, Action done) {
        preloader->Load(std::move(done));
    };
    SceneLoading::LoadScene(
        {.Callback = [preloader] { preloader->OpenScene(); }, .FadeUp = true, .FadeDown = true},
        std::vector{task});
}

}  // namespace qf

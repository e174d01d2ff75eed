// The lobby's gacha: the window of open gachas, the draw, its animation and the result window.
#include <memory>
#include <optional>

#include "characters/character_animation.h"
#include "core/loading/resource_loader.h"
#include "core/state/game_state.h"
#include "core/state/services.h"
#include "core/state/window_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "lobby/scene_lobby.h"
#include "net/client/delegate_receiver.h"
#include "net/client/network_helper.h"
#include "shop/checks/currency_check.h"
#include "shop/gacha/gacha_result.h"
#include "ui/game/cut_scene.h"

namespace qf {
namespace {

constexpr auto TUTORIAL_GACHA_ID = "tutorial";
constexpr int TEN_DRAWS = 10;
/// The smallest level of the draw animation.
constexpr uint32_t FIRST_ANIMATION = 2;

// The returned loader asks for the icon only when it is called, with the currency captured by
// value. It handles just silver and gold; for another currency the callback is never called, so a
// caller must not wait for it.
std::function<void(SpriteCallback)> CurrencyIconLoader(CurrencyType type) {
    return [type](SpriteCallback callback) {
        if (type == CurrencyType::Silver || type == CurrencyType::Gold) {
            Utility::CurrentResourceLoader().LoadCurrency(type, Owner::Forever(), std::move(callback));
        }
    };
}

std::vector<UIGacha::GachaCost> CostsOf(const Database::GachaEntry& entry) {
    std::vector<UIGacha::GachaCost> costs;
    for (const Database::GachaCost& cost : entry.Costs) {
        costs.push_back({.Cost = {cost.Cost.CurrencyType, cost.Cost.Cost},
                         .Roll = cost.Roll,
                         .OnLoadCurrency = CurrencyIconLoader(cost.Cost.CurrencyType)});
    }
    return costs;
}

// The price for CanRollTenTimes is picked out by its roll count: of costs for 1 and 10 draws the
// second is kept, and among several costs for ten the last one wins. With none, tenDraws stays
// empty and the answer is no.
UIGacha::GachaImage ImageOf(const Database::GachaEntry& entry, uint64_t remain) {
    std::optional<Database::CostData> tenDraws;
    for (const Database::GachaCost& cost : entry.Costs) {
        if (cost.Roll == TEN_DRAWS) {
            tenDraws = cost.Cost;
        }
    }
    return {.Id = entry.Id,
            .TimeRemaining = remain,
            .Costs = CostsOf(entry),
            .LoadImage =
                [image = entry.Image()](std::function<void(Handle<Node>)> callback) {
                    // A picture that cannot be downloaded leaves its page empty.
                    Utility::CurrentResourceLoader().LoadGachaImage(
                        LocalizedTextCenter::GetText(image), Owner::Forever(),
                        [callback](const Ref<TemplateAsset>& art) { callback(Instantiate(art)); },
                        [callback] { callback({}); });
                },
            .CanRollTenTimes =
                [tenDraws] {
                    // The balance is read at the call, not when the page is built, so the answer
                    // follows what the player wins or spends while the window is open.
                    return tenDraws && Utility::CurrentUserData().IsEnoughCurrency(tenDraws->CurrencyType,
                                                                                   tenDraws->Cost);
                }};
}

}  // namespace

// Besides the first opening, this is the way back from the result window and the reload action of
// both windows, so the entries and their remaining times are read afresh each time.
void SceneLobby::CreateGachaView(int defaultIdx) {
    WindowController::CreateUI<UIGacha>(
        UIGachaPath, this,
        [this, defaultIdx](const Handle<UIGacha>& window) {
            // The open window and the header are set before the handle is tested, so they change
            // even when no window came.
            state->openUI = OpenedUI::GACHA;
            header->ShowCurrency({CurrencyType::Silver, CurrencyType::Gold});
            header->SetHeaderTitle(UIHeader::HeaderPage::Both, "gacha");
            if (!window) {
                return;
            }
            GameState& game = Utility::CurrentGameState();
            const bool isTutorial = game.IsActiveFeature(ActiveFeature::TUTORIAL_GACHA);
            UIGacha::Param param{.resourceLoader = &Utility::CurrentResourceLoader(),
                                 .gameState = &game,
                                 .defaultIdx = defaultIdx};
            for (const auto& [id, entry] : Utility::CurrentDatabase().GetGachaEntry()) {
                const std::optional<wire::GachaActive> active = game.GetGachaActiveFromId(id);
                // The first test passes an entry when "is the tutorial gacha" and "the tutorial is
                // running" agree: during the tutorial just that one entry, otherwise all the
                // others. An entry without an active record is skipped too, since its remaining
                // time comes from that record.
                if ((id == TUTORIAL_GACHA_ID) != isTutorial || !active) {
                    continue;
                }
                param.GachaRate[id] = entry.Rate;
                param.GachaImages.push_back(ImageOf(entry, active->remain));
            }
            // The handler lives as long as the window, not the lobby: OnDestroy below captures the
            // subscription and removes it. The result window adds and removes one of its own in
            // the same way.
            const Subscription results = Services().Receiver->OnGachaResult.Add(
                this, [this](const auto& drawn) { OnGachaResult(drawn); });
            param.OnOpenGacha = [this](const std::string& id, uint32_t index, UIGacha::CostData cost,
                                       const Handle<BlockingButton>& button) {
                // The id must be stored before OpenGacha, which sends this member and takes no id
                // as an argument. It stays set afterwards, because the result window draws again
                // from the same gacha.
                currentOpenGachaId = id;
                OpenGacha(index, cost.CurrencyType, cost.Cost, button);
            };
            param.OnDestroy = Guard([results] { Services().Receiver->OnGachaResult.Remove(results); });
            param.OnReloadGacha = Guard([this] { CreateGachaView(0); });
            window->Setup(std::move(param));
            UserData& user = Utility::CurrentUserData();
            for (const CurrencyType type : {CurrencyType::Silver, CurrencyType::Gold}) {
                // Ten draws may cost either currency, so a change in either balance makes the
                // window update its tabs.
                user.SubscribeCurrency(type, window, [window](uint32_t) { window->UpdateGachaTabList(); });
            }
            gachaWindow = window;
        },
        Guard([this] { CreateMainMenu(); }));
}

void SceneLobby::GotoGachaView() {
    if (const Handle<SceneLobby> lobby = World::Current().FindComponent<SceneLobby>()) {
        lobby->CreateGachaView(0);
    }
}

// Nothing is sent here directly: the request leaves from the callback given to the currency check,
// and the draw comes back through OnGachaResult. The index is the cost option chosen in the
// window.
void SceneLobby::OpenGacha(uint32_t index, CurrencyType type, int cost,
                           const Handle<BlockingButton>& button) {
    // The button belongs to a window that may have closed by the time this runs, hence the test of
    // the handle.
    const auto giveBack = [button] {
        if (button) {
            button->SetInteractableButtons(true);
        }
    };
    Utility::CheckCurrencyExchange(
        type, cost, [this, index] { NetworkHelper::SendGachaOpen(currentOpenGachaId, index); }, giveBack);
    // The draw can also stop after it was sent, when the server reports a full inventory.
    // OnFullInventoryDialog then runs this action as its dialog closes. There is one such slot for
    // the lobby, so a later draw or an equipment fusion replaces it.
    onCloseFullInvDialog = giveBack;
}

// The whole batch gets one animation, that of its highest effect: effects 1, 4 and 2 play level 4.
// Effects of 0 and 1, or an empty list, fall back to FIRST_ANIMATION, which is 2.
void SceneLobby::OnGachaResult(const std::vector<wire::GachaResultData>& results) {
    if (gachaWindow) {
        // Closing the result window reopens this tab. On a repeat draw with no gacha window left,
        // the value from before is kept.
        lastGachaTab = gachaWindow->CurrentIndex();
    }
    uint32_t best = 0;
    for (const wire::GachaResultData& draw : results) {
        best = std::max(best, draw.effect);
    }
    PlayGachaAnimation(Guard([this, results] { CreateGachaResult(results); }),
                       std::max(best, FIRST_ANIMATION));
}

void SceneLobby::CreateGachaResult(const std::vector<wire::GachaResultData>& results) {
    WindowController::CreateUI<UIGachaResult>(
        UIGachaResultPath, this,
        [this, results](const Handle<UIGachaResult>& window) {
            header->SetHeaderTitle(UIHeader::HeaderPage::Both, "result");
            if (!window) {
                return;
            }
            const Database& database = Utility::CurrentDatabase();
            // The costs stay empty during the tutorial and for an id the database does not hold,
            // so the result window then gets no price for another draw. GetGacha is asked only
            // after the id was found.
            std::vector<UIGacha::GachaCost> costs;
            if (!Utility::CurrentGameState().IsActiveFeature(ActiveFeature::TUTORIAL_GACHA) &&
                database.GetGachaEntry().Contains(currentOpenGachaId)) {
                costs = CostsOf(database.GetGacha(currentOpenGachaId));
            }
            const Subscription again = Services().Receiver->OnGachaResult.Add(
                this, [this](const auto& drawn) { OnGachaResult(drawn); });
            window->Setup({
                .Database = &database,
                .Costs = std::move(costs),
                .ResultList = results,
                .OnOpenAgain =
                    [this](uint32_t index, UIGacha::CostData cost, const Handle<BlockingButton>& button) {
                        // No id is set here: the draw repeats the gacha stored when the first one
                        // was opened.
                        OpenGacha(index, cost.CurrencyType, cost.Cost, button);
                    },
                .OnDestroy = Guard([again] { Services().Receiver->OnGachaResult.Remove(again); }),
                .OnReloadGacha = Guard([this] { CreateGachaView(0); }),
                .gameState = &Utility::CurrentGameState(),
                .activeWindow = Guard([this](bool flag) { ShowWindow(flag); }),
                .createGachaCatModel = Guard([this](const CharacterBuilder::CreateOption& option,
                                                    std::function<void(Handle<Node>)> callback) {
                    CreateCatModelForGacha(option, std::move(callback));
                }),
            });
        },
        Guard([this] { CreateGachaView(lastGachaTab); }));
}

// The start and end callbacks share one optional through a shared pointer, since both run after
// this method has returned. The level becomes part of the cut-scene's name, 3 giving "GachaAnim3",
// so a new effect level needs a cut-scene of that name.
void SceneLobby::PlayGachaAnimation(Action onFinish, uint32_t gachaIdx) {
    // The music's setting from before the cut-scene; none while the cut-scene has not started.
    const auto musicMute = std::make_shared<std::optional<bool>>();
    PlayCutScene({.name = fmt::format("GachaAnim{}", gachaIdx),
                  .onStart = Guard([this, musicMute](const Handle<Node>&) {
                      ShowWindow(false);
                      UserData& user = Utility::CurrentUserData();
                      *musicMute = user.GetMusicMute();
                      // This has to follow the save above; the other way round, the cut-scene's
                      // own mute would be saved and the music would stay off.
                      user.SetMusicMute(1);
                  }),
                  .onEnd = Guard([this, onFinish, musicMute] {
                      // The next window is asked for while the old ones are still hidden; they are
                      // shown again only after that.
                      CallIfSet(onFinish);
                      // The test is for a saved setting, not for its value: a saved false still
                      // enters and sets 0. The exchange empties the slot, so a second end restores
                      // nothing, and neither does an end without a start.
                      if (const std::optional<bool> muted = std::exchange(*musicMute, std::nullopt)) {
                          ShowWindow(true);
                          Utility::CurrentUserData().SetMusicMute(*muted ? 1 : 0);
                      }
                  })},
                 this);
}

void SceneLobby::CreateCatModelForGacha(const CharacterBuilder::CreateOption& option,
                                        std::function<void(Handle<Node>)> callback) {
    // The builder is set by CreateCatHouse. Before that the request is dropped and the callback
    // does not run.
    if (!characterBuilder) {
        return;
    }
    characterBuilder->Create(option, this, [callback = std::move(callback)](const Handle<Node>& model) {
        if (const Handle<CharacterAnimatorSelector> selector =
                model->GetComponent<CharacterAnimatorSelector>()) {
            selector->SelectAnimator(CharacterAnimatorSelector::Type::NORMAL);
        }
        const Handle<Animator> animator = model->GetComponentInChildren<Animator>();
        if (!animator) {
            return;
        }
        // The standing state is set before the trigger, and the model is handed over last, with
        // its animation already chosen.
        animator->SetBool("IsPlaying", false);
        animator->SetBool("IsStand", true);
        animator->SetTrigger("Happy");
        callback(model);
    });
}

void SceneLobby::CreateCharacterModel(const CharacterBuilder::CreateOption& option,
                                      std::function<void(Handle<Node>)> callback) {
    if (!characterBuilder) {
        return;
    }
    characterBuilder->Create(option, this, [callback = std::move(callback)](const Handle<Node>& model) {
        // The idle is optional: a model without an Animator is still moved to its parent's origin
        // and handed over.
        if (const Handle<Animator> animator = model->GetComponentInChildren<Animator>()) {
            animator->Play("preview_idle_1");
        }
        model->SetLocalPosition({});
        callback(model);
    });
}

bool SceneLobby::IsNotifyOpenGacha() const {
    // After the gacha has been opened the hint stays off, whatever the balances are. Before that
    // one currency is enough: too little silver but enough gold still gives true.
    if (isAlreadyOpenGachaUI) {
        return false;
    }
    const UserData& user = Utility::CurrentUserData();
    const Database& database = Utility::CurrentDatabase();
    return database.IsPlayerCanRollGacha(CurrencyType::Gold, user.GetCurrency(CurrencyType::Gold)) ||
           database.IsPlayerCanRollGacha(CurrencyType::Silver, user.GetCurrency(CurrencyType::Silver));
}

}  // namespace qf

/*
 * Reveals the results of a gacha one slot at a time, with a full cut-in before the slot of a rare
 * cat. Setup prepares the buttons and grid and starts Reveal, which asks for the cat's model and
 * then waits. ShowCutin puts the model on screen, and the player's click ends the wait. The two
 * sides meet in `waiting`, which lets a model in and holds Reveal back, and in `cutin`, which
 * suspends the time limit.
 */
#include "shop/gacha/gacha_result.h"

#include "core/loading/format.h"
#include "core/loading/main_canvas.h"
#include "core/state/game_state.h"
#include "core/state/services.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas_3d/camera_view.h"
#include "lobby/rewards/reward_data.h"
#include "ui/game/rank.h"
#include "ui/game/slot_script.h"
#include "ui/kit/selection/page_selecter.h"

namespace qf {
namespace {

/// The render layer of a rare cat's model.
constexpr int CUTIN_LAYER = 8;
constexpr float SLOT_INTERVAL_SECONDS = 0.2F;
constexpr uint32_t FIRST_RARE_EFFECT = 3;
/// A single draw's slot is shown this much larger than each of ten, so that it does not stand alone in an
/// empty screen.
constexpr float SINGLE_SLOT_SCALE = 1.5F;

}  // namespace

QF_COMPONENT(GachaSsrCutin);
QF_COMPONENT(GachaAnimationSfx);
QF_COMPONENT(UIGachaResult);

void GachaSsrCutin::Describe(Fields& fields) {
    fields("catParent", catParent);
    fields("catName", catName);
    fields("catRank", catRank);
    fields("fxList", fxList);
}

void GachaSsrCutin::Setup(Param newParam) {
    param = std::move(newParam);
    if (param.catModel) {
        param.catModel->SetParent(catParent->Content());
        param.catModel->SetLocalPosition({});
    }
    for (const Handle<Node>& fx : fxList) {
        fx->SetActive(false);
    }
    // Levels start at 3, so level 3 shows the first effect and level 4 the second. The list
    // therefore needs an entry for each level in use: `at` throws for a level beyond it, and also
    // for one below 3, which turns into a huge index.
    fxList.at(static_cast<size_t>(param.fxLevel - 3))->SetActive(true);
    catName->SetNonLocalizedText(param.nameStr);
    catRank->Setup(param.rank, true);
}

void GachaSsrCutin::OnPointerClick(const PointerEvent& /*event*/) {
    // Called before the node is destroyed, because `param` and the handler in it belong to this
    // component.
    CallIfSet(param.onFinish);
    GetNode().Destroy();
}

void GachaAnimationSfx::Describe(Fields& fields) {
    fields("sfx", sfx);
    fields("bgm", bgm);
}

// The mute setting silences the music as well as the sound effect. Either source may be unset.
void GachaAnimationSfx::PlaySfx() const {
    if (Utility::CurrentUserData().GetSoundMute()) {
        return;
    }
    if (sfx) {
        sfx->Play();
    }
    if (bgm) {
        bgm->Play();
    }
}

void GachaAnimationSfx::OnAnimationEvent(std::string_view name) {
    // The name has to match the event in the animation exactly; other events are ignored.
    if (name == "PlaySfx") {
        PlaySfx();
    }
}

void UIGachaResult::Describe(Fields& fields) {
    fields("gachaButtons", gachaButtons);
    fields("ssrCutinTemplate", ssrCutinTemplate);
    fields("rewardParent", rewardParent);
    fields("slotTemplate", slotTemplate);
    fields("slotFx", slotFx);
}

void UIGachaResult::Setup(Param newParam) {
    param = std::move(newParam);
    onDestroy = param.OnDestroy;
    // All buttons are hidden first, since there may be fewer costs than buttons. With one cost and
    // two buttons only the first comes back, and costs beyond the last button are not shown.
    for (const Handle<UIOpenGachaButton>& button : gachaButtons) {
        button->GetNode().SetActive(false);
    }
    for (size_t index = 0; index < param.Costs.size() && index < gachaButtons.size(); ++index) {
        const GachaCost& option = param.Costs[index];
        const Handle<UIOpenGachaButton> button = gachaButtons[index];
        button->GetNode().SetActive(true);
        button->Setup(
            Utility::NumberFormat(option.Cost.Cost),
            [this, index, cost = option.Cost, handle = button->GetButton()] {
                CallIfSet(param.OnOpenAgain, static_cast<uint32_t>(index), cost, handle);
            },
            option.OnLoadCurrency);
    }
    if (const Handle<GridLayout> grid = rewardParent->GetComponent<GridLayout>()) {
        // Keeps the first cell size seen, so that a second Setup does not enlarge an enlarged
        // cell: a width of 200 becomes 300 for a single draw, and 300 again the next time, not
        // 450.
        templateCell = templateCell.value_or(grid->cellSize);
        grid->cellSize = param.ResultList.size() == 1 ? *templateCell * SINGLE_SLOT_SCALE : *templateCell;
    }
    StartRoutine(Reveal());
    if (param.gameState != nullptr) {
        // Registered under `this`, the same key OnDestroyed uses to unsubscribe.
        param.gameState->SubscribeOnReloadGacha(this, [this](const auto&) { OnReloadGacha(); });
    }
}

Routine UIGachaResult::Reveal() {
    for (const wire::GachaResultData& draw : param.ResultList) {
        const std::vector<RewardData> rows =
            Utility::CreateRewardDataFromRewardResult(draw.result, *param.Database);
        // A draw without reward rows gets neither a slot nor a pause.
        if (rows.empty()) {
            continue;
        }
        // Only the first row is shown, even when a result yields several.
        const RewardData reward = rows.front();
        if (reward.Type == RewardType::Cat && (draw.effect == 3 || draw.effect == 4) &&
            param.createGachaCatModel) {
            // Set before the model is requested, because ShowCutin refuses a model while this is
            // false, and the answer might come during the call itself.
            waiting = true;
            const wire::CatAppearance looks = reward.Appearance.value_or(wire::CatAppearance{});
            param.createGachaCatModel(
                {.ModelId = static_cast<int>(looks.shape),
                 .FaceId = static_cast<int>(looks.face),
                 .SkinId = static_cast<int>(looks.texture),
                 .OutfitId = 0,
                 .Number = 0,
                 .HasCollider = false},
                Guard([this, name = reward.Name, rank = reward.Rank, level = static_cast<int>(draw.effect)](
                          Handle<Node> model) { ShowCutin(model, name, rank, level); }));
            const double givenUp = Time::Now() + MODEL_PATIENCE_SECONDS;
            // The limit covers only the wait for the model. Once a cut-in is up, it stays until
            // the player clicks, however long that takes. If no model comes, the loop ends at the
            // limit and the slot appears without a cut-in.
            while (waiting && (cutin || Time::Now() < givenUp)) {
                co_await NextFrame();
            }
            // After a timeout this is still true. Clearing it makes ShowCutin turn away a model
            // that arrives while no cat is being waited for.
            waiting = false;
        }
        const Handle<SlotScript> slot = slotTemplate.Instantiate(rewardParent);
        Utility::SetSlotFromStageRewardList(*slot, reward);
        if (draw.effect >= FIRST_RARE_EFFECT) {
            const Handle<Node> fx = Instantiate(slotFx.Root(), slot->GetNode());
            fx->SetActive(true);
            fx->SetSiblingIndex(0);
            if (const Handle<PageSelecter> pages = fx->GetComponent<PageSelecter>()) {
                // Effect 3 selects page 0, 4 page 1 and 5 page 2; 6 would start again at page 0.
                pages->SetSelectPage(static_cast<int>(draw.effect % 3));
            }
        }
        co_await Seconds(SLOT_INTERVAL_SECONDS);
    }
}

// Runs when the requested model arrives. A null model is dropped without clearing `waiting`, so
// Reveal then goes on when its time limit has passed.
void UIGachaResult::ShowCutin(const Handle<Node>& model, const std::string& name, int rank, int level) {
    if (!model || !waiting) {
        return;
    }
    model->layer = CUTIN_LAYER;
    // The layer is set node by node, on the model and its direct children.
    for (const Handle<Node>& child : model->Children()) {
        child->layer = CUTIN_LAYER;
    }
    // Paired with the call in `onFinish` below, which makes the window active again after the
    // click.
    CallIfSet(param.activeWindow, false);
    const Handle<GachaSsrCutin> shown = ssrCutinTemplate.Instantiate();
    Utility::MoveUIToMainCanvas(shown->GetNode(), true);
    // From here on Reveal ignores its time limit.
    cutin = shown;
    shown->Setup({.catModel = model,
                  .nameStr = name,
                  .rank = rank,
                  .onFinish = Guard([this] {
                      CallIfSet(param.activeWindow, true);
                      // Lets Reveal leave its loop on the next frame and add the cat's slot.
                      waiting = false;
                  }),
                  .fxLevel = level});
}

void UIGachaResult::OnReloadGacha() {
    CallIfSet(param.OnReloadGacha);
}

// The game state is used once more here, so it has to outlive this screen. Unsubscribing keeps a
// later reload from calling a handler that holds a destroyed `this`.
void UIGachaResult::OnDestroyed() {
    CallIfSet(onDestroy);
    if (param.gameState != nullptr) {
        param.gameState->UnsubscribeOnReloadGacha(this);
    }
}

}  // namespace qf

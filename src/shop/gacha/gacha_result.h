/// After a draw: the won rewards revealed one slot at a time, a rare cat's full-screen cut-in with its 3D
/// model, and the price options offered again.
#pragma once

#include <optional>

#include "characters/character_builder.h"
#include "engine/animation/animation_event.h"
#include "engine/canvas/pointer.h"
#include "engine/scene/routine.h"
#include "net/wire/records/shop.h"
#include "shop/gacha/gacha_window.h"

namespace qf {

class AudioSource;
class CameraView;
class SlotScript;
class UIRank;

/// The rare cat's moment: its model, name, stars and an effect by the draw's level. A tap ends it.
class GachaSsrCutin : public Component, public PointerClickHandler {
public:
    struct Param {
        Handle<Node> catModel;
        std::string nameStr;
        int rank = 0;
        Action onFinish;
        /// 3 or 4.
        int fxLevel = 3;
    };

    void Describe(Fields& fields) override;
    void Setup(Param newParam);

private:
    void OnPointerClick(const PointerEvent& event) override;

    Handle<CameraView> catParent;
    Handle<LocalizedTextBase> catName;
    Handle<UIRank> catRank;
    std::vector<Handle<Node>> fxList;
    Param param;
};

/// The sound of a draw animation, which plays it by an event; silent while the player's sound is off.
class GachaAnimationSfx : public Component, public AnimationEventReceiver {
public:
    void Describe(Fields& fields) override;
    void PlaySfx() const;

private:
    void OnAnimationEvent(std::string_view name) override;

    Handle<AudioSource> sfx;
    Handle<AudioSource> bgm;
};

class UIGachaResult : public Component {
public:
    using CostData = UIGacha::CostData;
    using GachaCost = UIGacha::GachaCost;

    struct Param {
        const qf::Database* Database = nullptr;
        std::vector<GachaCost> Costs;
        std::vector<wire::GachaResultData> ResultList;
        std::function<void(uint32_t index, CostData cost, Handle<BlockingButton> button)> OnOpenAgain;
        Action OnDestroy;
        Action OnReloadGacha;
        GameState* gameState = nullptr;
        std::function<void(bool)> activeWindow;
        std::function<void(const CharacterBuilder::CreateOption&, std::function<void(Handle<Node>)>)>
            createGachaCatModel;
    };

    /// How long a rare cat's model may take before its slot is shown without the cut-in.
    static constexpr float MODEL_PATIENCE_SECONDS = 8;

    void Describe(Fields& fields) override;
    void Setup(Param newParam);
    void OnReloadGacha();

protected:
    void OnDestroyed() override;

private:
    Routine Reveal();
    void ShowCutin(const Handle<Node>& model, const std::string& name, int rank, int level);

    std::vector<Handle<UIOpenGachaButton>> gachaButtons;
    Template<GachaSsrCutin> ssrCutinTemplate;
    Handle<Node> rewardParent;
    Template<SlotScript> slotTemplate;
    Template<> slotFx;
    Param param;
    Action onDestroy;
    bool waiting = false;
    /// The cut-in on show, if any.
    Handle<GachaSsrCutin> cutin;
    /// The grid's cells as the template made them, before a single draw enlarges them.
    std::optional<Vec2> templateCell;
};

}  // namespace qf

/*
 * Runs a cat as a state machine ticked by Update. A waiting cat starts a random idle after
 * waitRandomIdleTime; when the idle runs out the cat is back in WAIT and onCatMoveAdjacent lets
 * the room answer with SetMoveTarget. One timer measures the current state, and waitTime holds the
 * length of either an idle or a play on furniture. PICK has no time limit and lasts until
 * OnDeselectObject or another call sets a new state. Nothing advances until isReady is set, which
 * Setup does.
 */
#include "house/cat_model.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "characters/character_emoji.h"
#include "data/store/cat_idle_tables.h"
#include "engine/animation/animator.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "ui/sound/sound_fx_player.h"

namespace qf {

QF_COMPONENT(CatModel);

namespace {

constexpr float CLOSE_ENOUGH = 0.00001F;
constexpr float SOUND_CHANCE = 0.1F;
constexpr float WELCOME_SOUND_CHANCE = 0.5F;
constexpr float PICK_HEIGHT = 0.5F;
constexpr float SHADOW_HEIGHT = 0.01F;
constexpr int IDLE_COUNT = 8;
constexpr std::array WELCOME_IDLES{PlayerIdle::IDLE_1, PlayerIdle::WAITING_1, PlayerIdle::WAITING_2,
                                   PlayerIdle::WAITING_6};

// The comparison is strict, so a chance of 0 never passes; 0.1 passes for about one draw in ten.
bool Chance(float chance) {
    return chance > Random::Range(0.0F, 1.0F);
}

template <size_t N>
void PlayOneOf(const std::array<SoundFxPlayerEx::SfxSoundType, N>& sounds) {
    // The index stays inside the array only because the integer Range leaves out its upper bound,
    // and N must not be 0.
    SoundFxPlayerEx::PlaySfx(sounds[static_cast<size_t>(Random::Range(0, static_cast<int>(N)))]);
}

}  // namespace

void CatModel::Setup(Param value) {
    catId = value.CatId;
    isReady = true;
    animator = GetNode().GetComponentInChildren<Animator>(Inactive::Include);
    shadow = GetNode().Find("Shadow");
    onCatMoveAdjacent = std::move(value.OnCatMoveAdjacent);
    onCatChangePosition = std::move(value.OnCatChangePosition);
    onDropCat = std::move(value.OnDropCat);
    // Skipping values of 0 or less also keeps moveTime above zero, which Update relies on when it
    // divides by it.
    if (value.MoveTime > 0) {
        moveTime = value.MoveTime;
    }
    if (value.WaitRandomIdleTime > 0) {
        waitRandomIdleTime = value.WaitRandomIdleTime;
    }
    if (value.MinIdleTime > 0) {
        minIdleTime = value.MinIdleTime;
    }
    if (value.MaxIdleTime > 0) {
        maxIdleTime = value.MaxIdleTime;
    }
    // Without auto play the cat stays in its current state, at first WAIT, so its first idle comes
    // only after waitRandomIdleTime.
    if (value.IsAutoPlay) {
        ResetAnimation();
    }
}

// Ends whatever the cat was doing and begins a forced idle at once. The checks on state must run
// before StartIdle, which overwrites it with IDLE.
void CatModel::ResetAnimation() {
    timer = 0;
    SetCatWalkAnimation(false);
    if (animator) {
        animator->Rebind();
        animator->Evaluate();
    }
    // A walk that is cut short finishes at its target, so the cat is not left between two cells.
    if (state == State::MOVE) {
        GetNode().SetPosition(target);
    }
    // Play that is cut short here drops onPlayFinish without calling it.
    if (state == State::PLAY_FURNITURE) {
        EndPlay();
    }
    StartIdle(true);
}

void CatModel::SetCatWalkAnimation(bool isWalk) {
    if (animator) {
        animator->SetBool("Walk", isWalk);
    }
}

void CatModel::StartIdle(bool forced) {
    StartIdle(Random::Range(0, IDLE_COUNT), forced, true);
}

// The caller handles the timer: this draws a new waitTime but does not restart the count.
void CatModel::StartIdle(int idle, bool forced, bool withSound) {
    if (animator) {
        animator->SetBool("Idle", true);
        animator->SetInteger(forced ? "ForceState" : "State", idle);
    }
    waitTime = Random::Range(minIdleTime, maxIdleTime);
    state = State::IDLE;
    if (!withSound) {
        return;
    }
    using namespace Qen::Const;
    const auto kind = static_cast<PlayerIdle>(idle);
    // The sets are tried in order and the first match decides, so one idle plays at most one
    // sound; an idle in none of them is silent.
    if (CAT_LOBBY_IDLE.contains(kind)) {
        if (Chance(SOUND_CHANCE)) {
            PlayOneOf(CAT_LOBBY_SFX);
        }
    } else if (CAT_SLEEP_IDLE.contains(kind)) {
        if (Chance(SOUND_CHANCE)) {
            PlayOneOf(CAT_SLEEP_SFX);
        }
    } else if (CAT_HAPPY_IDLE.contains(kind) && Chance(SOUND_CHANCE)) {
        PlayOneOf(CAT_HAPPY_SFX);
    }
}

void CatModel::LookAt(Vec3 point) {
    Vec3 toward = point - GetNode().Position();
    // Dropping the height keeps the cat upright. The length check then avoids normalizing a zero
    // vector, which would give a rotation of NaNs when the point lies straight above, below or on
    // the cat.
    toward.y = 0;
    if (glm::length(toward) > CLOSE_ENOUGH) {
        GetNode().SetRotation(glm::quatLookAtLH(glm::normalize(toward), UP_AXIS));
    }
}

void CatModel::SetMoveTarget(Vec3 point) {
    // A target the cat already stands on starts no walk and leaves the state as it was.
    if (glm::distance(GetNode().Position(), point) < CLOSE_ENOUGH) {
        GetNode().SetPosition(point);
        return;
    }
    origin = GetNode().Position();
    // LookAt leaves the rotation alone when the target differs only in height, so this reset is
    // what the cat keeps in that case.
    GetNode().SetLocalRotation({});
    target = point;
    SetCatWalkAnimation(true);
    LookAt(point);
    if (Chance(SOUND_CHANCE)) {
        PlayOneOf(Qen::Const::CAT_LOBBY_SFX);
    }
    state = State::MOVE;
}

void CatModel::SetPlayFurniture(uint32_t furnitureId, float playTime, std::function<void()> onFinish) {
    if (animator) {
        animator->SetBool("PlayingToy", true);
        animator->SetFloat("Furniture", static_cast<float>(furnitureId));
    }
    onPlayFinish = std::move(onFinish);
    waitTime = playTime;
    timer = 0;
    state = State::PLAY_FURNITURE;
}

// Also used by ResetAnimation to break off play. Clearing onPlayFinish keeps an old callback from
// running at the end of a later play.
void CatModel::EndPlay() {
    if (animator) {
        animator->SetBool("PlayingToy", false);
        animator->SetFloat("Furniture", 0);
    }
    onPlayFinish = {};
    timer = 0;
    state = State::WAIT;
}

void CatModel::SetWelcomeAnimation() {
    if (characterEmoji) {
        characterEmoji->ShowEmoji(PlayerEmoji::LOVE, GetNode().Forward());
    }
    const PlayerIdle idle = WELCOME_IDLES[static_cast<size_t>(Random::Range(0, std::ssize(WELCOME_IDLES)))];
    // The idle's own sound is turned off because the welcome sound is drawn separately below.
    StartIdle(static_cast<int>(idle), true, false);
    if (Chance(WELCOME_SOUND_CHANCE)) {
        PlayOneOf(Qen::Const::CAT_WELCOME_SFX);
    }
}

// Until this has run characterEmoji is empty, and greetings go without an emoji.
void CatModel::SetEmojiHeight(float height, CharacterEmoji::LoadEmoji loader) {
    const Handle<Node> emoji = Node::Create("emoji", &GetNode());
    characterEmoji = emoji->AddComponent<CharacterEmoji>();
    characterEmoji->Setup(&GetNode(), height, std::move(loader));
}

void CatModel::OnExitIdle() {
    if (characterEmoji) {
        characterEmoji->DestroyEmoji();
    }
    if (onCatMoveAdjacent) {
        onCatMoveAdjacent();
    }
}

void CatModel::Update() {
    // A cat that is not ready keeps its state and timer, so it resumes where it stopped.
    if (!isReady) {
        return;
    }
    const float dt = Time::Delta();
    switch (state) {
        case State::WAIT:
            timer += dt;
            if (timer >= waitRandomIdleTime) {
                timer = 0;
                StartIdle(false);
            }
            break;
        case State::IDLE:
            timer += dt;
            if (timer >= waitTime) {
                if (animator) {
                    // Either parameter may have started this idle, so both are cleared.
                    animator->SetInteger("ForceState", -1);
                    animator->SetInteger("State", -1);
                    animator->SetBool("Idle", false);
                }
                timer = 0;
                // WAIT and the zero timer are set before OnExitIdle because its callback may call
                // SetMoveTarget; set afterwards, they would cancel the new walk.
                state = State::WAIT;
                OnExitIdle();
            }
            break;
        case State::MOVE:
            if (glm::distance(GetNode().Position(), target) < CLOSE_ENOUGH) {
                GetNode().SetPosition(target);
                SetCatWalkAnimation(false);
                timer = 0;
                state = State::WAIT;
            } else {
                timer += dt;
                // With a moveTime of 2, a timer of 0.5 gives t = 0.25, a quarter of the way from
                // origin. The clamp stops a long frame from overshooting; the frame after t
                // reaches 1 finds the cat at its target and ends the walk.
                const float t = std::clamp(timer / moveTime, 0.0F, 1.0F);
                GetNode().SetPosition(origin + (target - origin) * t);
                LookAt(target);
            }
            break;
        case State::PLAY_FURNITURE:
            timer += dt;
            if (timer >= waitTime) {
                // Calls a copy, so the callback can replace onPlayFinish while it runs. EndPlay
                // follows and leaves the cat in WAIT whatever state the callback set.
                if (auto finish = onPlayFinish) {
                    finish();
                }
                EndPlay();
            }
            break;
        case State::PICK:
            if (shadow) {
                const Vec3 at = GetNode().Position();
                // The shadow is set in world space each frame, so it stays on the floor while the
                // cat is held at PICK_HEIGHT.
                shadow->SetPosition({at.x, SHADOW_HEIGHT, at.z});
            }
            break;
        case State::MAX:
            break;
    }
}

void CatModel::OnSelectObject() {
    if (animator) {
        animator->SetBool("Pick", true);
        animator->SetBool("Walk", false);
        animator->SetBool("PlayingToy", false);
        animator->SetFloat("Furniture", 0);
        animator->SetInteger("ForceState", -1);
    }
    timer = 0;
    state = State::PICK;
    const Vec3 at = GetNode().Position();
    GetNode().SetPosition({at.x, PICK_HEIGHT, at.z});
    if (Chance(SOUND_CHANCE)) {
        PlayOneOf(Qen::Const::CAT_LOBBY_SFX);
    }
    if (characterEmoji) {
        characterEmoji->DestroyEmoji();
    }
}

// The height of the point is ignored. The callback gets the position relative to the cat's parent,
// not the world position passed in.
void CatModel::OnChangePosition(Vec3 point) {
    GetNode().SetPosition({point.x, PICK_HEIGHT, point.z});
    if (onCatChangePosition) {
        onCatChangePosition(catId, GetNode().LocalPosition());
    }
}

void CatModel::OnDeselectObject() {
    if (animator) {
        animator->SetBool("Pick", false);
    }
    timer = 0;
    state = State::WAIT;
    if (shadow) {
        shadow->SetLocalPosition({0, SHADOW_HEIGHT, 0});
    }
    // Comes last so that a state set by the callback, such as a walk, is not overwritten by WAIT.
    if (onDropCat) {
        onDropCat(catId);
    }
}

}  // namespace qf

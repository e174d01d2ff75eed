/// A cat's life in the house: it waits, idles, walks to the cell the room chose, plays on furniture, greets
/// the player, and can be picked up and dropped. It knows no cells; the room view steers it.
#pragma once

#include <cstdint>
#include <functional>

#include "characters/character_emoji.h"
#include "engine/scene/component.h"
#include "house/furniture_object.h"

namespace qf {

class Animator;
class CharacterEmoji;

class CatModel : public Component, public ISelectObject {
public:
    enum class State { WAIT = 0, IDLE = 1, MOVE = 2, PLAY_FURNITURE = 3, PICK = 4, MAX = 5 };

    struct Param {
        uint64_t CatId = 0;
        /// 0 or less keeps the default.
        float MoveTime = 0;
        float WaitRandomIdleTime = 0;
        float MinIdleTime = 0;
        float MaxIdleTime = 0;
        bool IsAutoPlay = false;
        std::function<void()> OnCatMoveAdjacent;
        std::function<void(uint64_t catId, Vec3 localPosition)> OnCatChangePosition;
        std::function<void(uint64_t catId)> OnDropCat;
    };

    void Setup(Param value);
    void ResetAnimation();
    void SetMoveTarget(Vec3 target);
    void SetPlayFurniture(uint32_t furnitureId, float playTime, std::function<void()> onFinish);
    void SetCatWalkAnimation(bool isWalk);
    void SetWelcomeAnimation();
    void SetEmojiHeight(float height, CharacterEmoji::LoadEmoji loader);
    void OnExitIdle();
    /// Cats stop their loop in edit mode.
    void SetReady(bool ready) { isReady = ready; }
    bool IsReady() const { return isReady; }

    State GetState() const { return state; }
    uint64_t GetCatId() const { return catId; }
    float GetWaitTime() const { return waitTime; }

    void OnSelectObject() override;
    void OnChangePosition(Vec3 point) override;
    void OnDeselectObject() override;
    bool IsSelectable() override { return state != State::PLAY_FURNITURE; }

private:
    void Update() override;
    void StartIdle(bool forced);
    void StartIdle(int idle, bool forced, bool withSound);
    void EndPlay();
    void LookAt(Vec3 point);

    float moveTime = 2;
    float waitRandomIdleTime = 2;
    float minIdleTime = 3;
    float maxIdleTime = 8;
    uint64_t catId = 0;
    Handle<Animator> animator;
    bool isReady = false;
    float timer = 0;
    float waitTime = 0;
    State state = State::WAIT;
    Vec3 origin;
    Vec3 target;
    Handle<Node> shadow;
    std::function<void()> onPlayFinish;
    std::function<void()> onCatMoveAdjacent;
    std::function<void(uint64_t, Vec3)> onCatChangePosition;
    std::function<void(uint64_t)> onDropCat;
    Handle<CharacterEmoji> characterEmoji;
};

}  // namespace qf

/// The components of a furniture object in the cat house: what it is and how it turns, the animation and
/// sounds of a cat playing on it, and the green or red plane that says whether it can stand where it is.
#pragma once

#include <functional>
#include <vector>

#include "data/tables/rows/house.h"
#include "engine/animation/animation_event.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "house/room/room_data.h"

namespace qf {

class Animator;
class MeshRenderer;
class SoundFxPlayerLoop;
class SoundFxPlayerOneShot;

/// Something that the drag machine can pick up: a cat or a furniture.
class ISelectObject {
public:
    virtual ~ISelectObject() = default;
    virtual void OnSelectObject() = 0;
    virtual void OnChangePosition(Vec3 point) = 0;
    virtual void OnDeselectObject() = 0;
    virtual bool IsSelectable() = 0;
};

class FurnitureProperty : public Component, public ISelectObject {
public:
    using Callback = std::function<void(FurnitureProperty&)>;
    using PositionCallback = std::function<void(FurnitureProperty&, Vec3)>;

    struct Param {
        int32_t Id = -1;
        uint32_t FurnitureId = 0;
        FurnitureFace Face = FurnitureFace::FRONT;
        std::vector<uint32_t> Size;
        FurnitureData Data;
        Callback OnSelect;
        PositionCallback OnChangePosition;
        Callback OnDeselect;
    };

    /// Its index in the room model; -1 while it has never been placed.
    int32_t id = -1;
    Handle<Node> catParent;        ///< "CatPivot": where a playing cat sits.
    Handle<Node> furnitureParent;  ///< "Pivot": where the decoration on this table stands.
    FurnitureFace direction = FurnitureFace::FRONT;
    FurnitureData data;

    void Setup(Param param);
    /// Floor pieces and carpets turn about the vertical, wall pieces in the wall's plane.
    void UpdateRotation();
    void SetFaceTo(FurnitureFace face);
    void SetPosition(const Handle<Node>& parent, Vec3 localPosition);
    FurnitureType GetFurnitureType() const { return data.Type; }
    const std::vector<uint32_t>& GetSize() const { return data.Size; }
    uint32_t GetFurnitureId() const { return data.Id; }

    void OnSelectObject() override;
    void OnChangePosition(Vec3 point) override;
    void OnDeselectObject() override;
    bool IsSelectable() override { return true; }

private:
    void OnCreated() override;
    void FindPivots();

    Callback onSelect;
    PositionCallback onChangePosition;
    Callback onDeselect;
};

/// A cat playing on the piece. The piece's animations raise "TransitionInDone" and "TransitionOutDone".
class FurnitureTransition : public Component, public AnimationEventReceiver {
public:
    void ShowAvailablePopup(bool show);
    void TransitionIn(const Handle<Node>& cat, std::function<void()> callback,
                      const std::string& transitionSfx, const std::string& playSfx);
    void TransitionOut(const Handle<Node>& cat, std::function<void()> callback,
                       const std::string& transitionOutSfx);
    void ResetTransition();
    void TransitionInDone();
    void TransitionOutDone();
    /// The cat sitting on the piece, if any.
    Handle<Node> SeatedCat() const;
    Handle<Node> CatPivot() const { return catParent; }

    void OnAnimationEvent(std::string_view name) override;

private:
    void OnCreated() override;
    void FindParts();

    Handle<Animator> animator;
    Handle<Animator> furnitureAnim;
    Handle<Node> catParent;
    Handle<Node> popup;
    Handle<SoundFxPlayerOneShot> oneShotPlayer;
    Handle<SoundFxPlayerLoop> loopPlayer;
    std::function<void()> onTransitionInDone;
    std::function<void()> onTransitionOutDone;
    bool found = false;
};

class HighlightSelector : public Component {
public:
    enum class HighlightColor { GREEN = 0, RED = 1 };

    Ref<Material> greenMat;
    Ref<Material> redMat;

    void Describe(Fields& fields) override;
    void ShowHighlight(HighlightColor color);

private:
    void Start() override;

    Handle<MeshRenderer> highlightRenderer;
};

class ObjectHighlight : public Component {
public:
    void Setup(const Handle<Node>& highlight);
    void Select();
    void Deselect();
    void SetHighlight(bool available);

private:
    Handle<HighlightSelector> highlightSelector;
};

}  // namespace qf

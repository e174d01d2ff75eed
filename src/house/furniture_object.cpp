/*
 * Ties a furniture piece in the scene to the code that places it, seats cats on it and colours its
 * highlight. The property component holds the piece's data and passes selection and dragging on to
 * the callbacks given in Setup. The transition component stores what must happen when an entry or
 * exit ends; the animation's event runs it, or the call itself does when there is no animation to
 * wait for. The highlight component drives a selector on the node it is given, and does nothing
 * without one.
 */
#include "house/furniture_object.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "house/cat_model.h"
#include "ui/sound/sound_fx_components.h"

namespace qf {

QF_COMPONENT(FurnitureProperty);
QF_COMPONENT(FurnitureTransition);
QF_COMPONENT(HighlightSelector);
QF_COMPONENT(ObjectHighlight);

namespace {

constexpr char CAT_PIVOT[] = "CatPivot";
constexpr char PIVOT[] = "Pivot";
constexpr char FURNITURE[] = "Furniture";
constexpr char POPUP[] = "Popup";

// Clears both flags whichever animator it gets, since the piece itself uses "Playing" and the
// furniture inside it "catPlaying". The flags go down before Evaluate, so that it runs without a
// playing cat.
void ResetAnimator(const Handle<Animator>& animator) {
    if (animator) {
        animator->SetBool("Playing", false);
        animator->SetBool("catPlaying", false);
        animator->Rebind();
        animator->Evaluate();
    }
}

void SetCatWalk(const Handle<Node>& cat, bool walk) {
    if (const Handle<CatModel> model = cat ? cat->GetComponent<CatModel>() : Handle<CatModel>{}) {
        model->SetCatWalkAnimation(walk);
    }
}

}  // namespace

// Furniture property

void FurnitureProperty::OnCreated() {
    FindPivots();
}

void FurnitureProperty::FindPivots() {
    if (!catParent) {
        catParent = GetNode().FindDeep(CAT_PIVOT);
    }
    if (!furnitureParent) {
        furnitureParent = GetNode().FindDeep(PIVOT);
    }
}

void FurnitureProperty::Setup(Param param) {
    FindPivots();
    id = param.Id;
    data = std::move(param.Data);
    direction = param.Face;
    onSelect = std::move(param.OnSelect);
    onChangePosition = std::move(param.OnChangePosition);
    onDeselect = std::move(param.OnDeselect);
    // Comes last because the turn depends on both the type in `data` and the new direction.
    UpdateRotation();
}

void FurnitureProperty::UpdateRotation() {
    const Vec3 angles = glm::degrees(glm::eulerAngles(GetNode().LocalRotation()));
    const float turn = 90.0F * static_cast<float>(direction);
    if (data.Type == FurnitureType::WALL_DECORATE) {
        GetNode().SetLocalRotation(Quat(glm::radians(Vec3(angles.x, angles.y, turn))));
    } else {
        GetNode().SetLocalRotation(Quat(glm::radians(Vec3(angles.x, turn, angles.z))));
    }
}

void FurnitureProperty::SetFaceTo(FurnitureFace face) {
    direction = face;
    UpdateRotation();
}

void FurnitureProperty::SetPosition(const Handle<Node>& parent, Vec3 localPosition) {
    GetNode().SetParent(parent);
    GetNode().SetLocalPosition(localPosition);
}

void FurnitureProperty::OnSelectObject() {
    if (onSelect) {
        onSelect(*this);
    }
}

void FurnitureProperty::OnChangePosition(Vec3 point) {
    if (onChangePosition) {
        onChangePosition(*this, point);
    }
}

void FurnitureProperty::OnDeselectObject() {
    if (onDeselect) {
        onDeselect(*this);
    }
}

// Furniture transition

void FurnitureTransition::OnCreated() {
    FindParts();
    ShowAvailablePopup(false);
}

void FurnitureTransition::FindParts() {
    if (found) {
        return;
    }
    // Set before the search, so it runs once even if a part is absent; parts added to the node
    // afterwards are not picked up.
    found = true;
    animator = GetComponent<Animator>();
    if (const Handle<Node> mesh = GetNode().Find(FURNITURE)) {
        furnitureAnim = mesh->GetComponentInChildren<Animator>(Inactive::Include);
    }
    catParent = GetNode().FindDeep(CAT_PIVOT);
    popup = GetNode().FindDeep(POPUP);
    // GetOrAddComponent fills in both players, which is why the transitions use them without a
    // check, unlike the animators and the popup.
    oneShotPlayer = GetNode().GetOrAddComponent<SoundFxPlayerOneShot>();
    loopPlayer = GetNode().GetOrAddComponent<SoundFxPlayerLoop>();
}

void FurnitureTransition::ShowAvailablePopup(bool show) {
    FindParts();
    if (popup) {
        popup->SetActive(show);
    }
}

// Takes the first child of the pivot as the cat, so nothing else may be parented there ahead of
// it. A cat that TransitionIn put on the piece itself, for want of a pivot, is not reported.
Handle<Node> FurnitureTransition::SeatedCat() const {
    if (!catParent || catParent->ChildCount() == 0) {
        return {};
    }
    return catParent->Child(0);
}

// Seats the cat and starts the entry, then leaves the rest to TransitionInDone. A second call
// before that replaces the stored step, and the first callback never runs.
void FurnitureTransition::TransitionIn(const Handle<Node>& cat, std::function<void()> callback,
                                       const std::string& transitionSfx, const std::string& playSfx) {
    FindParts();
    ShowAvailablePopup(false);
    if (cat) {
        cat->SetParent(catParent ? catParent : Handle<Node>(&GetNode()));
        cat->SetLocalPosition({});
        cat->SetLocalRotation({});
    }
    SetCatWalk(cat, true);
    if (animator) {
        animator->Rebind();
        animator->SetBool("Playing", true);
    }
    if (!transitionSfx.empty()) {
        oneShotPlayer->PlayFx(transitionSfx);
    }
    // With an empty cat the callback and the playing sound are skipped, but the furniture's own
    // animation still starts.
    onTransitionInDone = [this, cat, callback = std::move(callback), playSfx] {
        if (cat) {
            SetCatWalk(cat, false);
            if (callback) {
                callback();
            }
            if (!playSfx.empty()) {
                loopPlayer->PlayFx(playSfx);
            }
        }
        if (furnitureAnim) {
            furnitureAnim->SetBool("catPlaying", true);
        }
    };
    // A piece without animations has nothing to wait for.
    if (!animator || !animator->Graph()) {
        TransitionInDone();
    }
}

void FurnitureTransition::TransitionInDone() {
    // The member is emptied before the call, so a repeated event does nothing, and the callback
    // can start a new transition without having its stored step wiped.
    if (auto pending = std::exchange(onTransitionInDone, {})) {
        pending();
    }
}

// Starts the exit and keeps `callback` for its end. The cat stays parented where it is; nothing
// here moves it off the pivot.
void FurnitureTransition::TransitionOut(const Handle<Node>& cat, std::function<void()> callback,
                                        const std::string& transitionOutSfx) {
    FindParts();
    SetCatWalk(cat, true);
    if (animator) {
        animator->SetBool("Playing", false);
    }
    if (furnitureAnim) {
        furnitureAnim->SetBool("catPlaying", false);
    }
    if (!transitionOutSfx.empty()) {
        oneShotPlayer->PlayFx(transitionOutSfx);
    }
    onTransitionOutDone = [cat, callback = std::move(callback)] {
        if (cat) {
            SetCatWalk(cat, false);
            if (callback) {
                callback();
            }
        }
    };
    loopPlayer->Stop();
    if (!animator || !animator->Graph()) {
        TransitionOutDone();
    }
}

void FurnitureTransition::TransitionOutDone() {
    if (auto pending = std::exchange(onTransitionOutDone, {})) {
        pending();
    }
    // Runs after the callback and even when nothing was pending, so the furniture's animation is
    // told to stop either way.
    if (furnitureAnim) {
        furnitureAnim->SetBool("catPlaying", false);
    }
}

// Drops the pending steps without running them, so the callbacks of an interrupted transition
// never arrive.
void FurnitureTransition::ResetTransition() {
    FindParts();
    onTransitionInDone = {};
    onTransitionOutDone = {};
    ResetAnimator(animator);
    ResetAnimator(furnitureAnim);
    loopPlayer->Stop();
}

void FurnitureTransition::OnAnimationEvent(std::string_view name) {
    if (name == "TransitionInDone") {
        TransitionInDone();
    } else if (name == "TransitionOutDone") {
        TransitionOutDone();
    }
}

// Highlight

void HighlightSelector::Describe(Fields& fields) {
    fields("greenMat", greenMat);
    fields("redMat", redMat);
}

void HighlightSelector::Start() {
    if (!highlightRenderer) {
        highlightRenderer = GetComponent<MeshRenderer>();
    }
}

void HighlightSelector::ShowHighlight(HighlightColor color) {
    // The highlight can be shown before the engine has called Start, so the renderer is looked up
    // here too; one already found is kept.
    Start();
    if (!highlightRenderer) {
        return;
    }
    const Ref<Material>& material = color == HighlightColor::RED ? redMat : greenMat;
    if (material) {
        highlightRenderer->SetMaterial(material);
    } else {
        // A plain plane takes the colour itself.
        highlightRenderer->color =
            color == HighlightColor::RED ? Color{0.9F, 0.25F, 0.2F, 0.6F} : Color{0.3F, 0.85F, 0.4F, 0.6F};
    }
}

void ObjectHighlight::Setup(const Handle<Node>& highlight) {
    highlightSelector =
        highlight ? highlight->GetOrAddComponent<HighlightSelector>() : Handle<HighlightSelector>{};
    if (highlightSelector) {
        highlightSelector->SetActive(false);
    }
}

void ObjectHighlight::Select() {
    if (highlightSelector) {
        highlightSelector->SetActive(true);
        highlightSelector->ShowHighlight(HighlightSelector::HighlightColor::GREEN);
    }
}

void ObjectHighlight::Deselect() {
    if (highlightSelector) {
        highlightSelector->SetActive(false);
    }
}

// Changes the colour only; a highlight switched off by Deselect stays off until Select.
void ObjectHighlight::SetHighlight(bool available) {
    if (highlightSelector) {
        highlightSelector->ShowHighlight(available ? HighlightSelector::HighlightColor::GREEN
                                                   : HighlightSelector::HighlightColor::RED);
    }
}

}  // namespace qf

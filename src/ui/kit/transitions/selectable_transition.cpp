/*
 * On creation this hooks into the state changes of the Selectable on the same node and applies its
 * list of entries to the state the control is already in. Each later change runs through the whole
 * list again, and an entry alters its own targets by tint, sprite or activation. A GraphicGroup
 * may be one of those targets, so that a single tint reaches several graphics.
 */
#include "ui/kit/transitions/selectable_transition.h"

namespace qf {

QF_COMPONENT(SelectableTransition);
QF_COMPONENT(GraphicGroup);

void SelectableTransition::TransitionEntry::Describe(Fields& fields) {
    fields("type", type);
    fields("colors", colors);
    fields("colorMultiplier", colorMultiplier);
    fields("fadeDuration", fadeDuration);
    fields("sprites", sprites);
    fields("active", active);
    fields("targets", targets);
}

void SelectableTransition::TransitionEntry::Apply(Graphic& target, Selectable::State state) const {
    const auto index = static_cast<std::size_t>(state);
    switch (type) {
        case TransitionType::TintColor: {
            // The multiplier scales alpha along with the colour, so 0.5 also halves the opacity of
            // the tint.
            const Color gain{colorMultiplier, colorMultiplier, colorMultiplier, colorMultiplier};
            target.CrossFadeColor(colors.at(index) * gain, fadeDuration, true, true);
            break;
        }
        case TransitionType::ChangeSprite:
            // A target that is not an Image is passed over.
            if (auto* image = dynamic_cast<Image*>(&target)) {
                image->overrideSprite = state == Selectable::State::Normal ? nullptr : sprites.at(index);
            }
            break;
        case TransitionType::ActiveGameObject:
            target.SetActive(active.at(index));
            break;
    }
}

void SelectableTransition::Describe(Fields& fields) {
    fields("transitionList", transitionList);
}

void SelectableTransition::OnCreated() {
    const Handle<Selectable> control = GetComponent<Selectable>();
    // The control's own tints are made white and `greys` is cleared, so that they do not add to
    // the looks in the list.
    control->pressedTint = Color::WHITE;
    control->highlightedTint = Color::WHITE;
    control->greys = false;
    control->onStateChanged.Add(this, [this](Selectable::State state) { Show(state); });
    Show(control->CurrentState());
}

void SelectableTransition::Show(Selectable::State state) const {
    // Entries apply in list order, so where two set the sprite of one image, the later one wins.
    for (const TransitionEntry& entry : transitionList) {
        for (const Handle<Graphic>& target : entry.targets) {
            entry.Apply(*target, state);
        }
    }
}

void GraphicGroup::Describe(Fields& fields) {
    fields("graphics", graphics);
}

void GraphicGroup::CrossFadeColor(Color target, float seconds, bool ignoreTimeScale, bool useAlpha) {
    for (const Handle<Graphic>& graphic : graphics) {
        graphic->CrossFadeColor(target, seconds, ignoreTimeScale, useAlpha);
    }
}

void GraphicGroup::CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale) {
    for (const Handle<Graphic>& graphic : graphics) {
        graphic->CrossFadeAlpha(alpha, seconds, ignoreTimeScale);
    }
}

}  // namespace qf

/// Gives a button or toggle any number of changes of look for each of its states.
#pragma once

#include <array>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/selectable.h"

namespace qf {

class SelectableTransition : public Component {
public:
    enum class TransitionType { TintColor, ChangeSprite, ActiveGameObject };

    /// In the order normal, highlighted, pressed, disabled.
    template <class T>
    using ByState = std::array<T, 4>;

    struct TransitionEntry {
        void Describe(Fields& fields);
        void Apply(Graphic& target, Selectable::State state) const;

        TransitionType type = TransitionType::TintColor;
        ByState<Color> colors;
        float colorMultiplier = 1;
        float fadeDuration = 0.1F;
        /// The normal state always shows the image's own sprite.
        ByState<Ref<Sprite>> sprites;
        ByState<bool> active{};
        std::vector<Handle<Graphic>> targets;
    };

    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;

private:
    void Show(Selectable::State state) const;

    std::vector<TransitionEntry> transitionList;
};

/// An invisible graphic that passes its fades on to several others.
class GraphicGroup : public Graphic {
public:
    GraphicGroup() { catchesTouches = false; }

    void Describe(Fields& fields) override;
    void CrossFadeColor(Color target, float seconds, bool ignoreTimeScale, bool useAlpha) override;
    void CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale) override;

private:
    std::vector<Handle<Graphic>> graphics;
};

}  // namespace qf

/*
 * Gives graphics their touch area and their colour fades. A fade is stored as two colours, a start
 * time and a length, and Tint works out the present colour when asked, so nothing has to advance
 * it each frame.
 */
#include "engine/canvas/graphic.h"

#include "engine/base/clock.h"

namespace qf {
namespace {

double TimeOn(bool ignoreTimeScale) {
    return ignoreTimeScale ? Time::Real() : Time::Now();
}

}  // namespace

QF_COMPONENT(Graphic);

void Graphic::Describe(Fields& fields) {
    fields("color", color);
    fields("catchesTouches", catchesTouches);
    fields("touchPadding", touchPadding);
    fields("additive", additive);
}

Rect Graphic::Bounds() const {
    return GetNode().LocalRect();
}

bool Graphic::IsHitAt(Vec2 point) const {
    return touchPadding.Shrink(GetNode().LocalRect()).Contains(point);
}

void Graphic::CrossFadeColor(Color target, float seconds, bool ignoreTimeScale, bool useAlpha) {
    // Starting from the present tint lets a new fade take over from a running one without a jump.
    const Color now = Tint();
    fade = {now, useAlpha ? target : target.WithAlpha(now.a), TimeOn(ignoreTimeScale), seconds,
            ignoreTimeScale};
}

void Graphic::CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale) {
    // Both ends share the present red, green and blue, so a colour fade under way stops at its
    // current shade.
    Graphic::CrossFadeColor(Tint().WithAlpha(alpha), seconds, ignoreTimeScale, true);
}

Color Graphic::Tint() const {
    if (fade.seconds <= 0) {
        return fade.to;
    }
    const auto elapsed = static_cast<float>(TimeOn(fade.ignoresTimeScale) - fade.start);
    return Lerp(fade.from, fade.to, Progress(elapsed, fade.seconds));
}

}  // namespace qf

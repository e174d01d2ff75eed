/*
 * All slides start transparent. A lone slide is simply shown, while two or more run an endless
 * routine that fades from the last slide of the list to a random one of the others.
 */
#include "ui/kit/transitions/slide_show.h"

#include <utility>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/canvas/canvas_group.h"

namespace qf {

namespace {

void SetAlpha(const Handle<Node>& node, float alpha) {
    node->GetOrAddComponent<CanvasGroup>()->alpha = alpha;
}

}  // namespace

QF_COMPONENT(SlideShow);

void SlideShow::Describe(Fields& fields) {
    fields("slide", slide);
    fields("showTime", showTime);
    fields("crossTime", crossTime);
}

void SlideShow::OnCreated() {
    for (const Handle<Node>& node : slide) {
        SetAlpha(node, 0);
    }
}

void SlideShow::Start() {
    if (slide.size() == 1) {
        SetAlpha(slide.front(), 1);
    } else if (!slide.empty()) {
        StartRoutine(Play());
    }
}

Routine SlideShow::Play() {
    const int count = static_cast<int>(slide.size());
    std::swap(slide[Random::Range(0, count)], slide.back());
    while (true) {
        // The upper bound is exclusive: with four slides this picks 0, 1 or 2, and never 3, the
        // slide that is showing.
        const int next = Random::Range(0, count - 1);
        float elapsed = 0;
        do {
            elapsed += Time::Delta();
            SetAlpha(slide.back(), 1 - Progress(elapsed, crossTime));
            SetAlpha(slide[next], Progress(elapsed, crossTime));
            co_await NextFrame();
        } while (elapsed < crossTime);
        // The slide that has just faded in moves to the end, where the next round fades it out,
        // and the old one can be picked again.
        std::swap(slide[next], slide.back());
        co_await Seconds(showTime);
    }
}

}  // namespace qf

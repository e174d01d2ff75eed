/*
 * Queues announcement keys and shows them in order from one routine, which AddAnnounce starts only
 * when none is running.
 */
#include "ui/kit/overlays/announce.h"

#include <utility>

namespace qf {

namespace {

constexpr float SHOW_SECONDS = 3;

}  // namespace

QF_COMPONENT(UIAnnounce);

void UIAnnounce::Describe(Fields& fields) {
    fields("announceText", announceText);
    fields("transition", transition);
}

void UIAnnounce::AddAnnounce(std::string key) {
    announceQueue.push(std::move(key));
    if (!showing.IsRunning()) {
        showing = StartRoutine(ShowAll());
    }
}

Routine UIAnnounce::ShowAll() {
    // Tested again after each wait, so a key added while a banner is up is shown by this same
    // loop.
    while (!announceQueue.empty()) {
        announceText->SetText(announceQueue.front());
        announceQueue.pop();
        transition->TransitionIn();
        co_await Seconds(SHOW_SECONDS);
        transition->TransitionOut();
    }
}

}  // namespace qf

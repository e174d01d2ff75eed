/*
 * Creates the covers from their prefabs and takes them down again. A UILoading belongs to whoever
 * holds the handle from Show, while blocking screens opened by Show are collected in the run state
 * until Close removes them together. A UIBlocking fades its image in when it is created.
 */
#include "ui/kit/overlays/loading.h"

#include <utility>
#include <vector>

#include "engine/base/run_state.h"
#include "engine/canvas/image.h"
#include "engine/scene/template.h"

namespace qf {

namespace {

struct Blockers {
    std::vector<Handle<UIBlockingScreen>> blocking;
};

}  // namespace

QF_COMPONENT(UILoading);
QF_COMPONENT(UIBlockingScreen);
QF_COMPONENT(UIBlocking);

Handle<UILoading> UILoading::Show() {
    const Handle<UILoading> loading = Instantiate("Prefabs/Loading")->GetComponent<UILoading>();
    loading->StartLoading();
    return loading;
}

void UILoading::Describe(Fields& fields) {
    fields("loadingObj", loadingObj);
}

void UILoading::StartLoading() {
    // The delay starts only if both the node and the spinner are inactive, so Show needs an
    // instance that comes up that way. A repeated call while loading does nothing.
    if (!GetNode().ActiveSelf() && !loadingObj->ActiveSelf()) {
        SetActive(true);
        StartRoutine(ShowSpinnerSoon());
    }
}

void UILoading::Close() {
    SetActive(false);
    DestroyNode();
}

Routine UILoading::ShowSpinnerSoon() {
    co_await Seconds(DelayShow);
    loadingObj->SetActive(true);
}

void UIBlockingScreen::Show() {
    RunState<Blockers>().blocking.push_back(Create());
}

void UIBlockingScreen::Close() {
    // The shared list is emptied before the loop, so a blocker shown during a removal lands in the
    // new list and does not disturb this one.
    for (const Handle<UIBlockingScreen>& blocker : std::exchange(RunState<Blockers>().blocking, {})) {
        if (blocker) {
            blocker->Remove();
        }
    }
}

Handle<UIBlockingScreen> UIBlockingScreen::Create() {
    return Instantiate("Prefabs/BlockingScreen")->GetComponent<UIBlockingScreen>();
}

void UIBlocking::OnCreated() {
    const Handle<Image> image = GetComponent<Image>();
    // A fade of zero seconds sets the alpha to 0 first, so the next one starts from transparent.
    image->CrossFadeAlpha(0, 0, false);
    image->CrossFadeAlpha(1, crossFadeTime, false);
}

}  // namespace qf

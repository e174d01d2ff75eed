/*
 * Runs GET requests as routines on persistent objects. LoadURL performs one request and calls the
 * matching actions; LoadURLDynamic hands that routine either to a plain component, where loads may
 * overlap, or to LoadQueue, which awaits them in turn. The overload without failure actions
 * retries by passing a call to itself as the failure action.
 */
#include "services/web/web_loader.h"

#include <deque>

#include "engine/base/run_state.h"
#include "engine/io/await/fetch.h"
#include "services/persistent_object.h"

namespace qf::Vusk::WebLoader {
namespace {

constexpr int REDIRECT_LIMIT = 5;
constexpr float FAILURE_DELAY_SECONDS = 10;

class LoadQueue : public Component {
public:
    std::deque<Routine> pending;

private:
    void OnCreated() override { StartRoutine(RunLoads()); }

    Routine RunLoads() {
        while (true) {
            while (!pending.empty()) {
                Routine load = std::move(pending.front());
                // Removed before it is awaited, because the load's own actions may push new loads
                // onto `pending`.
                pending.pop_front();
                co_await load;
            }
            // An empty queue is looked at again once a frame. Without this await the loop would
            // never give control back.
            co_await EndOfFrame();
        }
    }
};

template <class T>
T& Runner(const char* name) {
    // The type is local to the template, so each T has its own slot in the run's state. The name
    // matters only when the object is created.
    struct Kept {
        Handle<T> runner;
    };
    Handle<T>& runner = RunState<Kept>().runner;
    if (!runner) {
        runner = NewPersistentObject<T>(name);
    }
    return *runner;
}

void CallAll(const Actions& actions, const HttpResponse& response) {
    for (const auto& entry : actions) {
        // The owner is tested just before its own action, since an earlier action in the list may
        // have ended it.
        if (entry.action && entry.owner.IsAlive()) {
            RunLogged([&] { entry.action(response); });
        }
    }
}

}  // namespace

Routine LoadURL(std::string url, Actions onComplete, std::optional<Actions> onFailed) {
    HttpRequest request = HttpRequest::Get(std::move(url));
    request.redirectLimit = REDIRECT_LIMIT;
    HttpResponse response;
    co_await Http::Fetch(request, response);
    if (response.Succeeded()) {
        CallAll(onComplete, response);
    } else if (onFailed) {
        // The wait is part of the load, so a failed load in the queue also holds back those behind
        // it for these ten seconds.
        co_await Seconds(FAILURE_DELAY_SECONDS);
        CallAll(*onFailed, response);
    }
}

void LoadURLDynamic(std::string url, Actions onComplete, std::optional<Actions> onFailed, Flag flag) {
    Routine load = LoadURL(std::move(url), std::move(onComplete), std::move(onFailed));
    if (flag == Flag::IMMEDIATELY) {
        Runner<Component>("LoadURLProcessV2").StartRoutine(std::move(load));
    } else if (flag == Flag::QUEUE) {
        Runner<LoadQueue>("WebLoader").pending.push_back(std::move(load));
    }
}

void LoadURLDynamic(std::string url, Actions onComplete, Flag flag) {
    // Copies everything, because the retry runs long after this call has returned. A queued retry
    // joins the back: if A fails with B waiting, B runs before A is tried again.
    const LoadURLData retry{Owner::Forever(),
                            [=](const HttpResponse&) { LoadURLDynamic(url, onComplete, flag); }};
    LoadURLDynamic(url, onComplete, Actions{retry}, flag);
}

}  // namespace qf::Vusk::WebLoader

/*
 * Pins down what handlers may do while an event is being raised, and how logging and background
 * jobs hand their results to handlers. Handlers append to one string, so each expected text shows
 * both which of them ran and in what order.
 */
#include "engine/base/event.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/base/dispatcher.h"
#include "engine/base/pending_io.h"
#include "engine/base/run_state.h"

namespace qf {
namespace {

// Being a Lifetime itself, the fixture can own the handlers that it adds.
class EventTest : public testing::Test, public Lifetime {
protected:
    ~EventTest() override { EndRun(); }

    Action Note(std::string text) {
        return [this, text] { calls += text; };
    }

    Event<> event;
    std::string calls;
};

TEST_F(EventTest, ChangesDuringADispatchCountFromTheNextOne) {
    // Declared ahead of its value, since the first handler captures it by reference and removes a
    // handler added after it.
    Subscription second{};
    event.AddOnce(this, [&] {
        event.Remove(second);
        event.Add(this, Note("c"));
        event.Add(this, Note("d"));
    });
    second = event.Add(this, Note("b"));

    event.Invoke();
    EXPECT_EQ(calls, "b");
    event.Invoke();
    EXPECT_EQ(calls, "bcd");
}

TEST_F(EventTest, AHandlerMayDestroyTheEventAndALaterHandlersOwner) {
    auto doomed = std::make_unique<Event<>>();
    auto owner = std::make_unique<Lifetime>();
    // The 64 characters lie on the heap, so reading them after the reset shows that the running
    // handler outlives its event. "b" is then skipped with its owner, while "c" still runs.
    doomed->Add(this, [&, kept = std::string(64, 'a')] {
        doomed.reset();
        owner.reset();
        calls += kept.back();
    });
    doomed->Add(*owner, Note("b"));
    doomed->Add(this, Note("c"));

    doomed->Invoke();
    EXPECT_EQ(calls, "ac");
}

TEST_F(EventTest, AOneShotHandlerRunsOnceEvenWhenTheEventIsRaisedAgainBeforeIt) {
    // The one-shot must be gone before it runs, or this nested call would recurse without end. The
    // nested call runs "x", and the outer one must not repeat it.
    event.AddOnce(this, [&] { event.Invoke(); });
    event.AddOnce(this, Note("x"));
    event.Invoke();
    EXPECT_EQ(calls, "x");
    EXPECT_FALSE(event.HasHandlers());
}

TEST_F(EventTest, AnExceptionIsLoggedAndEndsOnlyItsHandler) {
    Log::Subscribe(this, [&](const LogEntry& entry) { calls += entry.message; });
    event.Add(this, [] { Fail("oops "); });
    event.Add(this, Note("next"));
    event.Invoke();
    EXPECT_EQ(calls, "oops next");
}

TEST_F(EventTest, ALogSubscriberThatLogsDoesNotRecurseForEver) {
    Log::Subscribe(this, [&](const LogEntry&) {
        calls += "<";
        Log::Info("again");
        calls += ">";
    });
    Log::Info("first");
    // A nested call would give "<<"; here the second entry waits until the handler has finished
    // the first.
    EXPECT_TRUE(calls.starts_with("<><>"));
}

TEST_F(EventTest, JobsReportOnTheMainThreadAndOnlyToALivingOwner) {
    auto gone = std::make_unique<Lifetime>();
    const auto record = [&](int result) {
        calls += Dispatcher::IsMainThread() ? std::to_string(result) : "?";
    };
    RunJob(
        this, [] { return 1; }, record);
    RunJob(
        *gone, [] { return 2; }, record);
    gone.reset();
    while (PendingIo::Any()) {
        std::this_thread::yield();
    }

    // Finished jobs have only queued their results; RunPosted delivers them, and by then the
    // second owner is gone.
    EXPECT_EQ(calls, "");
    Dispatcher::RunPosted();
    EXPECT_EQ(calls, "1");
}

}  // namespace
}  // namespace qf

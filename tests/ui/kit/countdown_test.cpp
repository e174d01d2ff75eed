/*
 * Runs named countdowns on stepped time and records the order in which their callbacks fire.
 * Starting a name again drops its earlier callback, while other names keep their own time.
 */
#include <gtest/gtest.h>

#include "tests/support/stage.h"
#include "ui/kit/countdown/countdown_timer.h"

namespace qf {

namespace {

TEST(CountdownTimer, ARestartReplacesTheRunningCountdownAndOthersRunOn) {
    Stage stage;
    const Handle<CountdownTimerString> timer = CountdownTimerString::New();
    std::vector<std::string> ended;
    timer->StartCountdown("ticket", 2, [&] { ended.emplace_back("first"); });
    timer->StartCountdown("mission", 3, [&] { ended.emplace_back("mission"); });
    stage.StepSeconds(1.5F);
    // At 1.5 s the ticket starts again and is now due at 3.5 s, not 2 s. Mission stays due at 3 s,
    // so the checks at 2.5 s, 3.2 s and 3.7 s find none, one and both ended.
    timer->StartCountdown("ticket", 2, [&] { ended.emplace_back("restarted"); });
    stage.StepSeconds(1);
    EXPECT_TRUE(ended.empty());
    EXPECT_TRUE(timer->IsRunning("ticket"));

    stage.StepSeconds(0.7F);
    EXPECT_EQ(ended, std::vector<std::string>{"mission"});
    stage.StepSeconds(0.5F);
    EXPECT_EQ(ended, (std::vector<std::string>{"mission", "restarted"}));
    EXPECT_FALSE(timer->IsRunning("ticket"));

    timer->StartCountdown("ticket", 1, [&] { ended.emplace_back("cancelled"); });
    timer->CancelCountdown("ticket");
    stage.StepSeconds(1.5F);
    EXPECT_EQ(ended.size(), 2U);
    timer->Cleanup();
}

}  // namespace

}  // namespace qf

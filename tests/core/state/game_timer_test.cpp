/*
 * Moves time forward on a Stage and checks which countdowns of GameTimer run out, and how often.
 * Ticket countdowns are seen through the requests they send, gacha and generator countdowns
 * through the callbacks handed in with them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/state/game_timer.h"
#include "tests/support/request_recorder.h"
#include "tests/support/stage.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class GameTimerTest : public testing::Test {
protected:
    Stage stage;
    test::RequestRecorder requests;
    GameTimer timer;
};

TEST_F(GameTimerTest, ATicketCountdownAsksForItsCountOnceAndARestartReplacesIt) {
    // Member pointers let one body test both ticket kinds, which differ in setters, observed timer
    // and request number.
    struct Kind {
        void (GameTimer::*set)(uint64_t);
        void (GameTimer::*setMax)(int32_t);
        TicketTimer GameTimer::*tickets;
        uint32_t request;
    };
    for (const Kind kind :
         {Kind{&GameTimer::SetSinglePlayerTicketTimer, &GameTimer::SetSinglePlayerTicketTimeMax,
               &GameTimer::singlePlayerTicketTimer, 1600},
          Kind{&GameTimer::SetMultiPlayerTicketTimer, &GameTimer::SetMultiPlayerTicketTimeMax,
               &GameTimer::multiPlayerTicketTimer, 1601}}) {
        SCOPED_TRACE(kind.request);
        const auto set = [&](uint64_t seconds) { (timer.*kind.set)(seconds); };
        const TicketTimer& tickets = timer.*kind.tickets;
        (timer.*kind.setMax)(300);
        EXPECT_EQ(tickets.timeMax.GetValue(), 300);

        set(90);
        EXPECT_TRUE(tickets.nextTicket.GetValue());
        // With 80 seconds left, the countdown restarts at 60. Nothing may be sent after 59
        // seconds, and one request must be out after 61. The 100 seconds that follow also cover
        // the moment when the first countdown would have ended.
        stage.StepSeconds(10);
        set(60);
        stage.StepSeconds(59);
        EXPECT_THAT(requests.Take(), IsEmpty());
        stage.StepSeconds(2);
        EXPECT_THAT(requests.Take(), ElementsAre(ElementsAre(kind.request)));
        stage.StepSeconds(100);
        EXPECT_THAT(requests.Take(), IsEmpty());

        set(30);
        set(0);
        EXPECT_FALSE(tickets.nextTicket.GetValue());
        // Forty seconds would have been enough for the 30 that the zero cancelled.
        stage.StepSeconds(40);
        EXPECT_THAT(requests.Take(), IsEmpty());
    }
}

TEST_F(GameTimerTest, EachGachaListReplacesTheLastOneAndOffersWithoutAnEndGetNoCountdown) {
    int ended = 0;
    timer.SetGachaTimer({{"A", 30}, {"B", 0}}, [&] { ++ended; });
    stage.StepSeconds(5);
    // The two callbacks add different amounts, so a total of 10 shows that C ended once and that
    // neither A nor B ever did.
    timer.SetGachaTimer({{"C", 10}}, [&] { ended += 10; });
    stage.StepSeconds(60);
    EXPECT_EQ(ended, 10);
}

TEST_F(GameTimerTest, AGeneratorListedWithNothingLeftStopsButASingleUpdateOfNothingLeavesItRunning) {
    std::vector<uint32_t> due;
    const auto record = [&](uint32_t id) { due.push_back(id); };
    timer.SetGenerateItemTimer({{.id = 7, .remain = 20}, {.id = 8, .remain = 20}, {.id = 9, .remain = 20}},
                               record);
    // The zero leaves 7 at its 20 seconds, and 9 restarts at 40. The new list then stops 8 but
    // leaves 7 and 9 running, though it does not name them. So 7 is due by second 30 and 9 by
    // second 50.
    timer.UpdateGenerateItemTimer(7, 0, record);
    timer.UpdateGenerateItemTimer(9, 40, record);
    timer.SetGenerateItemTimer({{.id = 8, .remain = 0}}, record);
    stage.StepSeconds(30);
    EXPECT_THAT(due, ElementsAre(7));
    stage.StepSeconds(20);
    EXPECT_THAT(due, ElementsAre(7, 9));
}

}  // namespace
}  // namespace qf

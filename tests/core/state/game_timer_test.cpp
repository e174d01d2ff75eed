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

TEST_F(GameTimerTest, ATicketCountdownAsksForTheCountOnceAndARestartReplacesIt) {
    TicketTimer& tickets = timer.singlePlayerTicketTimer;
    tickets.SetTimer(90);
    EXPECT_TRUE(tickets.nextTicket.GetValue());
    stage.StepSeconds(10);
    tickets.SetTimer(60);
    stage.StepSeconds(59);
    EXPECT_THAT(requests.Take(), IsEmpty());
    stage.StepSeconds(2);
    EXPECT_THAT(requests.Take(), SizeIs(1));
    stage.StepSeconds(100);
    EXPECT_THAT(requests.Take(), IsEmpty());

    tickets.SetTimer(30);
    tickets.SetTimer(0);
    EXPECT_FALSE(tickets.nextTicket.GetValue());
    stage.StepSeconds(40);
    EXPECT_THAT(requests.Take(), IsEmpty());
}

TEST_F(GameTimerTest, EachGachaListReplacesTheLastOneAndOffersWithoutAnEndGetNoCountdown) {
    int ended = 0;
    timer.SetGachaTimer({{"A", 30}, {"B", 0}}, [&] { ++ended; });
    stage.StepSeconds(5);
    timer.SetGachaTimer({{"C", 10}}, [&] { ended += 10; });
    stage.StepSeconds(60);
    EXPECT_EQ(ended, 10);
}

TEST_F(GameTimerTest, AGeneratorListedWithNothingLeftStopsButASingleUpdateOfNothingLeavesItRunning) {
    std::vector<uint32_t> due;
    const auto record = [&](uint32_t id) { due.push_back(id); };
    timer.SetGenerateItemTimer({{.id = 7, .remain = 20}, {.id = 8, .remain = 20}, {.id = 9, .remain = 20}},
                               record);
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

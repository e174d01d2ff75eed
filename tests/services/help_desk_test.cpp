/*
 * Opens help desk sessions against a fake server and watches the badge counts they report and the
 * requests they post. Each opening posts to the settings address when a new client is needed, and
 * then to the requests address for the comment counts. Replies queued with AnswerOnce are used in
 * order, one for each post.
 */
#include <gmock/gmock.h>

#include "services/support/help_desk_session.h"
#include "tests/support/sandbox/sandbox.h"

namespace qf::Vusk {
namespace {

using testing::ElementsAre;

const std::string SETTINGS = "/helpdesk/api/settings";
const std::string REQUESTS = "/helpdesk/api/requests";

struct HelpDeskTest : testing::Test, Sandbox {
    // The settings succeed by default, so a test queues a reply only where they should fail.
    HelpDeskTest() { AnswerJson(SETTINGS, {}); }

    void Open(const char* spec = "report") {
        HelpDeskSession::Open(remote.Url("/helpdesk"), spec, Owner::Forever(),
                              [this](auto count) { badges.push_back(count); });
        Settle();
    }

    std::vector<std::optional<int>> badges;
};

TEST_F(HelpDeskTest, TheBadgeSumsNewCommentsAndHidesWithoutRequests) {
    remote.AnswerOnce(REQUESTS,
                      {R"({"requests": [{"new_comments": 2}, {"new_comments": 0}, {"new_comments": 1}]})"});
    remote.AnswerOnce(REQUESTS, {R"({"requests": [{"new_comments": 0}]})"});
    remote.AnswerOnce(REQUESTS, {R"({"requests": []})"});
    remote.AnswerOnce(REQUESTS, {.status = 500});
    for (int window = 0; window < 4; ++window) {
        Open();
    }
    // The counts 2 + 0 + 1 give 3. A request without news gives 0, while an empty list and a
    // failed call both give no value, which hides the badge.
    EXPECT_THAT(badges, ElementsAre(3, 0, std::nullopt, std::nullopt));
    EXPECT_EQ(Posts(SETTINGS).size(), 1);
}

TEST_F(HelpDeskTest, AFailedOrClosedClientIsReplacedAndRequestsCarryTheLatestReport) {
    remote.AnswerOnce(SETTINGS, {.status = 401});
    Open();
    EXPECT_TRUE(Posts(REQUESTS).empty());
    Open();
    HelpDeskSession::Close();
    Open("latest");
    // The 401, the opening after it and the one after Close each need new settings, which makes 3
    // posts.
    EXPECT_EQ(Posts(SETTINGS).size(), 3);

    HelpDeskSession::SubmitRequest("My cat is offside", "th", Owner::Forever(), {});
    Settle();
    EXPECT_THAT(Posts(REQUESTS + "/create"),
                ElementsAre(testing::AllOf(testing::HasSubstr(R"("language":"th")"),
                                           testing::HasSubstr(R"([{"id":900014047443,"value":"latest"}])"))));
}

}  // namespace
}  // namespace qf::Vusk

/*
 * Checks a URL loader against a scripted remote while the tests advance time by hand with Pass.
 * Requests carry actions made by Note, which append to calls, so both the order and the moment of
 * each result can be compared. Queueing, retries and redirects are covered.
 */
#include "services/web/web_loader.h"

#include <gmock/gmock.h>

#include "tests/support/sandbox/sandbox.h"

namespace qf::Vusk::WebLoader {
namespace {

using testing::ElementsAre;

struct WebLoaderTest : testing::Test, Sandbox {
    WebLoaderTest() { remote.Answer("/ok", {"fine"}); }

    Actions Note(std::string what) {
        const auto note = [this, what](const HttpResponse& response) {
            calls.push_back(fmt::format("{} {}", what, response.status));
        };
        // The note is listed twice, yet a result is expected only once, so the entry with an empty
        // Owner must stay silent. The empty first action must be tolerated as well.
        return {{}, {Owner(), note}, {Owner::Forever(), note}};
    }

    std::vector<std::string> calls;
};

TEST_F(WebLoaderTest, AFailureIsReportedAfterTenSecondsAndHoldsOnlyTheQueue) {
    LoadURLDynamic(remote.Url("/missing"), Note("first"), Note("first failed"), Flag::QUEUE);
    LoadURLDynamic(remote.Url("/missing"), Note("silent"), std::nullopt, Flag::QUEUE);
    LoadURLDynamic(remote.Url("/ok"), Note("third"), std::nullopt, Flag::QUEUE);
    LoadURLDynamic(remote.Url("/ok"), Note("at once"), std::nullopt, Flag::IMMEDIATELY);
    Pass(9.75);
    EXPECT_THAT(calls, ElementsAre("at once 200"));
    // The silent request gets a 404 too, but without failure actions it adds no wait: "third"
    // arrives in the same quarter second as the first failure.
    Pass(0.25);
    EXPECT_THAT(calls, ElementsAre("at once 200", "first failed 404", "third 200"));
}

TEST_F(WebLoaderTest, TheRetryingFormGoesToTheBackOfTheQueueUntilItSucceeds) {
    remote.Answer("/flaky", {"at last"});
    remote.AnswerOnce("/flaky", {.status = 500});
    remote.AnswerOnce("/flaky", {.status = 500});
    LoadURLDynamic(remote.Url("/flaky"), Note("flaky"), Flag::QUEUE);
    LoadURLDynamic(remote.Url("/ok"), Note("steady"), Flag::QUEUE);
    Pass(40);
    EXPECT_THAT(calls, ElementsAre("steady 200", "flaky 200"));
    // Two replies of 500 and then the standing answer make three requests.
    EXPECT_EQ(remote.Requests("/flaky").size(), 3);
}

TEST_F(WebLoaderTest, FollowsFiveRedirectsAndNoMore) {
    for (int left = 1; left <= 6; ++left) {
        remote.Answer(fmt::format("/{}", left),
                      {.status = 302, .location = left == 1 ? "/ok" : fmt::format("/{}", left - 1)});
    }
    // From /5 the path is 5, 4, 3, 2, 1, ok, which is five redirects; /6 needs a sixth and ends
    // with status 0.
    LoadURLDynamic(remote.Url("/5"), Note("five"), Note("five failed"), Flag::IMMEDIATELY);
    LoadURLDynamic(remote.Url("/6"), Note("six"), Note("six failed"), Flag::IMMEDIATELY);
    Pass(10);
    EXPECT_THAT(calls, ElementsAre("five 200", "six failed 0"));
}

}  // namespace
}  // namespace qf::Vusk::WebLoader

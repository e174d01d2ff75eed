/*
 * Runs the start-up routine under different outcomes and reads what reached analytics, attribution
 * and the activity endpoint. Links or scenes may come before or after the routine, and StartUp
 * settles it before anything is checked. The last test needs no sandbox, as it only parses query
 * strings.
 */
#include "services/start_up.h"

#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "services/collectors/activity_collector.h"
#include "services/firebase/firebase_at.h"
#include "services/firebase/firebase_dynamic_links.h"
#include "tests/support/sandbox/sandbox.h"

namespace qf::Vusk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Seen = desktop::AnalyticsStandIn::LoggedEvent;
using Parameters = std::vector<sdk::Analytics::Parameter>;

const std::string ACTIVITY = "/api/v1/entrypoint/activity";

struct StartUpTest : testing::Test, Sandbox {
    void StartUp() {
        int completions = 0;
        // Campaign links are sent on as activities, and the collector throws if it is used before
        // its Setup, so this comes first.
        ActivityCollector::Setup("qen", "1.0", "client");
        StartRoutine(Owner::Forever(), VuskSetup([&] { ++completions; }));
        Settle();
        // The completion must run exactly once, also when Firebase fails to initialize.
        EXPECT_EQ(completions, 1);
    }

    auto& Events() { return Sdks().analytics.events; }
};

TEST_F(StartUpTest, TheMessagingTokenReachesAdjustBeforeItStartsAndStaysOutOfTheLog) {
    StartUp();
    const auto& adjust = Sdks().attribution;
    // An empty token would be contained in every log text, so the next check makes sense only with
    // a real one.
    ASSERT_THAT(adjust.pushToken, Not(IsEmpty()));
    EXPECT_THAT(Logged(LogType::Log), Each(Not(testing::HasSubstr(adjust.pushToken))));

    AdjustSetup();
    EXPECT_EQ(adjust.config.value().appToken, "qm3vnr8hpazc");
    EXPECT_EQ(adjust.config->environment, sdk::Attribution::Environment::Production);
}

TEST_F(StartUpTest, WithoutFirebaseStartUpFinishesAndAnalyticsStaysOff) {
    Sdks().firebase.outcome = sdk::Outcome::Failed;
    // Collection starts out switched on, and still neither the event nor the user ID gets through.
    Sdks().analytics.isCollecting = true;
    StartUp();
    FirebaseAT::LogEvent("shop_open");
    FirebaseAT::SetUserId("user@1");

    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_EQ(Sdks().analytics.userId, "");
    EXPECT_THAT(Logged(LogType::Error), ElementsAre("FirebaseAT: Initialization failed",
                                                    "FirebaseDynamicLinks: Initialization failed"));
}

TEST_F(StartUpTest, OnlyALinkWithACampaignIsReported) {
    // This link arrives before start-up and must be kept until then. The plus sign is decoded to a
    // space, and the medium and campaign it lacks become "none".
    Sdks().dynamicLinks.Deliver("https://link.example/?utm_source=cat+mag");
    StartUp();
    Sdks().dynamicLinks.Deliver("https://link.example/?other=1");
    Settle();

    const Parameters campaign{{"source", "cat mag"}, {"medium", "none"}, {"campaign", "none"}};
    EXPECT_THAT(Events(), ElementsAre(Seen{"campaign_details", campaign}, Seen{"app_open", campaign}));
    // The second link has no campaign and adds no post; the assertion also guards the index below.
    ASSERT_EQ(Posts(ACTIVITY).size(), 1);
    EXPECT_EQ(Json::Parse(Posts(ACTIVITY)[0])["payload"].Text(),
              R"({"source":"cat mag","medium":"none","campaign":"none"})");
}

TEST_F(StartUpTest, AnalyticsSeesActiveScenesAndConvertedValues) {
    Files::WriteAtomically(folder / "content/Scenes/Lobby.yaml", "children: []");
    Assets::Mount(std::make_shared<FolderSource>(folder / "content"));
    World::Current().LoadBuiltInScene("Lobby");
    Settle();
    StartUp();
    // The scene is loaded once before start-up, once in its place and once additively, yet a
    // single screen_view is expected.
    World::Current().LoadBuiltInScene("Lobby");
    World::Current().LoadBuiltInScene("Lobby", LoadSceneMode::Additive);
    Settle();

    using enum FirebaseAT::ValueType;
    // The requested type decides, not the one passed in: 12 becomes "12", "34" becomes 34, 5
    // becomes 5.0 and 6.7 is rounded to 7.
    FirebaseAT::LogEvent("e", {{"a", 12, STRING}, {"b", "34", LONG}, {"c", 5, DOUBLE}, {"d", 6.7, LONG}});
    // 1e300 does not fit a LONG, so the call throws and the list below holds no second "e".
    EXPECT_THROW(FirebaseAT::LogEvent("e", {{"a", 1e300, LONG}}), std::runtime_error);
    EXPECT_THAT(Events(), ElementsAre(Seen{"screen_view", {{"screen_name", "Lobby"}, {"screen_class", ""}}},
                                      Seen{"e", {{"a", "12"}, {"b", 34}, {"c", 5.0}, {"d", 7}}}));
}

TEST(DynamicLinks, ParseQueryString) {
    // Extra question marks at the start of the query are dropped, but the later one stays in the
    // key "?y". A value begins after the first equals sign, so "x=1=2" gives "1=2", and the first
    // of two equal keys wins. Decoding follows the splitting, or "a%26b" would break in two at its
    // "&". Without a question mark there is no query.
    const std::pair<const char*, FirebaseDynamicLinks::Query> cases[] = {
        {"u?x=1&y=&z", {{"x", "1"}, {"y", ""}}},
        {"u??x=1&?y=2", {{"x", "1"}, {"?y", "2"}}},
        {"u?x=1=2&x=3", {{"x", "1=2"}}},
        {"u?a%26b=c+d%3F", {{"a&b", "c d?"}}},
        {"u?", {}},
        {"x=1", {}},
        {"", {}},
    };
    for (const auto& [url, query] : cases) {
        EXPECT_EQ(FirebaseDynamicLinks::ParseQueryString(url), query) << url;
    }
}

}  // namespace
}  // namespace qf::Vusk

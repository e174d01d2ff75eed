/*
 * Drives the two static collectors through the sandbox and compares whole JSON bodies as text, so
 * the order of the keys counts too. Both tests first show that a call before Setup throws
 * std::logic_error. They then set the collector up, trigger it and call Settle before reading what
 * was posted or logged. Activities are sent by direct calls, while errors reach their collector
 * through Log::Write.
 */
#include <gmock/gmock.h>

#include "services/collectors/activity_collector.h"
#include "services/collectors/exception_collector.h"
#include "tests/support/sandbox/sandbox.h"

namespace qf::Vusk {
namespace {

using testing::ElementsAre;

struct CollectorsTest : testing::Test, Sandbox {};

TEST_F(CollectorsTest, ActivitiesCarryTheirRecordAndTheUserOnceKnown) {
    const std::string path = "/api/v1/entrypoint/activity";
    EXPECT_THROW(ActivityCollector::SendUserActivity("early"), std::logic_error);
    Sdks().device.facts.operatingSystem = "CatOS";
    ActivityCollector::Setup("qen", "1.0", "device");
    // A second Setup changes nothing: both bodies below still carry "qen", "1.0" and "device".
    ActivityCollector::Setup("ignored", "", "");

    // The 500 is used up by the first event and leaves no warning, so the one expected at the end
    // comes from the second reply's message.
    remote.AnswerOnce(path, {.status = 500});
    ActivityCollector::SendUserActivity("first_open");
    Settle();
    AnswerJson(path, {{"message", "unknown event"}});
    ActivityCollector::SetUsername("gt@7");
    // The payload is JSON text inside a JSON string, hence the escaped quotes; an event without
    // parameters carries "{}".
    ActivityCollector::SendUserActivity("capture_screen", {{"room", 1}});
    Settle();

    const std::string common =
        R"({"app_name":"qen","app_version":"1.0","platform":"android","os_version":"CatOS","device_id":"device",)";
    EXPECT_THAT(
        Posts(path),
        ElementsAre(
            common + R"("user_name":"","event_name":"first_open","payload":"{}"})",
            common + R"("user_name":"gt@7","event_name":"capture_screen","payload":"{\"room\":1}"})"));
    EXPECT_THAT(Logged(LogType::Warning), ElementsAre("Activity Collector: unknown event"));
}

TEST_F(CollectorsTest, EachErrorIsPostedOnceARunAndNothingMilder) {
    EXPECT_THROW(ExceptionCollector::SetUsername("early"), std::logic_error);
    // Facts left unset still appear in the report: text as "n/a", the graphics memory as 0 and the
    // two flags as False.
    Sdks().device.facts = {
        .type = "Desktop", .processorCount = 2, .processorMegahertz = 900, .memoryMegabytes = 64};
    ExceptionCollector::Setup(35, "1.0", "key", "client");
    ExceptionCollector::SetUsername("user@7");
    for (const LogType type : {LogType::Log, LogType::Warning}) {
        Log::Write(type, "mild");
    }
    Log::Write(LogType::Error, "broken", "here");
    Log::Write(LogType::Error, "broken", "here");
    Settle();
    EXPECT_THAT(
        Posts("/submit/35"),
        ElementsAre(R"({"key":"key","version":"1.0","platform":"android","device":"Device\nType: Desktop\n)"
                    R"(OS\nName: n/a\nFamily: n/a\nSystem\nCPU Count: 2\nCPU Frequency: 900 MHz\n)"
                    R"(Memory: 64 MB\nAudio: False\nVibration: False\nGraphic\nName: n/a\nType: n/a\n)"
                    R"(Version: n/a\nMemory: 0\n","clientId":"client","username":"user@7",)"
                    R"("message":"broken\nhere"})"));

    // The second argument is part of what makes an error new: "broken" with "here" was posted
    // once, and "elsewhere" and "thrown" add one each, which makes 3.
    Log::Write(LogType::Assert, "broken", "elsewhere");
    Log::Write(LogType::Exception, "thrown");
    Settle();
    EXPECT_EQ(Posts("/submit/35").size(), 3);
}

}  // namespace
}  // namespace qf::Vusk

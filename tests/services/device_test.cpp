/*
 * Checks the device helpers against the sandbox's simulated device. A test sets facts or outcomes
 * through Sdks(), calls a static helper and then reads the device's state, the text returned or
 * the answers its callbacks collected. Where a result comes later, as with permission requests,
 * Settle must run before the check. Listeners and providers are tied to a Lifetime, and renewing
 * it takes them away.
 */
#include <gmock/gmock.h>

#include "engine/base/display.h"
#include "services/device/device_info.h"
#include "services/device/helper.h"
#include "services/device/keep_screen_on.h"
#include "services/device/open_url.h"
#include "services/device/permission.h"
#include "services/device/vibrate_manager.h"
#include "tests/support/sandbox/sandbox.h"
#include "ui/feedback/vibration_setting.h"

namespace qf::Vusk {
namespace {

using testing::ElementsAre;

struct DeviceTest : testing::Test, Sandbox {};

TEST_F(DeviceTest, OnlyTheLatestPermissionRequestIsAnsweredAndAGrantedOneAtOnce) {
    std::vector<std::string> answers;
    const auto request = [&](std::string who) {
        // The callback can run after this lambda has returned, so it holds its own copy of the
        // name and refers only to the list outside.
        AndroidPermission::RequestPermission(
            Permission::AndroidPermission::WRITE_EXTERNAL_STORAGE, Owner::Forever(),
            [&, who](const std::string& answer) { answers.push_back(who + answer); });
    };
    Sdks().permissions.outcome = sdk::Outcome::Failed;
    request("replaced:");
    // This request arrives before the first is answered and takes its place, so "replaced:" never
    // shows up among the answers.
    request("second:");
    Settle();
    Sdks().permissions.outcome = sdk::Outcome::Succeeded;
    request("third:");
    Settle();
    // The permission is held by now, so the answer comes during the call and no Settle follows.
    request("granted:");

    EXPECT_THAT(answers, ElementsAre("second:deny", "third:allow", "granted:allow"));
    EXPECT_TRUE(Sdks().permissions.HasPermission("android.permission.WRITE_EXTERNAL_STORAGE"));
    EXPECT_FALSE(World::Current().Find(AndroidPermission::NAME));
}

TEST_F(DeviceTest, WithoutADeviceIdTheClientIdIsMadeUpOnce) {
    Sdks().native.outcome = sdk::Outcome::Failed;
    const std::string id = Helper::GetClientID();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    Restart();
    // Failure is set again after the restart so that the device cannot supply the second ID; equal
    // IDs then mean the made-up one was stored.
    Sdks().native.outcome = sdk::Outcome::Failed;
    EXPECT_EQ(Helper::GetClientID(), id);
}

TEST_F(DeviceTest, SixtyFramesNeedFourCores) {
    // These are the two sides of the limit: 3 cores give a target of 0 and 4 cores give 60.
    for (const auto& [cores, rate] : {std::pair(3, 0), std::pair(4, 60)}) {
        Sdks().device.facts.processorCount = cores;
        Helper::AdjustFrameRate();
        EXPECT_EQ(Display::Current().targetFrameRate, rate);
    }
}

TEST_F(DeviceTest, TheScreenStaysOnUntilClosed) {
    using enum sdk::Device::SleepTimeout;
    const auto keeper = KeepScreenOnHelper::KeepScreenOn();
    EXPECT_EQ(Sdks().device.GetSleepTimeout(), NeverSleep);
    keeper->Close();
    Settle();
    EXPECT_EQ(Sdks().device.GetSleepTimeout(), SystemSetting);
}

TEST_F(DeviceTest, VibratesOnlyWhileTheSettingIsKnownAndOn) {
    // Of four calls, one vibrates: there is no provider yet here, then the setting is off, then
    // on, and at the end the provider is gone.
    VibrateManager::Vibrate();
    Lifetime settings;
    for (const bool isOn : {false, true}) {
        VibrationSetting::SetProvider(settings, [isOn] { return isOn; });
        VibrateManager::Vibrate();
    }
    settings.Renew();
    VibrateManager::Vibrate();
    EXPECT_EQ(Sdks().device.vibrations, 1);
}

TEST_F(DeviceTest, PathsAndOptionsAreNotOpenedAsLinksAndThePlayerHearsOfEachLinkNotOpened) {
    std::vector<std::string> unopened;
    Lifetime game;
    OpenUrlExtension::OnUnopened(game, [&](const std::string& url) { unopened.push_back(url); });
    // Five of the seven are refused. "./a:b" shows that a colon alone does not make a link, and
    // "FILE:" that capitals do not get a file link through.
    for (const char* url :
         {"", "/bin/sh", "--help", "./a:b", "FILE:///etc/passwd", "https://a.example", "line://ti/p"}) {
        OpenUrlExtension::OpenUrl(url);
    }
    EXPECT_THAT(Sdks().device.openedUrls, ElementsAre("https://a.example", "line://ti/p"));
    EXPECT_THAT(unopened, ElementsAre("", "/bin/sh", "--help", "./a:b", "FILE:///etc/passwd"));

    // A link that passes the check but cannot be opened is reported as well, as the sixth entry.
    // After Renew the listener is gone, so the third link leaves the count at 6.
    Sdks().device.opener = "no-such-opener";
    OpenUrlExtension::OpenUrl("https://b.example");
    EXPECT_EQ(unopened.back(), "https://b.example");
    game.Renew();
    OpenUrlExtension::OpenUrl("https://c.example");
    EXPECT_EQ(unopened.size(), 6U);
}

TEST_F(DeviceTest, TheReportLeavesOutWhatTheDeviceDoesNotReveal) {
    // The system memory is left unset and has no line in the report, whereas the unset vibration
    // flag is printed as False.
    Sdks().device.facts = {.name = "Den",
                           .type = "Desktop",
                           .operatingSystem = "CatOS 9",
                           .operatingSystemFamily = "Linux",
                           .processorCount = 2,
                           .processorMegahertz = 900,
                           .supportsAudio = true,
                           .graphics = {"Paw", "GLES", "3.0", 16}};
    EXPECT_EQ(DeviceInfo::GetInfo("7"),
              "UID: 7\nGame Version: 1.0.76\nBuild Version: 1.0.76\n2023-11-13 13:44:53\n"
              "Device\nName: Den\nType: Desktop\n"
              "Graphic\nName: Paw\nType: GLES\nVersion: 3.0\nMemory: 16\n"
              "OS\nName: CatOS 9\nFamily: Linux\n"
              "Processor\nCount: 2\nFrequency: 900\n"
              "Support\nAudio: True\nVibration: False");
}

}  // namespace
}  // namespace qf::Vusk

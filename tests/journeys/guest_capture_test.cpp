// A new guest whose picture of the login details cannot be saved is told why, in the chosen language.
#include <gtest/gtest.h>

#include <string_view>

#include "tests/support/journey/journey.h"

namespace qf {
namespace {

// One language with the messages expected after the first and the second refusal. The views point
// at string literals, which outlive the tests; a temporary string here would leave them dangling.
struct CaptureRefused {
    std::string_view language;
    std::string_view needsStorage;
    std::string_view openSettings;
};

class GuestCaptureJourney : public testing::TestWithParam<CaptureRefused> {
protected:
    Journey journey;
};

TEST_P(GuestCaptureJourney, ARefusedPictureExplainsFirstTheStorageAndThenTheSettings) {
    // Goes through the login step by step, since the picture is offered before the guest's game
    // starts.
    journey.Start();
    journey.PassFirstDialogs(GetParam().language);
    journey->Click("LoginSelection/OtherWay");
    journey->Click("OtherWayLogin/CreateGuestId");
    journey->WaitFor("CreateGuestId/StartGame");
    // Stays in force for both taps below, so the second message comes from being refused again,
    // not from a different outcome.
    journey.Sdks().permissions.outcome = sdk::Outcome::Failed;

    journey->Click("CreateGuestId/Screenshot");
    journey->StepUntil([&] { return journey->Shows(GetParam().needsStorage); });
    journey->StepSeconds(0.5F);
    journey->Picture("needs-storage");
    journey->Click("CreateGuestId/Screenshot");
    // The same button is tapped as before; what changes is that one refusal has already been
    // shown.
    journey->StepUntil([&] { return journey->Shows(GetParam().openSettings); });
    journey->StepSeconds(0.5F);
    journey->Picture("open-settings");
}

INSTANTIATE_TEST_SUITE_P(
    Languages, GuestCaptureJourney,
    testing::Values(CaptureRefused{"English", "Saving the picture needs access to your storage.",
                                   "Go to Settings > Permissions > Quillfen to allow saving pictures."},
                    CaptureRefused{"Japanese", "画像の保存にはストレージへのアクセスが必要です。",
                                   "画像を保存するには、設定 > 権限 > Quillfen で許可してください。"},
                    CaptureRefused{"Thai", "การจับภาพหน้าจอต้องใช้ที่จัดเก็บข้อมูล",
                                   "เลือกเมนู ตั้งค่า > การอนุญาต > Quillfen เพื่อเปิดการจับภาพหน้าจอ"}),
    [](const testing::TestParamInfo<CaptureRefused>& info) { return std::string(info.param.language); });

}  // namespace
}  // namespace qf

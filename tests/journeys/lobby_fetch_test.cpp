// Lobby screens whose pictures cannot be downloaded, such as while the bundle server is away: each opens
// for use without them instead of waiting for good, and shows them again once they can be downloaded.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/toggle.h"
#include "tests/support/journey/journey.h"
#include "ui/kit/buttons/button_manager.h"

namespace qf {
namespace {

struct Case {
    const char* bundle;
    /// The main menu's button to the screen.
    const char* open;
    /// What the screen holds back until its pictures are in.
    const char* ready;
    /// The way on from there, and what it leads to.
    const char* next;
    const char* arrives;
    /// What closes that again, if the header's back button doesn't.
    const char* close;
    /// The node whose picture comes from the bundle.
    const char* pictured;
    /// What says in its place what the picture would have shown, before and after the way on.
    const char* standIn = nullptr;
    const char* nextStandIn = nullptr;
    const char* standInText = nullptr;
};

const Case CASES[] = {
    {.bundle = "maps",
     .open = "MainMenu/SinglePlayer",
     .ready = "Singleplayer/KickOff",
     .next = "Singleplayer/KickOff",
     .arrives = "BtnStartMatch",
     .close = nullptr,
     .pictured = "Singleplayer/MapArea/map"},
    {.bundle = "promotions",
     .open = "MainMenu/Promotion",
     .ready = "Promotion/TabNewbie",
     .next = "promotion_7/Art",
     .arrives = "PromotionWindow/Buy",
     .close = "PromotionWindow/CloseButton",
     .pictured = "promotion_7/Art/Mount/Picture",
     .standIn = "promotion_7/Art/Name",
     .nextStandIn = "PromotionWindow/Name",
     .standInText = "Kitten Pack"},
};

void PrintTo(const Case& run, std::ostream* out) {
    *out << run.bundle;
}

/// Whether a touch reaches the control and it answers.
bool Usable(Journey& journey, const std::string& path) {
    const Handle<Node> node = journey->Find(path);
    if (!node || !journey->CanTouch(path)) {
        return false;
    }
    if (const Handle<Toggle> toggle = node->GetComponent<Toggle>()) {
        return toggle->Interactable();
    }
    if (const Handle<ButtonManager> button = node->GetComponent<ButtonManager>()) {
        return button->IsInteractable();
    }
    return true;
}

bool Pictured(Journey& journey, const std::string& path) {
    const Handle<Node> node = journey->Find(path);
    const Handle<Image> image = node ? node->GetComponent<Image>() : Handle<Image>{};
    return image && image->sprite;
}

class LobbyFetch : public testing::TestWithParam<Case> {};

TEST_P(LobbyFetch, TheScreenOpensForUseWithoutItsPicturesAndShowsThemOnceTheyAreBack) {
    const Case& run = GetParam();
    Journey journey{{.ownBundles = true}};
    journey.StartAsNewGuest();
    journey->log.Allow("could not be downloaded");
    journey->log.Allow("is unavailable until its bundle can be downloaded");
    journey.WithdrawBundle(run.bundle);

    journey->Click(run.open);
    journey->StepUntil([&] { return Usable(journey, run.ready); });
    journey->StepSeconds(1);
    journey->Picture(fmt::format("without-{}", run.bundle));
    EXPECT_FALSE(Pictured(journey, run.pictured));
    if (run.standIn) {
        EXPECT_EQ(journey->TextOf(run.standIn), run.standInText);
    }
    journey->Click(run.next);
    journey->WaitFor(run.arrives);
    journey->StepSeconds(1);
    journey->Picture(fmt::format("on-without-{}", run.bundle));
    if (run.nextStandIn) {
        EXPECT_EQ(journey->TextOf(run.nextStandIn), run.standInText);
    }

    // Once the bundle is back, the screen opened again has its pictures.
    journey.RestoreBundles();
    if (run.close) {
        journey->Click(run.close);
    }
    while (!journey->CanTouch(run.open)) {
        journey->Click("HeaderBackBtn");
        journey->StepSeconds(1);
    }
    journey->Click(run.open);
    journey->StepUntil([&] { return Usable(journey, run.ready) && Pictured(journey, run.pictured); });
    if (run.standIn) {
        EXPECT_FALSE(journey->Find(run.standIn));
        journey->Click(run.next);
        journey->WaitFor(run.arrives);
        journey->StepSeconds(1);
        EXPECT_FALSE(journey->Find(run.nextStandIn));
    }
}

INSTANTIATE_TEST_SUITE_P(Without, LobbyFetch, testing::ValuesIn(CASES),
                         [](const auto& run) { return std::string(run.param.bundle); });

}  // namespace
}  // namespace qf

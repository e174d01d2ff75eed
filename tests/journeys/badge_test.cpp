// The team badge: edited in the lobby, saved on the server, and the same after a restart.
#include <gtest/gtest.h>

#include "core/state/services.h"
#include "engine/canvas/dropdown.h"
#include "tests/journeys/tutorial_journey.h"
#include "tests/support/journey/journey.h"

namespace qf {
namespace {

// The parameter is the language the guest starts in; the fixture holds no state, so each run
// builds its own Journey.
class BadgeJourney : public testing::TestWithParam<Language> {};

TEST_P(BadgeJourney, APlayerEditsTheBadgeAndItIsKept) {
    Journey journey;
    journey.StartAsNewGuest(LanguageButton(GetParam()));
    journey->StepSeconds(1);
    journey->Picture("lobby");
    journey->Click("MainMenu/Badge");
    journey->WaitFor("BadgeEditor");
    journey->StepSeconds(1);
    journey->Picture("editor");
    // The smaller 4:3 size is only for this picture; the size set afterwards applies to every
    // later click and picture.
    journey->Resize({800, 600});
    journey->StepSeconds(0.5F);
    journey->Picture("editor-800x600");
    journey->Resize({1280, 720});

    journey->Click("Pages/Background/Part 6104");
    journey->Click("Tabs/EmblemTab");
    journey->Click("Pages/Emblem/Part 6203");
    journey->Click("Pages/Emblem/Colour");
    journey->StepSeconds(0.5F);
    journey->Picture("colours");
    journey->Click("Item 2");
    journey->StepSeconds(1);
    journey->Picture("chosen");

    journey->Click("Preview/Save");
    // The new background in the user data signals that the save has arrived, so the other fields
    // are read only after it.
    journey->StepUntil([] { return Utility::CurrentUserData().GetBadge().background == 6104; });
    // Held by value, so the later comparisons are against the badge as first saved.
    const wire::UserBadge saved = Utility::CurrentUserData().GetBadge();
    EXPECT_EQ(saved.foreground, 6203U);
    EXPECT_EQ(saved.foreground_color, 6003U);
    // No header part was picked, so it stays 0.
    EXPECT_EQ(saved.header, 0U);

    // Saved, the editor is left at once; a change made after the save is lost only when the player says so.
    journey->Click("HeaderBackBtn");
    journey->WaitFor("MainMenu");
    journey->Click("MainMenu/Badge");
    journey->WaitFor("BadgeEditor");
    // 6102 differs from the saved 6104, which gives the back button an unsaved change to ask
    // about.
    journey->Click("Pages/Background/Part 6102");
    journey->Click("HeaderBackBtn");
    journey->WaitFor("ConfirmDialog");
    journey->StepSeconds(0.5F);
    journey->Picture("leave");
    journey->Click("ConfirmDialog/Cancel");
    journey->WaitUntilGone("ConfirmDialog");
    EXPECT_TRUE(journey->Find("BadgeEditor"));
    journey->Click("HeaderBackBtn");
    journey->Click("ConfirmDialog/Confirm");
    journey->WaitFor("MainMenu");
    // Confirming dropped 6102, so the background is still 6104.
    EXPECT_EQ(Utility::CurrentUserData().GetBadge(), saved);
    journey.Start();
    journey.WaitForLobby();
    EXPECT_EQ(Utility::CurrentUserData().GetBadge(), saved);
}

// The suffix must be unique and made only of characters that GoogleTest accepts in test names.
INSTANTIATE_TEST_SUITE_P(In, BadgeJourney, testing::Values(Language::en, Language::th, Language::ja),
                         [](const auto& info) { return std::string(LanguageButton(info.param)); });

}  // namespace
}  // namespace qf

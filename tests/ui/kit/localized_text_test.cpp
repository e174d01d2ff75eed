/*
 * Builds labels with different localization settings and reads all their texts as one string after
 * each change of language. `UseLanguage` installs a lookup that prefixes the key with the
 * language, then refreshes the labels, so the prefix tells which language a label last received.
 */
#include "ui/kit/localization/localized_text.h"

#include <gtest/gtest.h>

#include "engine/canvas/text.h"
#include "engine/scene/world.h"
#include "tests/support/stage.h"

namespace qf {
namespace {

void UseLanguage(const std::string& language) {
    LocalizedTextCenter::Setup([language](const std::string& key) -> std::optional<std::string> {
        return key == "unknown" ? std::nullopt : std::optional(language + ":" + key);
    });
    LocalizedTextCenter::UpdateText();
}

TEST(LocalizedText, LabelsOfTheActiveSceneFollowTheLanguage) {
    Stage stage;
    UseLanguage("en");
    const Handle<Node> labels = stage.Build(R"(
        children:
          - {name: Keyed, Text: , LocalizedText: {text: "level {0}", args: [7]}}
          - {name: Typed, Text: {text: typed}, LocalizedText: }
          - {name: Unkeyed, Text: {text: typed}, LocalizedText: {disableUseTextDefault: true}}
          - {name: Hidden, active: false, Text: , LocalizedText: {text: hidden}}
          - {name: Unknown, Text: , LocalizedText: {text: unknown}}
          - {name: Player, Text: , LocalizedText: })");
    const auto shown = [&] {
        std::string all;
        for (const auto& text : labels->GetComponentsInChildren<Text>(Inactive::Include)) {
            all += text->GetText() + "|";
        }
        return all;
    };
    labels->Find("Player")->GetComponent<LocalizedText>()->SetPlayerText("{0}");

    stage.Step();
    // An unknown key is shown as it is, and a player's text keeps its braces because it is not
    // treated as a format. The inactive label is still empty.
    EXPECT_EQ(shown(), "en:level 7|en:typed|typed||unknown|{0}|");
    UseLanguage("th");
    // The refresh reaches the inactive label as well, and empties the one that has no key.
    EXPECT_EQ(shown(), "th:level 7|th:typed||th:hidden|unknown|{0}|");
    // Takes the labels out of the active scene, so the next refresh passes them by.
    labels->MakePersistent();
    UseLanguage("ja");
    EXPECT_EQ(shown(), "th:level 7|th:typed||th:hidden|unknown|{0}|");
}

}  // namespace
}  // namespace qf

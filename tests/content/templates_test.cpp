// Builds every template of the game, which finds unknown components and fields, dangling references and
// missing assets, and looks up the texts that the templates name.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "engine/canvas/image.h"
#include "engine/scene/template_text.h"
#include "tests/support/game_data/game_data.h"
#include "tests/support/stage.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {
namespace {

void MountAllContent() {
    Assets::Mount(std::make_shared<FolderSource>(test::BundledFolder()));
}

/// A template with parameters is only a part, and is checked through those that use it.
bool IsWholeTemplate(const AssetFile& file) {
    const bool isTable =
        file.key.starts_with("database/") || file.key.starts_with("localize/") || file.key == "mixer";
    if (file.extension != ".yaml" || isTable) {
        return false;
    }
    const DataTree root = DataTree::Parse(file.bytes);
    const auto describesANode = [](const DataTree::Entry& entry) {
        return entry.key == "children" || entry.key == "use" || IsComponentKey(entry.key);
    };
    return root.IsMap() && root.Find("params") == nullptr &&
           std::ranges::any_of(root.Entries(), describesANode);
}

/// A short figure or code, such as "3" or "GK", reads the same in every language.
bool IsSymbol(std::string_view text) {
    return text.size() <= 2 && text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") == text.npos;
}

/// The text of a template and of the templates it is made from, outside the kit.
std::string OwnSourceOf(const std::string& key, std::set<std::string>& seen) {
    const std::optional<AssetFile> file = Assets::Read(key);
    if (!file || !seen.insert(key).second) {
        return {};
    }
    const std::string& text = file->bytes;
    static const std::regex USE(R"(use: *"?([A-Za-z0-9_/]+))");
    std::string used;
    for (std::sregex_iterator match(text.begin(), text.end(), USE), end; match != end; ++match) {
        if (!(*match)[1].str().starts_with("Kit/")) {
            used += OwnSourceOf((*match)[1].str(), seen);
        }
    }
    return text + used;
}

TEST(Content, EveryTemplateBuildsAndHasItsTexts) {
    Stage stage;
    MountAllContent();
    const DataTree texts = DataTree::Parse(Assets::Get<TextAsset>("database/localize/en/en")->text);

    int checked = 0;
    for (const std::string& key : Assets::Keys()) {
        if (!IsWholeTemplate(*Assets::Read(key))) {
            continue;
        }
        ++checked;
        try {
            const Handle<Node> root = Assets::Get<TemplateAsset>(key)->Root();
            for (const auto& label : root->GetComponentsInChildren<LocalizedTextBase>(Inactive::Include)) {
                const std::string& text = label->TemplateKey();
                EXPECT_TRUE(text.empty() || IsSymbol(text) || texts.Find(text))
                    << label->GetNode().Path() << ": no text " << text;
            }
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
    EXPECT_GT(checked, 0);
}

/// The kit's icons have no picture of their own, so that one whose picture comes from code shows nothing
/// until it arrives. A star is shown only where a template asks for one.
TEST(Content, NoTemplateShowsAStarThatItDidNotAskFor) {
    Stage stage;
    MountAllContent();
    constexpr std::string_view STAR = "ui/icons/star";
    for (const std::string& key : Assets::Keys()) {
        if (!IsWholeTemplate(*Assets::Read(key))) {
            continue;
        }
        std::set<std::string> seen;
        const bool asks = OwnSourceOf(key, seen).find(STAR) != std::string::npos;
        const Handle<Node> root = Assets::Get<TemplateAsset>(key)->Root();
        for (const Handle<Image>& image : root->GetComponentsInChildren<Image>(Inactive::Include)) {
            EXPECT_TRUE(asks || !image->sprite || image->sprite->name != STAR)
                << image->GetNode().Path() << " shows the kit's star";
        }
    }
}

}  // namespace
}  // namespace qf

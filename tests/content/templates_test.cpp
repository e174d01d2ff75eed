// Builds every template of the game, which finds unknown components and fields, dangling references and
// missing assets, and looks up the texts that the templates name.

#include <gtest/gtest.h>

#include <algorithm>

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

}  // namespace
}  // namespace qf

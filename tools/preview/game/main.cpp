/*
 * Starts the preview tool with a hook that loads the label texts of the requested language.
 */
#include "engine/assets/assets.h"
#include "engine/base/data_tree.h"
#include "tools/preview/preview.h"
#include "ui/kit/localization/localized_string.h"

namespace qf {
namespace {

void UseTexts(const preview::Request& request) {
    const std::string table = fmt::format("database/localize/{0}/{0}", request.language);
    // The lookup owns the parsed table, because it is used after this function returns. An unknown
    // key yields no text.
    Vusk::Localization::LocalizedTextCenter::Setup(
        [texts = DataTree::Parse(Assets::Get<TextAsset>(table)->text)](const std::string& key) {
            const DataTree* text = texts.Find(key);
            return text != nullptr ? std::optional(text->AsString()) : std::nullopt;
        });
}

}  // namespace
}  // namespace qf

int main(int argc, char** argv) {
    return qf::preview::Main(argc, argv, qf::UseTexts);
}

/// The guide's advice after a match that the player did not win, each piece with a link to what helps.
#pragma once

#include <string>
#include <vector>

#include "data/store/match_advice.h"
#include "engine/assets/texture.h"
#include "engine/scene/template.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/dialogs/dialog.h"

namespace qf {

class Image;

class SuggestEntry : public Component {
public:
    struct Param {
        MatchSuggestType SuggestType{};
        std::string LinkCode;
        /// Without it, the advice has no button.
        Action OnLinkButton;
    };

    void Describe(Fields& fields) override;
    void Setup(const Param& param);

private:
    struct IconSelector {
        MatchSuggestType SuggestType{};
        Ref<Sprite> IconObject;

        void Describe(Fields& fields);
    };

    Handle<LocalizedTextBase> suggestText;
    Handle<LocalizedTextBase> linkText;
    Handle<ButtonManager> linkButton;
    Handle<Image> icon;
    std::vector<IconSelector> iconSelectors;
};

class UIMatchSuggest : public UICloseable {
public:
    struct SuggestParam {
        MatchSuggestType Type{};
        std::string LinkCode;
        Action OnGoToLink;
    };

    struct Param {
        /// The key of what the guide says.
        std::string EveCode;
        std::vector<SuggestParam> SuggestParams;
        /// Runs for the close button, but not for a link.
        Action OnBack;
    };

    void Describe(Fields& fields) override;
    void Setup(const Param& param);

private:
    Template<SuggestEntry> suggestEntryTemplate;
    Handle<Node> suggestParent;
    Handle<LocalizedTextBase> eveText;
    int maxSuggest = 2;
};

}  // namespace qf

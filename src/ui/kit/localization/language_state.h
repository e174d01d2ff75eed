/// Shows the page of the current language in the `PageSelecter` beside it.
#pragma once

#include "engine/scene/component.h"

namespace qf {

class LanguageState : public Component {
public:
    /// For every active one; the page is the language's number.
    static void UpdateLanguage(int value);

    void SetLanguage(int value);
};

}  // namespace qf

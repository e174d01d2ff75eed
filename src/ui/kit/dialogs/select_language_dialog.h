/// The choice of language.
#pragma once

#include <functional>

#include "ui/kit/selection/single_select.h"

namespace qf {

class UISelectLanguageDialog : public Component {
public:
    void Describe(Fields& fields) override;
    /// Opens with nothing selected; `onSelect` gets the language's number.
    void Setup(std::function<void(int)> onSelect);

private:
    Handle<SingleSelect> select;
};

}  // namespace qf

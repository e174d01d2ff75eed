/// The story so far: every line that was said in the scene, to read back.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "ui/kit/dialogs/dialog.h"

namespace qf {

class UINovelLog : public UIDialog {
public:
    void Describe(Fields& fields) override;

    /// Opens the log above everything; `onClose` runs when the reader closes it.
    static void Open(const std::vector<std::string>& log, Action onClose);

    void Setup(const std::vector<std::string>& log, Action onClose);

private:
    Handle<Node> rows;
    Template<Node> rowTemplate;
};

}  // namespace qf

/// Asks for a cat's new name, which may be anything but empty.
#pragma once

#include <functional>
#include <string>

#include "engine/canvas/text_field.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/dialogs/dialog.h"

namespace qf {

class UICatRenameDialog : public CloseUIEvent {
public:
    void Describe(Fields& fields) override;
    void Setup(std::function<void(const std::string&)> onConfirm, const std::string& prefixText);

private:
    Handle<TextField> input;
    Handle<ButtonManager> confirm;
};

}  // namespace qf

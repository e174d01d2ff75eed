/*
 * Passes the three actions of a `Param` to the hub's three buttons; `Setup` dereferences each
 * handle without a test, so all three must be filled before it runs.
 */
#include "cats/fusion/upgrade_hub.h"

namespace qf {
namespace {

void Bind(ButtonManager& button, const Action& action) {
    button.AddListener(action);
}

}  // namespace

QF_COMPONENT(UIUpgrade);

void UIUpgrade::Describe(Fields& fields) {
    fields("trainCatBtn", trainCatBtn);
    fields("fusionCatBtn", fusionCatBtn);
    fields("fusionEquipmentBtn", fusionEquipmentBtn);
}

void UIUpgrade::Setup(const Param& param) {
    Bind(*trainCatBtn, param.TrainCat);
    Bind(*fusionCatBtn, param.FusionCat);
    Bind(*fusionEquipmentBtn, param.FusionEquipment);
}

}  // namespace qf

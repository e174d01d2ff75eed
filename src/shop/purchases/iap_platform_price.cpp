/*
 * Fills the label on its own node with the Android price on creation; without a label, it logs an
 * error naming the node's path.
 */
#include "shop/purchases/iap_platform_price.h"

#include "core/loading/format.h"
#include "engine/canvas/text.h"

namespace qf {

QF_COMPONENT(IAPPlatformPrice);

void IAPPlatformPrice::Describe(Fields& fields) {
    fields("androidPrice", androidPrice);
    fields("iosPrice", iosPrice);
}

void IAPPlatformPrice::OnCreated() {
    if (const Handle<Text> label = GetComponent<Text>()) {
        label->SetPlainText(Utility::NumberFormat(androidPrice));
    } else {
        Log::Error("{} has a price but no label", GetNode().Path());
    }
}

}  // namespace qf

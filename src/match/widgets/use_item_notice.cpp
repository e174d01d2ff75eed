/*
 * Shows an item's picture and its localized description; unlike the intro's parts, both handles
 * must be set.
 */
#include "match/widgets/use_item_notice.h"

namespace qf {
namespace {

constexpr const char* ITEM_USE_LOCALIZE_CODE = "item_use_desc_";

}  // namespace

QF_COMPONENT(UseItemNotice);

void UseItemNotice::Describe(Fields& fields) {
    fields("icon", icon);
    fields("textLocal", textLocal);
}

void UseItemNotice::Setup(const Param& param) {
    icon->sprite = param.sprite;
    // Item 7 gives the key "item_use_desc_7".
    textLocal->SetText(ITEM_USE_LOCALIZE_CODE + std::to_string(param.itemId));
}

}  // namespace qf

/*
 * Names the settings that layout groups read from a child; the sizes themselves are worked out by
 * the groups.
 */
#include "engine/canvas/layout_element.h"

namespace qf {

QF_COMPONENT(LayoutElement);

void LayoutElement::Describe(Fields& fields) {
    fields("ignoreLayout", ignoreLayout);
    fields("preferredWidth", preferredWidth);
    fields("preferredHeight", preferredHeight);
    fields("flexibleWidth", flexibleWidth);
    fields("flexibleHeight", flexibleHeight);
}

}  // namespace qf

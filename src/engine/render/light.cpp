/*
 * Lists the sun's two colours as the light's named fields.
 */
#include "engine/render/light.h"

namespace qf {

QF_COMPONENT(Light);

void Light::Describe(Fields& fields) {
    fields("color", color);
    fields("ambient", ambient);
}

}  // namespace qf

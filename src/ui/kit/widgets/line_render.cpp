#include "ui/kit/widgets/line_render.h"

namespace qf {

QF_COMPONENT(LineRender);

}  // namespace qf

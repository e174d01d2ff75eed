#include "match/hud/giveup.h"

namespace qf {

QF_COMPONENT(UIGiveup);

}  // namespace qf

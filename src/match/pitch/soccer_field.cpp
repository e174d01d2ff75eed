/*
 * Scales the pitch and converts engine units to display units; at 2.5, the touch lines are 2.5 *
 * 16 = 40 apart.
 */
#include "match/pitch/soccer_field.h"

#include "match_engine/const.h"

namespace qf {

QF_COMPONENT(SoccerField);

void SoccerField::SetupPreferScale(float scale) {
    preferScale = scale;
    Initialize();
}

float SoccerField::GetScaleRatio() const {
    return preferScale * MODEL_WIDTH / static_cast<float>(2 * Qen::Const::FIELD_HALF_WIDTH);
}

}  // namespace qf

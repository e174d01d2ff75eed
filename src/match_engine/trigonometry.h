#pragma once

// Sine and cosine that give the same bits everywhere. System libraries differ in the last one, and
// one bit is enough to send a match another way.

namespace qf::Utils {

/// Within one unit in the last place for angles up to 360 radians either way.
double Sin(double radians);
double Cos(double radians);

}  // namespace qf::Utils

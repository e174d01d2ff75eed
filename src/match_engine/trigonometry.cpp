#include "match_engine/trigonometry.h"

#include <array>
#include <cmath>

namespace qf::Utils {
namespace {

/// A number of about 106 bits: a rounded value and what the rounding lost. A match needs only a few
/// hundred sines, so they can afford a plain Taylor series at this width.
struct Wide {
    double high = 0;
    double low = 0;
};

/// Pi/2 in three parts; two would lose the small remainder of an angle close to one of its multiples.
constexpr std::array HALF_PI{1.5707963267948966, 6.123233995736766e-17, -1.4973849048591698e-33};
constexpr int SERIES_TERMS = 13;

Wide ExactSum(double a, double b) {
    const double sum = a + b;
    const double partOfB = sum - a;
    return {sum, (a - (sum - partOfB)) + (b - partOfB)};
}

/// Two halves of 26 bits, whose products need no rounding.
Wide Split(double value) {
    const double scaled = value * (0x1p27 + 1);
    const double high = scaled - (scaled - value);
    return {high, value - high};
}

Wide ExactProduct(double a, double b) {
    const double product = a * b;
    const Wide x = Split(a);
    const Wide y = Split(b);
    return {product, (x.high * y.high - product) + x.high * y.low + x.low * y.high + x.low * y.low};
}

Wide operator+(Wide a, Wide b) {
    const Wide highs = ExactSum(a.high, b.high);
    const Wide lows = ExactSum(a.low, b.low);
    const Wide partial = ExactSum(highs.high, highs.low + lows.high);
    return ExactSum(partial.high, partial.low + lows.low);
}

Wide operator*(Wide a, Wide b) {
    const Wide product = ExactProduct(a.high, b.high);
    return ExactSum(product.high, product.low + (a.high * b.low + a.low * b.high));
}

Wide operator/(Wide a, double divisor) {
    const double quotient = a.high / divisor;
    const Wide remainder = a + ExactProduct(-quotient, divisor);
    return ExactSum(quotient, remainder.high / divisor);
}

/// The series of the cosine (`power` 0) or the sine (`power` 1) of an angle within an eighth of a turn.
double TaylorSeries(Wide angle, int power) {
    const Wide square = angle * angle;
    Wide term = power == 0 ? Wide{1, 0} : angle;
    Wide sum = term;
    for (int i = 1; i < SERIES_TERMS; ++i) {
        power += 2;
        term = term * square / -(power * (power - 1));
        sum = sum + term;
    }
    return sum.high;
}

double SineAfterQuarterTurns(double radians, int extraQuarters) {
    const double quarters = std::floor(radians / HALF_PI[0] + 0.5);
    Wide rest{radians, 0};
    for (const double part : HALF_PI) {
        rest = rest + ExactProduct(-quarters, part);
    }

    const double turned = quarters + extraQuarters;
    const double quadrant = turned - 4 * std::floor(turned / 4);
    const double magnitude = TaylorSeries(rest, quadrant == 0 || quadrant == 2 ? 1 : 0);
    return quadrant < 2 ? magnitude : -magnitude;
}

}  // namespace

double Sin(double radians) {
    return SineAfterQuarterTurns(radians, 0);
}

double Cos(double radians) {
    return SineAfterQuarterTurns(radians, 1);
}

}  // namespace qf::Utils

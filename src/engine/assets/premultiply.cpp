#include "engine/assets/premultiply.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace qf {
namespace {

#ifdef __SSE2__
/// `TimesAlpha` for the eight channels of two pixels, widened to 16 bits each. Alpha is multiplied by 255,
/// which keeps it.
__m128i TwoTimesAlpha(__m128i wide) {
    constexpr short FULL = 255;
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(wide, 0xFF), 0xFF);
    const __m128i factor =
        _mm_or_si128(_mm_andnot_si128(alphaLanes, alpha), _mm_and_si128(alphaLanes, _mm_set1_epi16(FULL)));
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(wide, factor), _mm_set1_epi16((FULL / 2) + 1));
    return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
}
#endif

}  // namespace

// Four pixels at a time where the processor can, since whole pictures go through here.
void Premultiply(std::span<const Color32> from, Color32* to) {
    std::size_t at = 0;
#ifdef __SSE2__
    static_assert(sizeof(Color32) == 4);
    const __m128i zero = _mm_setzero_si128();
    for (; at + 4 <= from.size(); at += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&from[at]));
        const __m128i low = TwoTimesAlpha(_mm_unpacklo_epi8(four, zero));
        const __m128i high = TwoTimesAlpha(_mm_unpackhi_epi8(four, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(&to[at]), _mm_packus_epi16(low, high));
    }
#endif
    for (; at < from.size(); ++at) {
        const Color32 pixel = from[at];
        to[at] = {TimesAlpha(pixel.r, pixel.a), TimesAlpha(pixel.g, pixel.a), TimesAlpha(pixel.b, pixel.a),
                  pixel.a};
    }
}

}  // namespace qf

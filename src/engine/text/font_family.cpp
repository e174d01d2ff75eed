/*
 * Serves one shared default family and picks the first font in a family that has a given
 * character.
 */
#include "engine/text/font_family.h"

#include "engine/base/run_state.h"

namespace qf {
namespace {

struct DefaultFonts {
    FontFamily family{
        .regular = {Assets::Get<Font>("fonts/latin"), Assets::Get<Font>("fonts/thai")},
        .bold = {Assets::Get<Font>("fonts/latin-bold"), Assets::Get<Font>("fonts/thai-bold")},
    };
};

}  // namespace

const FontFamily& FontFamily::Default() {
    return RunState<DefaultFonts>().family;
}

const Font* FontFamily::Pick(char32_t character, bool isBold) const {
    const auto& fonts = isBold ? bold : regular;
    for (const Ref<Font>& font : fonts) {
        if (font && font->Has(character)) {
            return font.get();
        }
    }
    // A null result makes ShapeText give the character no glyphs, so one that no font has falls to
    // the first font.
    return fonts.empty() ? nullptr : fonts.front().get();
}

}  // namespace qf

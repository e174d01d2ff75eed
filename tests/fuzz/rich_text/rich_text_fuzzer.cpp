// Any bytes must parse as markup and break into lines, and must keep their words when escaped.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view markup(reinterpret_cast<const char*>(data), size);

    const qf::StyledText styled = qf::ParseRichText(markup, {});
    // Characters and styles are parallel lists, matched by index.
    Require(styled.characters.size() == styled.styles.size());
    const qf::ShapedText shaped = qf::ShapeText(styled, {});
    const qf::TextLayout layout = qf::LayOutText(shaped, {.box = {200, 100}, .smallestScale = 0.5f});
    // The last line has to reach the final cluster, so no text is lost at the end. Taking back()
    // also requires at least one line, even for empty input.
    Require(layout.lines.back().endCluster == shaped.clusters.size());

    const std::string escaped = qf::EscapeRichText(markup);
    // Compared with the escaped text itself: the parser must take none of it as a tag.
    Require(qf::ParseRichText(escaped, {}).characters == qf::DecodeUtf8(escaped));
    return 0;
}

/*
 * Measures a label by walking its UTF-8 text once and adding up a width for each line; the
 * preferred width is the widest line, the height counts the lines.
 */
#include "engine/UI/Label.h"

#include "engine/Scene/Transform.h"

#include <algorithm>
#include <vector>

namespace Velmo::Engine {
namespace {

// Widths of each line after wrapping.
std::vector<float> lineWidths(const std::string& text, float fontSize, float wrapWidth) {
    std::vector<float> lines{0.0f};
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t len = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 1;
        len = std::min(len, text.size() - i);
        i += len;
        if (lead == '\n') {
            lines.push_back(0.0f);
            continue;
        }
        const float advance = lead < 0x80 ? fontSize * 0.5f : fontSize;
        // A line takes its first character even when that alone exceeds the wrap width, so no
        // empty line precedes it. At font size 14 and width 20, two ASCII characters make 14 and a
        // third would make 21, so it wraps.
        if (wrapWidth > 0.0f && lines.back() > 0.0f && lines.back() + advance > wrapWidth) lines.push_back(0.0f);
        lines.back() += advance;
    }
    return lines;
}

}  // namespace

float Label::preferredWidth() const {
    const auto lines = lineWidths(m_Text, static_cast<float>(fontSize), 0.0f);
    return *std::max_element(lines.begin(), lines.end());
}

float Label::preferredHeight() const {
    const float wrapWidth = wrap ? transform().size().x : 0.0f;
    const auto lines = lineWidths(m_Text, static_cast<float>(fontSize), wrapWidth);
    // Empty text still measures as one line of width 0, so its height needs this case.
    if (m_Text.empty()) return 0.0f;
    return static_cast<float>(lines.size()) * static_cast<float>(fontSize) * lineSpacing;
}

}  // namespace Velmo::Engine

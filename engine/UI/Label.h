// A text label. Nothing is rendered; the preferred size is measured with a fixed rule so that
// layout code gets the same numbers everywhere: an ASCII character is half the font size wide,
// any other character the full font size; a line is font size x line spacing high.
#pragma once

#include "engine/Assets/Font.h"
#include "engine/Math/Color.h"
#include "engine/Scene/Component.h"

#include <memory>
#include <string>

namespace Velmo::Engine {

class Label final : public Component {
public:
    const std::string& text() const { return m_Text; }
    void setText(std::string text) { m_Text = std::move(text); }

    Color color = Color::white();
    // Null draws with the built-in font.
    std::shared_ptr<Font> font;
    int fontSize = 14;
    float lineSpacing = 1.0f;
    // Wrap lines at the rectangle's width (when it is above 0) instead of overflowing.
    bool wrap = false;
    bool richText = true;

    bool drawsSomething() const override { return !m_Text.empty(); }

    float preferredWidth() const;
    float preferredHeight() const;

private:
    std::string m_Text;
};

}  // namespace Velmo::Engine

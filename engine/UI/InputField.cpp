/*
 * Typing, deleting and direct changes all end in setText, which applies the limit and raises the
 * change event only when the stored text differs.
 */
#include "engine/UI/InputField.h"

namespace Velmo::Engine {

void InputField::setText(std::string text) {
    if (characterLimit > 0) {
        // Count characters, not bytes: never cut a UTF-8 sequence in half.
        std::size_t chars = 0;
        std::size_t i = 0;
        for (; i < text.size(); ++i) {
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
                // Stops at the lead byte of the first character over the limit: with limit 2,
                // "aéb" is cut at byte 3, after both bytes of é.
                if (chars == static_cast<std::size_t>(characterLimit)) break;
                ++chars;
            }
        }
        text.resize(i);
    }
    if (text == m_Text) return;
    m_Text = std::move(text);
    onValueChanged.invoke(m_Text);
}

void InputField::deleteBackward() {
    if (m_Text.empty()) return;
    std::size_t cut = m_Text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(m_Text[cut]) & 0xC0) == 0x80) --cut;
    setText(m_Text.substr(0, cut));
}

void InputField::deactivate() {
    if (!m_Focused) return;
    m_Focused = false;
    onEndEdit.invoke(m_Text);
}

}  // namespace Velmo::Engine

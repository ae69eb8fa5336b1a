// A single-line text input: its text, a character limit, focus and edit events.
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/UIEvent.h"

#include <string>

namespace Velmo::Engine {

class InputField final : public Component {
public:
    bool drawsSomething() const override { return true; }
    const std::string& text() const { return m_Text; }
    // Cuts the text to `characterLimit` characters (0: no limit) and raises onValueChanged when
    // it changed.
    void setText(std::string text);
    int characterLimit = 0;
    bool interactable = true;

    bool isFocused() const { return m_Focused; }
    void select() { m_Focused = true; }
    void activate() { m_Focused = true; }
    // Ends editing as the player leaving the field does: raises onEndEdit with the text.
    void deactivate();

    // Typing into the field: appends text as a player would and raises onValueChanged.
    void type(const std::string& text) { setText(m_Text + text); }
    // The delete key: removes the last character (a whole UTF-8 sequence).
    void deleteBackward();

    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    void visitRefs(RefVisitor& v) override {
        v(onValueChanged);
        v(onEndEdit);
    }

private:
    std::string m_Text;
    bool m_Focused = false;
};

}  // namespace Velmo::Engine

/*
 * Holds the state of buttons, toggles and sliders and reports changes through their events, and
 * decides whether an image counts as drawing something. The notifying setters return early on an
 * unchanged value, so a listener writing the same value back does not start a loop.
 */
#include "engine/UI/Button.h"

#include "engine/Scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Velmo::Engine {

void Button::setInteractable(bool interactable) {
    if (m_Interactable == interactable) return;
    m_Interactable = interactable;
    if (!interactable) m_Pressed = false;
    Image* target = targetGraphic.get();
    if (transition != Transition::SpriteSwap || !target) return;
    if (!interactable) {
        // Remembered at the moment of disabling, so a sprite assigned while the button was usable
        // is the one restored.
        m_NormalSprite = target->sprite;
        if (spriteState.disabled) target->sprite = spriteState.disabled;
    } else if (m_NormalSprite) {
        target->sprite = m_NormalSprite;
        m_NormalSprite.reset();
    }
}

void Button::onPointerClick(const PointerEventData&) {
    if (m_Interactable && isActiveAndEnabled()) onClick.invoke();
}

void Toggle::setIsOn(bool on) {
    if (m_IsOn == on) return;
    setIsOnWithoutNotify(on);
    onValueChanged.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    m_IsOn = on;
    if (Image* g = graphic.get()) g->setEnabled(on);
}

float Slider::constrain(float v) const {
    // Ordering the bounds first lets a reversed range such as 10 to 0 work, since std::clamp needs
    // low before high.
    v = std::clamp(v, std::min(m_Min, m_Max), std::max(m_Min, m_Max));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setRange(float min, float max) {
    m_Min = min;
    m_Max = max;
    // Fits the old value to the new range: 8 becomes 5 under 0 to 5, and listeners are told.
    setValue(m_Value);
}

void Slider::setValue(float v) {
    const float c = constrain(v);
    if (c == m_Value) return;
    m_Value = c;
    onValueChanged.invoke(c);
}

void Slider::setValueWithoutNotify(float v) { m_Value = constrain(v); }

}  // namespace Velmo::Engine

namespace Velmo::Engine {

bool Image::drawsSomething() const {
    if (sprite) return true;
    if (!raycastTarget) return false;
    // Without a sprite, the image counts only if another enabled component on the same object
    // handles pointers.
    for (const auto& c : sceneObject().components())
        if (c.get() != this && c->enabled() && dynamic_cast<const PointerHandler*>(c.get())) return true;
    return false;
}

}  // namespace Velmo::Engine

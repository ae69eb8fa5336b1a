// Buttons and simple controls: click, toggle and slider, with their interactable switch.
#pragma once

#include "engine/Assets/Sprite.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/UIEvent.h"
#include "engine/UI/Image.h"
#include "engine/UI/Pointer.h"

#include <memory>

namespace Velmo::Engine {

struct SpriteState {
    std::shared_ptr<Sprite> highlighted;
    std::shared_ptr<Sprite> pressed;
    std::shared_ptr<Sprite> disabled;
};

// Presses, releases and clicks; a drag or a drop goes past to a handler above.
inline bool TakesPress(Pointer::Kind kind) {
    using K = Pointer::Kind;
    return kind == K::Enter || kind == K::Down || kind == K::Up || kind == K::Click || kind == K::Exit;
}

class Button : public Component, public PointerHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };

    UIEvent<> onClick;
    Ref<Image> targetGraphic;
    Transition transition = Transition::ColorTint;
    SpriteState spriteState;

    bool interactable() const { return m_Interactable; }
    // With sprite swap, a non-interactable button shows the disabled sprite on its target.
    void setInteractable(bool interactable);

    // What a click does: raises onClick when the button is interactable.
    void onPointerClick(const PointerEventData&) override;
    bool pressed() const { return m_Pressed; }
    void onPointerDown(const PointerEventData&) override { m_Pressed = m_Interactable; }
    void onPointerUp(const PointerEventData&) override { m_Pressed = false; }
    void onPointerExit(const PointerEventData&) override { m_Pressed = false; }
    bool takes(Pointer::Kind kind) const override { return TakesPress(kind); }

    void visitRefs(RefVisitor& v) override {
        Component::visitRefs(v);
        v(onClick);
        v(targetGraphic);
    }

private:
    bool m_Interactable = true;
    bool m_Pressed = false;
    std::shared_ptr<Sprite> m_NormalSprite;
};

class Toggle final : public Component, public PointerHandler {
public:
    bool interactable = true;
    // Shown (enabled) exactly while the toggle is on.
    Ref<Image> graphic;
    UIEvent<bool> onValueChanged;

    bool isOn() const { return m_IsOn; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    void onPointerClick(const PointerEventData&) override {
        if (interactable) setIsOn(!m_IsOn);
    }
    bool takes(Pointer::Kind kind) const override { return TakesPress(kind); }

    void visitRefs(RefVisitor& v) override {
        v(graphic);
        v(onValueChanged);
    }

private:
    bool m_IsOn = false;
};

class Slider final : public Component {
public:
    bool interactable = true;
    bool wholeNumbers = false;
    UIEvent<float> onValueChanged;

    float minValue() const { return m_Min; }
    float maxValue() const { return m_Max; }
    void setRange(float min, float max);
    float value() const { return m_Value; }
    // Clamped to the range (and rounded with whole numbers); raises onValueChanged on change.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const { return m_Max == m_Min ? 0.0f : (m_Value - m_Min) / (m_Max - m_Min); }

    void visitRefs(RefVisitor& v) override { v(onValueChanged); }

private:
    float constrain(float v) const;
    float m_Min = 0.0f;
    float m_Max = 1.0f;
    float m_Value = 0.0f;
};

}  // namespace Velmo::Engine

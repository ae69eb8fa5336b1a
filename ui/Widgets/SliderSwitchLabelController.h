// Colours a slider switch's on and off labels: on above 0, off otherwise.
#pragma once

#include "engine/Assets/AssetRef.h"
#include "engine/Math/Color.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"

// Follows the slider by listening to its changes. The two labels always get opposite colours, so
// one looks active while the other looks inactive.
class SliderSwitchLabelController : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<Velmo::Engine::Slider> Slider{"SliderSwitchLabelController.Slider"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> OnLabel{"SliderSwitchLabelController.OnLabel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> OffLabel{"SliderSwitchLabelController.OffLabel"};
    Velmo::Engine::Color ActiveColor;
    Velmo::Engine::Color InactiveColor;

    void OnSliderValueChange(float value) {
        // Exactly 0 counts as off, and any value above it, such as 0.1, as on.
        const bool on = value > 0.0f;
        if (OnLabel) OnLabel->color = on ? ActiveColor : InactiveColor;
        if (OffLabel) OffLabel->color = on ? InactiveColor : ActiveColor;
    }

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(Slider);
        v(OnLabel);
        v(OffLabel);
    }

protected:
    void start() override {
        // Without a slider the labels keep the colours they came with.
        if (!Slider) return;
        // Colours the labels for the starting value, since the listener added next hears only
        // later changes.
        OnSliderValueChange(Slider->value());
        // Captures a Ref instead of a bare this, so a change that comes after the component is
        // gone does nothing.
        Slider->onValueChanged.addListener([self = Velmo::Engine::Ref<SliderSwitchLabelController>(this)](float v) {
            if (self) self->OnSliderValueChange(v);
        });
    }
};

// A full-screen plain colour that fades in, reports once the screen is covered, and later fades
// out and destroys itself. Its fade is the asset's alpha tween.
#pragma once

#include <functional>

#include "engine/Assets/AssetRef.h"
#include "engine/Math/Color.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "ui/Tweens/TweenAlpha.h"

class SolidColorMask : public Velmo::Engine::Component {
public:
    static constexpr const char* Path = "GUI/Foreground/SolidColorMask";

    Velmo::Engine::AssetRef<Velmo::Engine::Image> Mask{"SolidColorMask.Mask"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> TweenA{"SolidColorMask.TweenA"};
    Velmo::Engine::Color MaskColor = Velmo::Engine::Color::white();
    std::function<void()> CallBackAciton;
    // The fade-in has finished and its callback has run.
    bool Started = false;

    // A shown copy under `parent` at the origin with scale 1; none when the built-in resource is
    // missing. Set MaskColor and CallBackAciton before the mask's first frame.
    static SolidColorMask* Create(Velmo::Engine::SceneObject* parent);

    // Waits for the fade-in, fades out, runs the action and destroys the mask.
    void Out(std::function<void()> callBackAction);

protected:
    void start() override;

private:
    Velmo::Engine::Routine FadeIn();
    Velmo::Engine::Routine FadeOut(std::function<void()> callBackAction);
};

// The transition mask of every screen change and request: covers the screen with a loading or
// connecting picture, optionally over a blurred still of the screen, tells its owner once the
// screen is covered, and fades away on request. The owner copies the template and sets the
// callback, the mask type and the blur switch in the same frame.
#pragma once

#include <functional>
#include <memory>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/Texture.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "ui/Tweens/TweenAlpha.h"

class ChangeMask : public Velmo::Engine::Component {
public:
    enum class MaskType : int { LOADING = 0, CONNECTING = 1 };

    static constexpr const char* Path = "GUI/Foreground/ChangeMask";
    // The transition masks' canvas order: above every window and dialog.
    static constexpr int SortingOrder = 100;

    Velmo::Engine::AssetRef<Velmo::Engine::Image> MaskImage{"ChangeMask.MaskImage"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> CirclePic{"ChangeMask.CirclePic"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> WordPart{"ChangeMask.WordPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ConnectingPic{"ChangeMask.ConnectingPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> LoadingPic{"ChangeMask.LoadingPic"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> TweenA{"ChangeMask.TweenA"};
    MaskType Mask = MaskType::LOADING;
    std::function<void()> CallBackAction;
    bool NeedBlur = true;
    bool Started = false;
    std::shared_ptr<Velmo::Engine::Texture> CapturePic;

    // A copy of the built-in template under `parent`; none when it is missing.
    static ChangeMask* Create(Velmo::Engine::SceneObject* parent);

    void Out(std::function<void()> callBackAction);

protected:
    void start() override;
    void onDestroy() override;

private:
    Velmo::Engine::Routine Into();
    Velmo::Engine::Routine OutRoutine(std::function<void()> callBackAction);
};

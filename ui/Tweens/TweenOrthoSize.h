// Tweens the orthographic size of the object's camera.
#pragma once

#include "engine/Rendering/Renderer.h"
#include "ui/Tweens/UITweener.h"

namespace Velmo::UI {

// Drives a camera's orthographic size from the base tween's factor. The camera is looked up once,
// on first use, and the result is kept, found or not. Without one, value() reads 0 and setValue()
// does nothing, so the tween still runs and ends normally.
class TweenOrthoSize final : public UITweener {
public:
    float from = 1.0f;
    float to = 1.0f;

    float value() {
        Engine::Camera* c = camera();
        return c ? c->orthographicSize : 0.0f;
    }
    void setValue(float v) {
        if (Engine::Camera* c = camera()) c->orthographicSize = v;
    }

    static TweenOrthoSize* Begin(Engine::SceneObject& object, float duration, float size) {
        return BeginTween<TweenOrthoSize>(object, duration, size);
    }
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    void visitRefs(Engine::RefVisitor& v) override {
        UITweener::visitRefs(v);
        v(mCam);
    }

protected:
    // f is not clamped, so a curve may overshoot: from 4 to 6, f 1.1 gives 6.2.
    void OnUpdate(float f, bool) override { setValue(from * (1.0f - f) + to * f); }

private:
    Engine::Camera* camera() {
        if (!mCached) {
            mCached = true;
            mCam = getComponent<Engine::Camera>();
        }
        return mCam.get();
    }
    bool mCached = false;
    Engine::Ref<Engine::Camera> mCam;
};

}  // namespace Velmo::UI

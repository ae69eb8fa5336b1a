// Tweens the "_Cutoff" float of the object's renderer material.
#pragma once

#include "engine/Rendering/Renderer.h"
#include "ui/Tweens/UITweener.h"

#include <algorithm>

namespace Velmo::UI {

// Applies the base tween's shaped factor to one material float. OnUpdate blends from and to, and
// every read or write goes through material(), which looks up the renderer on first use and keeps
// the result. Without a renderer, material or property, reads give 0 and writes do nothing.
class TweenCutoff final : public UITweener {
public:
    static constexpr const char* Property = "_Cutoff";
    float from = 0.0f;
    float to = 1.0f;

    // 0 without a renderer, material or the property.
    float value() {
        Engine::Material* m = material();
        return m ? m->getFloat(Property).value_or(0.0f) : 0.0f;
    }
    void setValue(float v) {
        if (Engine::Material* m = material(); m && m->getFloat(Property)) m->setFloat(Property, v);
    }

    static TweenCutoff* Begin(Engine::SceneObject& object, float duration, float cutoff) {
        return BeginTween<TweenCutoff>(object, duration, cutoff);
    }
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { setValue(from); }
    void SetCurrentValueToEnd() { setValue(to); }

    void visitRefs(Engine::RefVisitor& v) override {
        UITweener::visitRefs(v);
        v(mRenderer);
    }

protected:
    // The clamp keeps an overshooting curve inside the range: from 0.2 to 0.8, f 1.3 still gives
    // 0.8.
    void OnUpdate(float f, bool) override { setValue(from + (to - from) * std::clamp(f, 0.0f, 1.0f)); }

private:
    Engine::Material* material() {
        // The flag is set even when nothing is found, so the component search is not repeated each
        // frame.
        if (!mCached) {
            mCached = true;
            mRenderer = getComponent<Engine::Renderer>();
        }
        return mRenderer ? mRenderer->material.get() : nullptr;
    }
    bool mCached = false;
    Engine::Ref<Engine::Renderer> mRenderer;
};

}  // namespace Velmo::UI

// Tweens the colour of the object's renderer material and of its light. The light is on only
// while the colour is not (nearly) black.
#pragma once

#include "engine/Rendering/Renderer.h"
#include "ui/Tweens/UITweener.h"

namespace Velmo::UI {

// Either target may be missing. The renderer and light are looked up once, but the material is
// read through the renderer at each use, so a replaced material is followed.
class TweenColor final : public UITweener {
public:
    Engine::Color from = Engine::Color::white();
    Engine::Color to = Engine::Color::white();

    // Material colour, else light colour, else black.
    Engine::Color value() {
        cache();
        if (mRenderer && mRenderer->material) return mRenderer->material->color();
        if (mLight) return mLight->color;
        return Engine::Color::black();
    }
    void setValue(Engine::Color c) {
        cache();
        if (mRenderer && mRenderer->material) mRenderer->material->setColor(c);
        if (mLight) {
            mLight->color = c;
            // The three channels are summed and alpha is left out: 0.003 in each makes 0.009 and
            // turns the light off, while 0.004 in each makes 0.012 and keeps it on.
            mLight->setEnabled(c.r + c.g + c.b > 0.01f);
        }
    }

    static TweenColor* Begin(Engine::SceneObject& object, float duration, Engine::Color color) {
        return BeginTween<TweenColor>(object, duration, color);
    }
    bool MovesNothing() override {
        cache();
        // With neither a material nor a light there is nothing to move, whatever the end colours
        // are.
        return (!mRenderer || !mRenderer->material) && !mLight ? true : from == to;
    }
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { setValue(from); }
    void SetCurrentValueToEnd() { setValue(to); }

    void visitRefs(Engine::RefVisitor& v) override {
        UITweener::visitRefs(v);
        v(mRenderer);
        v(mLight);
    }

protected:
    void OnUpdate(float f, bool) override { setValue(Engine::Color::lerp(from, to, f)); }

private:
    void cache() {
        if (mCached) return;
        // Set before the lookups, so they are not repeated even when both find nothing.
        mCached = true;
        mRenderer = getComponent<Engine::Renderer>();
        mLight = getComponent<Engine::Light>();
    }
    bool mCached = false;
    Engine::Ref<Engine::Renderer> mRenderer;
    Engine::Ref<Engine::Light> mLight;
};

}  // namespace Velmo::UI

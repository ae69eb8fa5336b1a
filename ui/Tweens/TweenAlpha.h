// Tweens the alpha of the object's group-opacity component.
#pragma once

#include "engine/UI/Canvas.h"
#include "ui/Tweens/UITweener.h"

#include <algorithm>

namespace Velmo::UI {

// The alpha is written to the CanvasGroup on this very object; children are not searched.
class TweenAlpha final : public UITweener {
public:
    float from = 1.0f;
    float to = 1.0f;

    // 1 without a group-opacity component; writes are then ignored.
    float value() {
        cache();
        return mCG ? mCG->alpha() : 1.0f;
    }
    void setValue(float v) {
        cache();
        if (mCG) mCG->setAlpha(v);
    }

    static TweenAlpha* Begin(Engine::SceneObject& object, float duration, float alpha) {
        return BeginTween<TweenAlpha>(object, duration, alpha);
    }
    bool MovesNothing() override {
        // A missing group counts as nothing to move, just as equal end values do.
        cache();
        return !mCG || from == to;
    }
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    void visitRefs(Engine::RefVisitor& v) override {
        UITweener::visitRefs(v);
        v(mCG);
    }

protected:
    // Progress outside 0 to 1 is clamped: from 0 to 0.8, f = 0.5 gives 0.4 and f = 1.2 gives 0.8.
    void OnUpdate(float f, bool) override { setValue(from + (to - from) * std::clamp(f, 0.0f, 1.0f)); }

private:
    void cache() {
        if (mCached) return;
        // Set even when no group is found, so a group added later is never picked up.
        mCached = true;
        mCG = getComponent<Engine::CanvasGroup>();
    }
    bool mCached = false;
    Engine::Ref<Engine::CanvasGroup> mCG;
};

}  // namespace Velmo::UI

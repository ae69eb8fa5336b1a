// Tweens a float property that a subclass defines on the first component T found on the object
// or, failing that, among its children.
#pragma once

#include "ui/Tweens/UITweener.h"

#include <algorithm>

namespace Velmo::UI {

template <class T>
class FloatTweener : public UITweener {
public:
    float from = 0.0f;
    float to = 1.0f;

    virtual float value() = 0;
    virtual void setValue(float v) = 0;

    bool MovesNothing() override { return from == to; }
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    void visitRefs(Engine::RefVisitor& v) override {
        UITweener::visitRefs(v);
        v(mTarget);
    }

protected:
    T* target() {
        if (!mTarget) {
            T* t = getComponent<T>();
            mTarget = t ? t : sceneObject().template getComponentInChildren<T>(true);
        }
        return mTarget.get();
    }
    void OnUpdate(float f, bool isFinished) override {
        setValue(isFinished ? to : from + (to - from) * std::clamp(f, 0.0f, 1.0f));
    }

    Engine::Ref<T> mTarget;
};

}  // namespace Velmo::UI

// Button skin that eases its target's scale to each state's scale over 0.05 s of real time, then
// snaps it there after 0.05 s of game time. Every event starts its own animation; the last one
// to snap wins.
#pragma once

#include "engine/Assets/AssetRef.h"
#include "engine/Math/Vector3.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Transform.h"
#include "ui/Widgets/ButtonSkin.h"

class ButtonScale : public ButtonSkin {
public:
    static constexpr float AnimationTime = 0.05f;

    Velmo::Engine::AssetRef<Velmo::Engine::Transform> Target{"ButtonScale.Target"};
    Velmo::Engine::Vector3 NormalScale;
    Velmo::Engine::Vector3 HighlightScale;
    Velmo::Engine::Vector3 PressScale;
    Velmo::Engine::Vector3 DisableScale;

    void SetStatus(StatusType status) override;
    void SetPic(bool v) { Refresh(v); }

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        ButtonSkin::visitRefs(v);
        v(Target);
    }

protected:
    // Enter is ignored while any object is pressed, itself included; exit is never ignored.
    bool IgnoreEnter() const override;
    bool IgnoreExit() const override { return false; }

private:
    Velmo::Engine::Routine ScaleTo(Velmo::Engine::Vector3 scale);
};

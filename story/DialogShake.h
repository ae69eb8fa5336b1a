// The shake a row gives a story picture (a portrait or the prop) through the picture's position
// tween: one swing about the picture's origin, left and right or up and down; a tremble about its
// rest position until stopped; or the tremble stopped with the picture back at rest.
#pragma once

#include "engine/Math/Vector3.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "gamecore/DialogSetting.h"
#include "ui/Tweens/TweenPosition.h"

struct DialogShake {
    // Runs the shake of `type` on `owner`. `tremble` holds the running tremble; `rest` is read at
    // each of its steps, so it follows a picture placed anew meanwhile (it lives as long as `owner`).
    static void Set(Velmo::Engine::Component& owner, Velmo::Engine::RoutineHandle& tremble,
                    const Velmo::Engine::Ref<Velmo::UI::TweenPosition>& tween, const Velmo::Engine::Vector3& rest,
                    GameCore::HeroShock type);
};

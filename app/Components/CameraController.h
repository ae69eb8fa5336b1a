// Makes a camera ease toward a point one unit right of its target, at depth -15, faster with a
// larger tracking speed. Without a target it follows the object named "Character", if any.
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"

class CameraController : public Velmo::Engine::Component {
public:
    Velmo::Engine::Ref<Velmo::Engine::Transform> target;
    float trackingSpeed = 2.0f;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(target);
    }

protected:
    void start() override;
    void update() override;
};

// A check box: its check mark picture is shown exactly while chosen.
#pragma once

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"

class CheckBox : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<Velmo::Engine::Image> OnPic{"CheckBox.OnPic"};

    void SetPic(bool isChoice) {
        if (OnPic) OnPic->sceneObject().setActive(isChoice);
    }

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(OnPic);
    }

protected:
    void start() override { transform().setLocalScale(Velmo::Engine::Vector3::one()); }
};

// The root component of the start-up scene. Its fields are set on the scene object; it registers
// itself in the hub when it wakes and is the host of the routines that the hub starts for objects
// without a component of their own.
#pragma once

#include <string>

#include "app/Assets/LoadResourceManager.h"
#include "app/Assets/LoadTextureManager.h"
#include "app/Sound/SoundManager.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/Masks/SolidColorMask.h"

class GameMainObject : public Velmo::Engine::Component {
public:
    Velmo::Engine::Ref<SoundManager> Sound;
    Velmo::Engine::Ref<LoadTextureManager> LoadTexture;
    Velmo::Engine::Ref<LoadResourceManager> LoadResource;
    Velmo::Engine::Ref<EscapeManager> Escape;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> MainCanvas;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> AlertCanvas;
    Velmo::Engine::Ref<Velmo::Engine::Camera> MainCamera;
    Velmo::Engine::Ref<Velmo::Engine::PostProcessing> PostProcessing;
    bool GuideEnable = true;
    // The inviter's id taken from a deep link; sent at login.
    std::string RecommendInviteId;

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void awake() override;

private:
    // The solid-colour mask currently shown.
    Velmo::Engine::Ref<SolidColorMask> MaskObj;
};

// The animated cloud curtain between the home window and the world map. Its animation clips call
// back into it at their key frames: the curtain has closed, hide the curtain's mask, play the
// wind, and the curtain has opened (the cloud then goes). The back key is off from its start until
// the curtain's mask is hidden.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "app/Sound/SoundManager.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Math/Color.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Animator.h"
#include "ui/Escape/EscapeLock.h"

class CloudAni : public Velmo::Engine::Component, public Velmo::Engine::AnimationEventReceiver {
public:
    // The state whose clip closes the curtain and ends with IntoEnd, and the one whose clip opens
    // it and ends with CloseObj.
    static constexpr const char* IntoState = "P1";
    static constexpr const char* OutState = "P3";
    // The wind clip the curtains' "PlaySound" key frames name, a built-in resource.
    static constexpr const char* WindClip = "Sound/CloudWind";

    Velmo::Engine::AssetRef<Velmo::Engine::Animator> Animator{"CloudAni.Animator"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Mask{"CloudAni.Mask"};
    std::function<void()> IntoEndAction;
    std::function<void()> OutEndAction;
    std::shared_ptr<SoundPlayer> PlayWind;

    // How a curtain looks: its cloud pictures, each at a part of its own ("" is the curtain
    // itself), and the mask over them that takes the screen's touches until the opening clip
    // hides it.
    struct Picture {
        std::string part;
        std::string sprite;
    };
    struct Look {
        std::vector<Picture> clouds;
        std::string mask = "common_mask";
        Velmo::Engine::Color maskColor = Velmo::Engine::Color::white();
    };

    // Builds a curtain template on `object`, covering what it is copied under: its clouds, which
    // take no touch, its mask and the animator with the closing and the opening clip.
    static CloudAni& Build(Velmo::Engine::SceneObject& object, const Look& look);

    void Out(std::function<void()> endAction);

    // Key frames of the clips.
    void IntoEnd();
    void CloseMask();
    void PlaySound(std::shared_ptr<Velmo::Engine::AudioClip> clip);
    void CloseObj();

    // "PlaySound" names its clip in the key frame's text, a built-in resource path; a path that
    // nothing registers is an asset gap and plays nothing.
    void onAnimationEvent(const Velmo::Engine::AnimationEvent& event) override;

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    // The back key is off while the curtain's mask covers the screen.
    void start() override { m_EscapeLock.Hold(); }

private:
    void StopWind();

    EscapeLock m_EscapeLock;
};

// The shared vocabulary of the cut-scene clips: where a created thing is placed and where a move
// sends it, the records of the controller's object and particle registries, and the record of
// scene references a cut-scene is bound with.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Math/Vector3.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/SceneObject.h"

class DamageValue;
class HeroControl;
class SetIn;
class SoundPlayer;

class TimeLineEnum {
public:
    enum class HeroType : int32_t { Attacker = 0, Defender = 1 };
    enum class PositionType : int32_t {
        Attacker = 0,
        Defender = 1,
        Camera = 2,
        World = 3,
        FixedParent = 4,
        DefenderCenter = 5
    };
    enum class MoveType : int32_t {
        MoveOffset = 0,
        MoveToAttacker = 1,
        MoveToDefender = 2,
        MoveToFixedPosition = 3,
        BackToOrigin = 4,
        MoveToDefenderCenter = 5,
    };
};

enum class ParticleEndMode : int32_t { Direct = 0, Stop = 1 };

// A created thing hangs in three objects: the mirror holder (turned when the attacker is mirrored;
// destroying it destroys the chain), the placement holder the clips move, turn and scale, and the
// copy itself at the placement holder's origin.
class HeldInfo {
public:
    using Vector3 = Velmo::Engine::Vector3;

    virtual ~HeldInfo() = default;

    Velmo::Engine::Ref<Velmo::Engine::SceneObject> MirrorObj;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> ParentObj;
    // The defender tied to this copy by its creation index.
    Velmo::Engine::Ref<HeroControl> Defender;

    // The placement holder's transform; none once it is gone.
    Velmo::Engine::Transform* transform() const { return ParentObj ? &ParentObj->transform() : nullptr; }
    // The angles last set through LocalRotation, not read back from the scene.
    Vector3 LocalRotation() const { return m_LocalRotation; }
    void LocalRotation(Vector3 euler);
    // (1, 1, 1) once the holder is gone, where writing does nothing.
    Vector3 LocalScale() const;
    void LocalScale(Vector3 scale);
    void Destroy();

private:
    Vector3 m_LocalRotation;
};

class ObjectInfo final : public HeldInfo {
public:
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Obj{"ObjectInfo.Obj"};
};

class ParticleInfo final : public HeldInfo {
public:
    Velmo::Engine::AssetRef<Velmo::Engine::ParticleSystem> Particle{"ParticleInfo.Particle"};

    void Stop(bool withChildren);
    // False once the effect is gone.
    bool IsAlive(bool withChildren) const;
};

using ObjectInfoList = std::shared_ptr<std::vector<std::shared_ptr<ObjectInfo>>>;
using ParticleInfoList = std::shared_ptr<std::vector<std::shared_ptr<ParticleInfo>>>;

struct TimeLineEditorParameter {
    template <class T>
    using Ref = Velmo::Engine::Ref<T>;
    using ObjectRef = Ref<Velmo::Engine::SceneObject>;
    using SpriteRef = Ref<Velmo::Engine::SpriteRenderer>;

    Velmo::Engine::Ref<Velmo::Engine::Camera> MainCamera;
    Velmo::Engine::Vector3 LookAt;
    float Distance = 0.0f;
    ObjectRef FloorTransform, MidTransform, Back02Transform, Back01Transform, FrontRightTransform, FrontLeftTransform;
    SpriteRef Monochrome, NoFollowCameraMonochrome, SpriteBackground, NoFollowCameraSpriteBackground;
    Velmo::Engine::Ref<DamageValue> DamageValuePrefab;
    Velmo::Engine::Ref<SetIn> SetInPrefab;
    Velmo::Engine::Ref<SetIn> SetInReversePrefab;
    ObjectRef HeroParent;
    SpriteRef SpotlightBackground;
    ObjectRef SpotlightCircle;
    SpriteRef SpotlightCircleMask;
    ObjectRef SpotlightSide;
    SpriteRef SpotlightSideMask;
    std::shared_ptr<SoundPlayer> BattleStartSound;
};

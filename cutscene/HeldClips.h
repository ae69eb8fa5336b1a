// What the object clips and the particle clips share: creating copies in their three-object
// chains at the attacker, the defenders, the camera or the field, and moving, turning and scaling
// the records registered under a key. The two families differ only in their registry and record.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cutscene/ClipBase.h"
#include "cutscene/TimeLineEnum.h"
#include "engine/Assets/Prefab.h"

namespace HeldClips {

using Velmo::Engine::Vector3;

enum class AmountType : int32_t { Fixed = 0, Attacker = 1, Defender = 2 };
enum class RotateType : int32_t { Offset = 0, Fixed = 1 };

// The authored placing of the create clips, beside each family's key and template.
struct PlaceFields {
    AmountType m_AmountType = AmountType::Fixed;
    int32_t m_Amount = 0;
    TimeLineEnum::PositionType m_Position = TimeLineEnum::PositionType::Attacker;
    Vector3 m_Offset;
    // Authored with the clip; nothing reads it.
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> m_Parent;
    bool m_Follow = false;
    bool m_PositionMirror = true;
    bool m_AngleMirror = true;
};

// One copy's chain and copy, placed; `fill` makes the record from the copy (none: the copy is
// discarded). Returns the records in creation order.
std::vector<std::shared_ptr<HeldInfo>>
Create(TimeLineEditor& e, const std::string& key, const std::shared_ptr<Velmo::Engine::Prefab>& source,
       const PlaceFields& place, const std::function<std::shared_ptr<HeldInfo>(Velmo::Engine::SceneObject& copy)>& fill);

// The authored move of the move clips, beside each family's key.
struct MoveFields {
    bool m_FollowTime = true;
    TimeLineEnum::MoveType m_Type = TimeLineEnum::MoveType::MoveOffset;
    Vector3 m_Offset;
    Vector3 m_CastDirection;
    float m_Power = 1.0f;
    float m_Hight = 0.0f;
    float m_HightPower = 0.0f;
    bool m_Mirror = true;
};

struct MoveInfo {
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> m_Obj;
    TimeLineEnum::MoveType m_Type = TimeLineEnum::MoveType::MoveOffset;
    Vector3 m_StartPosition, m_TargetPosition;
};

// The move of the records under a key: captured at clip start, stepped each frame, landed at the end.
class Mover {
public:
    std::vector<MoveInfo> m_Objects;
    bool m_Start = false;

    void Begin(TimeLineEditor& e, const MoveFields& move, const std::vector<std::shared_ptr<HeldInfo>>& records);
    void Frame(const MoveFields& move, float t);
    void End();
};

// The authored turn of the rotation clips, beside each family's key.
struct RotateFields {
    bool m_FollowTime = true;
    RotateType m_Type = RotateType::Offset;
    Vector3 m_Angle;
    bool m_XMirror = false;
    bool m_YMirror = false;
};

struct RotateInfo {
    std::shared_ptr<HeldInfo> m_Particle;
    Vector3 m_StartAngle, m_TargetAngle;
};

class Rotator {
public:
    std::vector<RotateInfo> m_Particles;
    bool m_Start = false;

    void Begin(TimeLineEditor& e, const RotateFields& turn, const std::vector<std::shared_ptr<HeldInfo>>& records);
    void Frame(float t);
    void End();
};

struct ScaleInfo {
    std::shared_ptr<HeldInfo> m_Object;
    Vector3 m_StartScale, m_TargetScale;
};

class Scaler {
public:
    std::vector<ScaleInfo> m_Objects;
    bool m_Start = false;

    void Begin(bool followTime, Vector3 scale, const std::vector<std::shared_ptr<HeldInfo>>& records);
    void Frame(float t);
    void End();
};

template <class List>
std::vector<std::shared_ptr<HeldInfo>> Records(const List& list) {
    std::vector<std::shared_ptr<HeldInfo>> out;
    if (list)
        for (const auto& r : *list) out.push_back(r);
    return out;
}

}  // namespace HeldClips

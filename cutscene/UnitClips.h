// The unit clips: they act on the attacker or on every defender through its unit view: play a
// sprite action, tint, leave a ghost trail, change the mask mode, move, change the drawing order,
// rotate and scale. They land their own end state; the unit views' rest comes at the end of the
// cut-scene.
#pragma once

#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "cutscene/ClipBase.h"
#include "engine/Math/Color.h"
#include "engine/Rendering/Renderer.h"

// One unit's way, fixed when the clip starts. Both ends are stored so that each frame is worked
// out from them and not from the last frame, which keeps errors from adding up. The reference goes
// empty if the unit is destroyed.
struct UnitMoveInfo {
    Velmo::Engine::Ref<HeroControl> Control;
    Velmo::Engine::Vector3 StartPosition, TargetPosition;
};
// Angles in degrees as plain numbers per axis, so an end of 380 from a start of 20 is a full turn.
struct UnitRotationInfo {
    Velmo::Engine::Ref<HeroControl> Control;
    Velmo::Engine::Vector3 StartAngle, EndAngle;
};
// The end is already worked out for the unit, so later frames need not know whether the clip
// multiplied or replaced.
struct UnitScaleInfo {
    Velmo::Engine::Ref<HeroControl> Control;
    Velmo::Engine::Vector3 StartScale, EndScale;
};

using UnitList = std::vector<Velmo::Engine::Ref<HeroControl>>;

// The second argument holds the members a behaviour keeps between its calls; it is empty for clips
// that do all their work on play. These lines must stand before the assets, which name the
// behaviours as template arguments.
CUTSCENE_CLIP_BEHAVIOUR(UnitAction, )
CUTSCENE_CLIP_BEHAVIOUR(UnitColor, UnitList m_Heros; bool m_Start = false)
CUTSCENE_CLIP_BEHAVIOUR(UnitGhost, UnitList m_Heros)
CUTSCENE_CLIP_BEHAVIOUR(UnitMaskInteraction, UnitList Targets)
CUTSCENE_CLIP_BEHAVIOUR(UnitMove, std::vector<UnitMoveInfo> m_Heros; bool m_Start = false)
CUTSCENE_CLIP_BEHAVIOUR(UnitOrderInLayer, )
CUTSCENE_CLIP_BEHAVIOUR(UnitRotation, std::vector<UnitRotationInfo> m_Heros; bool m_Start = false)
CUTSCENE_CLIP_BEHAVIOUR(UnitScale, std::vector<UnitScaleInfo> m_Heros; bool m_Start = false)

struct UnitAction final : ClipAsset<UnitAction, UnitActionBehaviour> {
    bool m_Enable = true;
    TimeLineEnum::HeroType m_Target = TimeLineEnum::HeroType::Attacker;
    int32_t m_StartFrame = 0;
    int32_t m_EndFrame = -1;
    // Written for either style; ForStyle swaps the name for each unit when the clip plays.
    std::string m_ActionName;
    bool m_Loop = false;
    float m_TimeScale = 1.0f;
    bool m_FlipX = false, m_FlipY = false;

    // The action a unit in style A (or B) plays for `name`: the other style's stand-in is swapped.
    static std::string ForStyle(const std::string& name, bool styleA);
};

struct UnitColor final : ClipAsset<UnitColor, UnitColorBehaviour> {
    bool m_Enable = true;
    TimeLineEnum::HeroType m_Target = TimeLineEnum::HeroType::Attacker;
    // When false, the unit takes m_StartColor on play and m_EndColor is never used.
    bool m_FollowTime = false;
    Velmo::Engine::Color m_StartColor = Velmo::Engine::Color::white();
    Velmo::Engine::Color m_EndColor = Velmo::Engine::Color::white();
};

struct UnitGhost final : ClipAsset<UnitGhost, UnitGhostBehaviour> {
    bool m_Enable = true;
    TimeLineEnum::HeroType m_Target = TimeLineEnum::HeroType::Attacker;
    float m_SpawnRate = 0.05f;
    Velmo::Engine::Color m_Color = Velmo::Engine::Color::white();
    bool m_Additive = true;
    int32_t m_MaximumGhosts = 10;
    // A whole number here, turned into a float when it is handed to the unit.
    int32_t m_FadeSpeed = 10;
    float m_TextureFade = 1.0f;
};

struct UnitMaskInteraction final : ClipAsset<UnitMaskInteraction, UnitMaskInteractionBehaviour> {
    bool m_Enable = true;
    TimeLineEnum::HeroType m_Target = TimeLineEnum::HeroType::Attacker;
    Velmo::Engine::SpriteMaskInteraction MaskInteraction = Velmo::Engine::SpriteMaskInteraction::None;
};

struct UnitMove final : ClipAsset<UnitMove, UnitMoveBehaviour> {
    bool m_Enable = true;
    // On by default, unlike in the colour, rotation and scale clips; when off, the unit jumps to
    // its target on play.
    bool m_FollowTime = true;
    TimeLineEnum::HeroType m_Target = TimeLineEnum::HeroType::Attacker;
    TimeLineEnum::MoveType m_Type = TimeLineEnum::MoveType::MoveOffset;
    // Added to the start for MoveOffset, the place itself for MoveToFixedPosition, unused for
    // BackToOrigin, and otherwise handed to Beyond with the reference point.
    Velmo::Engine::Vector3 m_Offset;
    Velmo::Engine::Vector3 m_CastDirection;
    // Exponent on the progress: 1 moves evenly, 2 starts slowly, 0.5 starts fast. At 0 the unit
    // stands on its target from the first frame, as any number to the power of 0 is 1.
    float m_Power = 1.0f;
    float m_Hight = 0.0f;
    float m_HightPower = 0.0f;
    bool m_Mirror = true;
};

struct UnitOrderInLayer final : ClipAsset<UnitOrderInLayer, UnitOrderInLayerBehaviour> {
    bool Enable = true;
    TimeLineEnum::HeroType Target = TimeLineEnum::HeroType::Attacker;
    int32_t OrderInLayer = 0;
};

struct UnitRotation final : ClipAsset<UnitRotation, UnitRotationBehaviour> {
    // Offset turns on from the unit's present angle, Fixed goes to m_Angle whatever the unit had
    // before.
    enum class RotationType : int32_t { Offset = 0, Fixed = 1 };
    bool m_Enable = true;
    TimeLineEnum::HeroType m_Target = TimeLineEnum::HeroType::Attacker;
    Velmo::Engine::Vector3 m_Pivot;
    bool m_FollowTime = false;
    RotationType m_Type = RotationType::Offset;
    Velmo::Engine::Vector3 m_Angle;
    // Lets a flipped attacker reverse the angle, in Fixed mode as well.
    bool m_Mirror = true;
};

struct UnitScale final : ClipAsset<UnitScale, UnitScaleBehaviour> {
    // Offset is a factor on the present scale, not a sum, so the default of (1, 1, 1) changes
    // nothing there; with Fixed the same value sets the unit to (1, 1, 1).
    enum class ScaleType : int32_t { Offset = 0, Fixed = 1 };
    bool m_Enable = true;
    TimeLineEnum::HeroType m_Target = TimeLineEnum::HeroType::Attacker;
    Velmo::Engine::Vector3 m_Pivot;
    bool m_FollowTime = false;
    ScaleType m_Type = ScaleType::Offset;
    Velmo::Engine::Vector3 m_Scale = Velmo::Engine::Vector3::one();
};

// The spotlight clips: open the circular or the side spotlight through the controller, then move,
// scale and tint it over the clip. No clip closes a spotlight: the controller's Reset and Delete do.
#pragma once

#include "cutscene/ClipBase.h"
#include "engine/Math/Color.h"

// The second macro argument is a run of member declarations parted by semicolons; a bare comma in
// it would begin another macro argument. These lines come before the assets because each asset
// names its behaviour type in its base class.
CUTSCENE_CLIP_BEHAVIOUR(SpotlightCircleOpen, bool Started = false)
CUTSCENE_CLIP_BEHAVIOUR(SpotlightSideOpen, bool Started = false)
CUTSCENE_CLIP_BEHAVIOUR(SpotlightCircleMove, bool Started = false; Velmo::Engine::Vector3 StartPosition;
                        Velmo::Engine::Vector3 TargetPosition)
CUTSCENE_CLIP_BEHAVIOUR(SpotlightSideMove, bool Started = false; Velmo::Engine::Vector3 StartPosition;
                        Velmo::Engine::Vector3 TargetPosition)
CUTSCENE_CLIP_BEHAVIOUR(SpotlightCircleScale, bool Started = false;
                        Velmo::Engine::Vector3 StartScale = Velmo::Engine::Vector3::one())
CUTSCENE_CLIP_BEHAVIOUR(SpotlightSideScale, bool Started = false;
                        Velmo::Engine::Vector3 StartScale = Velmo::Engine::Vector3::one())
CUTSCENE_CLIP_BEHAVIOUR(SpotlightCircleColor, bool Started = false)
CUTSCENE_CLIP_BEHAVIOUR(SpotlightSideColor, bool Started = false)

namespace SpotlightClip {
// The numbers are written out so that inserting or reordering names does not shift existing
// values.
enum class PositionType : int32_t { Attacker = 0, Defender = 1, World = 2, DefenderCenter = 3 };
// The choice decides what m_Offset means: MoveOffset adds it to the light's current position,
// MoveToFixedPosition takes it as the position itself, and the other three combine it with the
// position of a unit or of the defenders' centre.
enum class MoveType : int32_t {
    MoveOffset = 0,
    MoveToAttacker = 1,
    MoveToDefender = 2,
    MoveToFixedPosition = 3,
    MoveToDefenderCenter = 4
};
}  // namespace SpotlightClip

struct SpotlightCircleOpen final : ClipAsset<SpotlightCircleOpen, SpotlightCircleOpenBehaviour> {
    using PositionType = SpotlightClip::PositionType;
    bool m_Enable = true;
    // When false, the end scale and colour are applied as soon as the clip plays, and the start
    // values are not used by the clip's own steps.
    bool m_FollowTime = true;
    bool m_Mirror = true;
    PositionType m_Position = PositionType::Attacker;
    Velmo::Engine::Vector3 m_Offset;
    bool m_NeedFollow = false;
    bool m_FollowY = false;
    // Start and end default to the same scale, so an untouched asset keeps the light at scale one
    // for the whole clip.
    Velmo::Engine::Vector3 m_StartScale = Velmo::Engine::Vector3::one();
    Velmo::Engine::Vector3 m_EndScale = Velmo::Engine::Vector3::one();
    Velmo::Engine::Color m_StartColor = Velmo::Engine::Color::white();
    Velmo::Engine::Color m_EndColor = Velmo::Engine::Color::white();
};

struct SpotlightSideOpen final : ClipAsset<SpotlightSideOpen, SpotlightSideOpenBehaviour> {
    using PositionType = SpotlightClip::PositionType;
    bool m_Enable = true;
    bool m_FollowTime = true;
    bool m_Mirror = true;
    bool m_FollowCamera = false;
    PositionType m_Position = PositionType::Attacker;
    Velmo::Engine::Vector3 m_Offset;
    Velmo::Engine::Vector3 m_StartScale = Velmo::Engine::Vector3::one();
    Velmo::Engine::Vector3 m_EndScale = Velmo::Engine::Vector3::one();
    Velmo::Engine::Color m_StartColor = Velmo::Engine::Color::white();
    Velmo::Engine::Color m_EndColor = Velmo::Engine::Color::white();
};

// Holds the fields shared by both move clips. Self and Behaviour are passed on to ClipAsset, so
// each light still gets its own asset type tied to its own behaviour.
template <class Self, class Behaviour>
struct SpotlightMoveAsset : ClipAsset<Self, Behaviour> {
    using MoveType = SpotlightClip::MoveType;
    bool m_Enable = true;
    bool m_FollowTime = true;
    // Takes effect only when the editor reports FlipX, and then negates just the x part of
    // m_Offset; m_CastDirection is left as authored.
    bool m_Mirror = true;
    MoveType m_Target = MoveType::MoveOffset;
    Velmo::Engine::Vector3 m_Offset;
    // Only the sum of the three components is used, and MoveOffset and MoveToFixedPosition ignore
    // it.
    Velmo::Engine::Vector3 m_CastDirection;
};
struct SpotlightCircleMove final : SpotlightMoveAsset<SpotlightCircleMove, SpotlightCircleMoveBehaviour> {};
struct SpotlightSideMove final : SpotlightMoveAsset<SpotlightSideMove, SpotlightSideMoveBehaviour> {};

template <class Self, class Behaviour>
struct SpotlightScaleAsset : ClipAsset<Self, Behaviour> {
    bool m_Enable = true;
    bool m_FollowTime = true;
    // An absolute end scale, not a factor: a light at scale 2 with m_Scale 1 shrinks to 1. The
    // start is read from the light at play, so there is no start field.
    Velmo::Engine::Vector3 m_Scale = Velmo::Engine::Vector3::one();
};
struct SpotlightCircleScale final : SpotlightScaleAsset<SpotlightCircleScale, SpotlightCircleScaleBehaviour> {};
struct SpotlightSideScale final : SpotlightScaleAsset<SpotlightSideScale, SpotlightSideScaleBehaviour> {};

template <class Self, class Behaviour>
struct SpotlightColorAsset : ClipAsset<Self, Behaviour> {
    bool m_Enable = true;
    bool m_FollowTime = true;
    // Applied at play whatever the light's current colour is, so a seamless chain needs this to
    // equal the previous clip's end colour.
    Velmo::Engine::Color m_StartColor = Velmo::Engine::Color::white();
    Velmo::Engine::Color m_EndColor = Velmo::Engine::Color::white();
};
struct SpotlightCircleColor final : SpotlightColorAsset<SpotlightCircleColor, SpotlightCircleColorBehaviour> {};
struct SpotlightSideColor final : SpotlightColorAsset<SpotlightSideColor, SpotlightSideColorBehaviour> {};

// The sound and stage-effect clips: a voice or sound effect, the defenders' hurt voices, a shake
// of a unit or the camera, the cut-in picture, a shadow change, a change of the background's
// picture or tint, and a move of the background layers.
#pragma once

#include <memory>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "cutscene/CameraSetting.h"
#include "cutscene/ClipBase.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Math/Color.h"

// Declares the clips as pairs: an asset struct holds the settings of one clip, and a behaviour
// class holds what playing it needs to keep from frame to frame. ClipAsset and ClipBehaviour tie
// the two together by template argument. Since a behaviour is declared before its asset, the voice
// asset is named ahead here. The background move also keeps a list of BackgroundMoveInfo, which
// carries the start and target of a single layer.
class SoundPlayer;
struct OtherPlayVoice;

class OtherPlayVoiceBehaviour final : public ClipBehaviour<OtherPlayVoice> {
public:
    bool Started = false;
    bool IsLoop = false;
    // Shared ownership keeps the player alive for this behaviour even after the controller has
    // cleared its own list of players.
    std::shared_ptr<SoundPlayer> Source;

    void onBehaviourPlay(const Velmo::Engine::FrameInfo& info) override;
    void onBehaviourPause(const Velmo::Engine::FrameInfo& info) override;
    void onGraphStop() override;

private:
    void StopLoop();
};

// The second argument is the extra state the behaviour carries between frames, written as member
// declarations; it stays empty where there is none.
CUTSCENE_CLIP_BEHAVIOUR(OtherPlayHurtVoice, )
CUTSCENE_CLIP_BEHAVIOUR(OtherShack, float m_TotalAngle = 0.0f)
CUTSCENE_CLIP_BEHAVIOUR(OtherSetIn, )
CUTSCENE_CLIP_BEHAVIOUR(OtherShadowSetting, std::vector<ShadowSettingInfo> m_Infos)
CUTSCENE_CLIP_BEHAVIOUR(OtherBackgroundChange, bool m_Start = false)

// One background layer's move.
class BackgroundMoveInfo {
public:
    using Vector3 = Velmo::Engine::Vector3;
    enum class MoveType : int32_t { MoveOffset = 0, MoveToFixedPosition = 1, BackToOrigin = 2 };
    enum class RotationType : int32_t { Offset = 0, Fixed = 1, BackToOrigin = 2 };

    BackgroundMoveInfo(Velmo::Engine::SceneObject* target, Vector3 initialPosition, Vector3 originAngle);

    Velmo::Engine::Ref<Velmo::Engine::SceneObject> Target;
    // The constructor is handed the initial position and the origin angle, but no origin position.
    Vector3 OriginPosition, TargetPosition, OriginAngle, TargetAngle, InitialPosition;

    void SetTargetPosition(MoveType type, Vector3 offset);
    void SetTargetRotation(RotationType type, Vector3 angle);
    void Move(float factor, float hightOffest);
    // Hands the angle back as a value; the controller's SetRotation takes a layer and an angle in
    // this form.
    Vector3 GetRotation(float factor) const;
};

// Stands after BackgroundMoveInfo because the list holds those by value. The two members are
// joined by a semicolon, as a bare comma would start another macro argument.
CUTSCENE_CLIP_BEHAVIOUR(OtherBackgroundMove, std::vector<BackgroundMoveInfo> m_Infos; bool m_Start = false)

struct OtherPlayVoice final : ClipAsset<OtherPlayVoice, OtherPlayVoiceBehaviour> {
    enum class TimeLineSound : int32_t { SoundEffect = 0, HeroVoice = 1 };
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> clip{"OtherPlayVoice.clip"};
    bool loop = false;
    bool m_Enable = true;
    TimeLineSound m_Type = TimeLineSound::SoundEffect;
    std::vector<std::shared_ptr<Velmo::Engine::AudioClip>> ExtraClips;
};

struct OtherPlayHurtVoice final : ClipAsset<OtherPlayHurtVoice, OtherPlayHurtVoiceBehaviour> {
    bool m_Enable = true;
};

// Swing runs through a full cycle every 360 degrees. With a totalAngle of 720, f = 0.125 reaches
// 90 degrees and gives 1, and f = 0.25 reaches 180 and gives 0. A total that is no multiple of 180
// ends away from rest.
struct OtherShack final : ClipAsset<OtherShack, OtherShackBehaviour> {
    enum class ShackTarget : int32_t { Attacker = 0, Defender = 1, Camera = 2 };
    bool m_Enable = true;
    // The default is not the enum's zero value: a clip that sets no target has the camera, not the
    // attacker.
    ShackTarget m_Target = ShackTarget::Camera;
    int32_t m_Speed = 1;
    float m_AmplitudeX = 0.0f;
    float m_AmplitudeY = 0.0f;
    bool m_Mirror = true;

    // The swing at progress f of a clip of `totalAngle` degrees: sin of the angle reached.
    static float Swing(float f, float totalAngle);
};

struct OtherSetIn final : ClipAsset<OtherSetIn, OtherSetInBehaviour> {
    bool m_Enable = true;
    // This and the next two settings match the parameters of the controller's CreateSetIn, in the
    // same order.
    Velmo::Engine::Color m_BackgroundColor = Velmo::Engine::Color::white();
    Velmo::Engine::Color m_LineColor = Velmo::Engine::Color::white();
    bool m_LineFollowCamera = true;
};

struct OtherShadowSetting final : ClipAsset<OtherShadowSetting, OtherShadowSettingBehaviour> {
    bool m_Enable = true;
    bool m_FollowTime = true;
    bool m_Mirror = true;
    TimeLineEnum::HeroType m_Target = TimeLineEnum::HeroType::Attacker;
    Velmo::Engine::Vector3 m_Offset;
    // One is the neutral scale; a zero default would collapse the shadow to nothing.
    Velmo::Engine::Vector3 m_Scale = Velmo::Engine::Vector3::one();
};

struct OtherBackgroundChange final : ClipAsset<OtherBackgroundChange, OtherBackgroundChangeBehaviour> {
    // The three kinds have their counterparts in the controller's SetChangeBackground,
    // SetChangeBackgroundColor and ChangeBackgroundEnd.
    enum class ChangeBackgroundType : int32_t { SetBackground = 0, SetColor = 1, CloseBackground = 2 };
    bool m_Enable = true;
    bool m_FollowTime = true;
    ChangeBackgroundType m_Type = ChangeBackgroundType::SetBackground;
    std::shared_ptr<Velmo::Engine::Sprite> m_Background;
    Velmo::Engine::Color m_StartColor = Velmo::Engine::Color::white();
    Velmo::Engine::Color m_EndColor = Velmo::Engine::Color::white();
    bool m_FollowCamera = true;
};

struct OtherBackgroundMove final : ClipAsset<OtherBackgroundMove, OtherBackgroundMoveBehaviour> {
    // After All, the values follow the controller's six layer members in their order, from
    // FloorTransform to FrontLeftTransform.
    enum class BackgroundMoveTarget : int32_t {
        All = 0,
        Floor = 1,
        Mid = 2,
        Back02 = 3,
        Back01 = 4,
        FrontRight = 5,
        FrontLeft = 6
    };
    using BackgroundMoveType = BackgroundMoveInfo::MoveType;
    using BackgroundRotationType = BackgroundMoveInfo::RotationType;
    bool m_Enable = true;
    bool m_FollowTime = true;
    BackgroundMoveTarget m_Target = BackgroundMoveTarget::All;
    // The same enum that BackgroundMoveInfo::SetTargetPosition takes, so the setting needs no
    // conversion.
    BackgroundMoveType m_Type = BackgroundMoveType::MoveOffset;
    Velmo::Engine::Vector3 m_Offset;
    float m_Power = 1.0f;
    float m_Hight = 0.0f;
    float m_HightPower = 0.0f;
    bool m_Mirror = true;
    BackgroundRotationType m_RotationType = BackgroundRotationType::Offset;
    Velmo::Engine::Vector3 m_Angle;
    bool m_XMirror = true, m_YMirror = true, m_ZMirror = true;
};

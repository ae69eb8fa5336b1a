/*
 * Carries out the stage clips of a cutscene: voices and sounds, shaking, the cut-in, unit shadows,
 * and background colour and movement. Each behaviour reads its asset, works on the units, layers
 * or camera held by the shared TimeLineEditor, and does nothing unless Acts() holds. Play prepares
 * the targets or applies the result at once; timed clips then blend in prepareFrame, which waits
 * while the editor's time stands, and pause settles the final or resting state. Offsets authored
 * for one side are negated on x when the editor is flipped and the asset asks for mirroring.
 */
#include "cutscene/StageEffectClips.h"

#include <cmath>

#include "app/GData.h"
#include "app/Sound/SoundManager.h"
#include "battle/DefenderInfo.h"
#include "battle/HeroControl.h"
#include "core/Utilities/Probability.h"

using namespace Velmo::Engine;
using namespace ClipMath;
using Velmo::Utilities::Probability;

namespace {

// The attacker, or every defender with a unit.
std::vector<HeroControl*> Targets(TimeLineEditor& e, TimeLineEnum::HeroType type) {
    // The pointers do not own the units. Any type other than Attacker selects the defenders, and
    // the list is empty when no unit is present, so callers can loop over it without a null test.
    std::vector<HeroControl*> out;
    if (type == TimeLineEnum::HeroType::Attacker) {
        if (e.Attacker) out.push_back(e.Attacker.get());
        return out;
    }
    for (const auto& d : e.Defenders())
        if (HeroControl* view = TimeLineEditor::ViewOf(d)) out.push_back(view);
    return out;
}

}  // namespace

// ---- voice ---------------------------------------------------------------------------------------

void OtherPlayVoiceBehaviour::onBehaviourPlay(const FrameInfo&) {
    // Started makes this a one-time action: a second play call on the same behaviour neither draws
    // another clip nor starts a second source.
    if (!Acts() || Started) return;
    TimeLineEditor& e = E();
    const OtherPlayVoice& a = *m_Asset;
    std::shared_ptr<AudioClip> clip = a.clip;
    if (!a.ExtraClips.empty()) {
        // The main clip takes part in the draw as entry 0. With two extras there are three
        // candidates, at indexes 0 to 2; an index outside the range yields null, and then no sound
        // is played.
        std::vector<std::shared_ptr<AudioClip>> candidates{a.clip};
        candidates.insert(candidates.end(), a.ExtraClips.begin(), a.ExtraClips.end());
        const int32_t index = Probability::GetRandomInt(static_cast<int32_t>(candidates.size()));
        clip = index >= 0 && index < static_cast<int32_t>(candidates.size()) ? candidates[static_cast<size_t>(index)]
                                                                             : nullptr;
    }
    IsLoop = a.loop;
    // The director's speed is read once here, so this code does not adjust the pitch if the speed
    // changes later.
    const float pitch = e.Director ? e.Director->speed : 1.0f;
    if (clip && GData::Sound) {
        if (a.m_Type == OtherPlayVoice::TimeLineSound::HeroVoice) {
            e.StopBattleStartSound();
            // The opening battle sound is stopped first, and only for a hero voice; other sounds
            // play alongside it.
            Source = GData::Sound->PlayVoice(clip, IsLoop, true, pitch);
        } else {
            Source = GData::Sound->PlaySound(clip, IsLoop, pitch);
        }
    }
    if (Source) {
        e.RecordSoundPlays(Source);
        // A clip that begins while time stands still gets its source, but held paused from the
        // outset.
        if (e.TimeStands()) Source->Pause();
    }
    Started = true;
}

void OtherPlayVoiceBehaviour::StopLoop() {
    // Only loops are cut off. A one-shot sound may outlast its clip and plays to its own end.
    if (Source && IsLoop) Source->Stop();
}

void OtherPlayVoiceBehaviour::onBehaviourPause(const FrameInfo&) { StopLoop(); }
void OtherPlayVoiceBehaviour::onGraphStop() { StopLoop(); }

void OtherPlayHurtVoiceBehaviour::onBehaviourPlay(const FrameInfo&) {
    if (!Acts()) return;
    TimeLineEditor& e = E();
    e.StopBattleStartSound();
    for (const auto& d : e.Defenders()) {
        // Null entries and defenders without hurt voices are passed over, so the rest still get
        // theirs.
        if (!d || d->HurtVoices().empty()) continue;
        const auto& voices = d->HurtVoices();
        const int32_t count = static_cast<int32_t>(voices.size());
        // A single voice needs no random draw. With several, each defender draws separately, so
        // their voices can differ within one play.
        const int32_t index = count == 1 ? 0 : Probability::GetRandomInt(count);
        if (index < 0 || index >= count || !GData::Sound) continue;
        // The player is handed to the editor and not kept here, which is why the pause callback
        // has nothing to stop.
        if (auto player = GData::Sound->PlayVoice(voices[static_cast<size_t>(index)], false, false, 1.0f))
            e.RecordSoundPlays(player);
    }
}
void OtherPlayHurtVoiceBehaviour::prepareFrame(const FrameInfo&) {}
void OtherPlayHurtVoiceBehaviour::onBehaviourPause(const FrameInfo&) {}

// ---- shake ---------------------------------------------------------------------------------------

float OtherShack::Swing(float f, float totalAngle) {
    // Progress is turned into an angle in degrees, wrapped to one turn and converted to radians
    // for the sine. With a total of 720, progress 0.125 gives 90 degrees and a swing of 1, while
    // 0.5 gives 360, which wraps to 0.
    const float a = Lerp(0.0f, totalAngle, f);
    return std::sin(std::fmod(a, 360.0f) / 180.0f * 3.1415927f);
}

void OtherShackBehaviour::onBehaviourPlay(const FrameInfo&) {
    // One unit of speed is one full swing over the clip, so speed 2 gives 720 degrees. The value
    // is fixed at play, and frames rely on it being set by then.
    if (Acts()) m_TotalAngle = static_cast<float>(m_Asset->m_Speed) * 360.0f;
}

void OtherShackBehaviour::prepareFrame(const FrameInfo& info) {
    if (!Acts() || E().TimeStands()) return;
    TimeLineEditor& e = E();
    const OtherShack& a = *m_Asset;
    const float s = OtherShack::Swing(Progress(info), m_TotalAngle);
    // Both axes share the same sine, so the target moves along a straight line whose slope is set
    // by the two amplitudes.
    float x = s * a.m_AmplitudeX;
    if (e.FlipX() && a.m_Mirror) x = -x;
    const Vector3 swing{x, s * a.m_AmplitudeY, 0.0f};
    switch (a.m_Target) {
    case OtherShack::ShackTarget::Attacker:
    case OtherShack::ShackTarget::Defender: {
        const auto type = a.m_Target == OtherShack::ShackTarget::Attacker ? TimeLineEnum::HeroType::Attacker
                                                                          : TimeLineEnum::HeroType::Defender;
        for (HeroControl* unit : Targets(e, type))
            if (unit->Shack) unit->Shack->transform().setLocalPosition(swing);
        break;
    }
    case OtherShack::ShackTarget::Camera:
        e.LookAt = e.LookAt + swing;
        e.SetCamera();
        break;
    }
}

void OtherShackBehaviour::onBehaviourPause(const FrameInfo&) {
    if (!Acts()) return;
    TimeLineEditor& e = E();
    switch (m_Asset->m_Target) {
    case OtherShack::ShackTarget::Attacker:
    case OtherShack::ShackTarget::Defender: {
        const auto type = m_Asset->m_Target == OtherShack::ShackTarget::Attacker ? TimeLineEnum::HeroType::Attacker
                                                                                 : TimeLineEnum::HeroType::Defender;
        for (HeroControl* unit : Targets(e, type))
            if (unit->Shack) unit->Shack->transform().setLocalPosition({});
        break;
    }
    case OtherShack::ShackTarget::Camera: e.SetCamera(); break;
    }
}

// ---- cut-in and shadow ---------------------------------------------------------------------------

void OtherSetInBehaviour::onBehaviourPlay(const FrameInfo&) {
    // The cut-in is only started here; later frames and the end of the clip leave it to the
    // editor.
    if (Acts()) E().CreateSetIn(m_Asset->m_BackgroundColor, m_Asset->m_LineColor, m_Asset->m_LineFollowCamera);
}
void OtherSetInBehaviour::prepareFrame(const FrameInfo&) {}
void OtherSetInBehaviour::onBehaviourPause(const FrameInfo&) {}

void OtherShadowSettingBehaviour::onBehaviourPlay(const FrameInfo&) {
    if (!Acts()) return;
    TimeLineEditor& e = E();
    const OtherShadowSetting& a = *m_Asset;
    Vector3 offset = a.m_Offset;
    if (e.FlipX() && a.m_Mirror) offset.x = -offset.x;
    // One entry is stored per unit, with the mirrored offset already worked out, so frames only
    // have to pass in the progress.
    for (HeroControl* unit : Targets(e, a.m_Target)) m_Infos.emplace_back(unit, offset, a.m_Scale);
    if (!a.m_FollowTime)
        for (auto& info : m_Infos) info.SetSetting(1.0f);
}

void OtherShadowSettingBehaviour::prepareFrame(const FrameInfo& info) {
    if (!Acts() || !m_Asset->m_FollowTime || m_Infos.empty() || E().TimeStands()) return;
    const float f = Progress(info);
    for (auto& shadow : m_Infos) shadow.SetSetting(f);
}

void OtherShadowSettingBehaviour::onBehaviourPause(const FrameInfo&) {
    if (!Acts() || !m_Asset->m_FollowTime || m_Infos.empty()) return;
    // Brings the shadows to the full setting even if the last frame stopped at, say, 0.97.
    for (auto& shadow : m_Infos) shadow.SetSetting(1.0f);
}

// ---- background ----------------------------------------------------------------------------------

void OtherBackgroundChangeBehaviour::onBehaviourPlay(const FrameInfo&) {
    if (!Acts()) return;
    TimeLineEditor& e = E();
    const OtherBackgroundChange& a = *m_Asset;
    using Type = OtherBackgroundChange::ChangeBackgroundType;
    switch (a.m_Type) {
    // Returns with m_Start untouched, so closing the background does not by itself begin a colour
    // blend.
    case Type::CloseBackground: e.ChangeBackgroundEnd(); return;
    // The fall-through is intended: a new background also takes the start colour and the same
    // timing as a plain colour change.
    case Type::SetBackground: e.SetChangeBackground(a.m_Background, a.m_FollowCamera); [[fallthrough]];
    case Type::SetColor:
        e.SetChangeBackgroundColor(a.m_StartColor);
        if (!a.m_FollowTime) {
            e.SetChangeBackgroundColor(a.m_EndColor);
            return;
        }
        m_Start = true;
        return;
    }
    // Reached only by a type value outside the three cases above; the frames then still blend the
    // colour.
    m_Start = true;
}

void OtherBackgroundChangeBehaviour::prepareFrame(const FrameInfo& info) {
    if (!Acts() || !m_Start || E().TimeStands()) return;
    // Progress is clamped here, so a value of 1.2 gives exactly the end colour and does not
    // overshoot it.
    E().SetChangeBackgroundColor(Color::lerp(m_Asset->m_StartColor, m_Asset->m_EndColor, Clamp01(Progress(info))));
}

void OtherBackgroundChangeBehaviour::onBehaviourPause(const FrameInfo&) {
    if (Acts() && m_Start) E().SetChangeBackgroundColor(m_Asset->m_EndColor);
}

BackgroundMoveInfo::BackgroundMoveInfo(SceneObject* target, Vector3 initialPosition, Vector3 originAngle)
    : Target(target), OriginAngle(originAngle), InitialPosition(initialPosition) {
    // The layer's position at this moment becomes the start of the move, so the entry must be
    // built before anything moves the layer. It is kept apart from InitialPosition, the resting
    // place supplied by the editor.
    if (target) OriginPosition = target->transform().localPosition();
}

void BackgroundMoveInfo::SetTargetPosition(MoveType type, Vector3 offset) {
    switch (type) {
    case MoveType::MoveOffset: TargetPosition = OriginPosition + offset; return;
    case MoveType::MoveToFixedPosition: TargetPosition = offset; return;
    // Returns to the resting place and ignores the offset, however many earlier clips have moved
    // the layer.
    case MoveType::BackToOrigin: TargetPosition = InitialPosition; return;
    }
}

void BackgroundMoveInfo::SetTargetRotation(RotationType type, Vector3 angle) {
    switch (type) {
    // Angles are added without wrapping: 350 plus 30 gives 380, so the layer turns 30 degrees
    // onwards and not 320 back.
    case RotationType::Offset: TargetAngle = OriginAngle + angle; return;
    case RotationType::Fixed: TargetAngle = angle; return;
    // Goes to the default angle, not to OriginAngle, which holds the rotation at the start of this
    // clip.
    case RotationType::BackToOrigin: TargetAngle = {}; return;
    }
}

void BackgroundMoveInfo::Move(float factor, float hightOffest) {
    if (Target)
        Target->transform().setLocalPosition(Lerp(OriginPosition, TargetPosition, factor) +
                                             Vector3{0.0f, hightOffest, 0.0f});
}

Vector3 BackgroundMoveInfo::GetRotation(float factor) const { return Lerp(OriginAngle, TargetAngle, factor); }

void OtherBackgroundMoveBehaviour::onBehaviourPlay(const FrameInfo&) {
    if (!Acts()) return;
    TimeLineEditor& e = E();
    const OtherBackgroundMove& a = *m_Asset;
    using Target = OtherBackgroundMove::BackgroundMoveTarget;
    // Pairs a layer's transform with that same layer's resting position and rotation. A new layer
    // needs a case here and a place in the list used for All.
    auto add = [&](Target t) {
        switch (t) {
        case Target::Floor:
            m_Infos.emplace_back(e.FloorTransform.get(), e.InitialFloorPosition, e.FloorRotation());
            return;
        case Target::Mid: m_Infos.emplace_back(e.MidTransform.get(), e.InitialMidPosition, e.MidRotation()); return;
        case Target::Back02:
            m_Infos.emplace_back(e.Back02Transform.get(), e.InitialBack02Position, e.Back02Rotation());
            return;
        case Target::Back01:
            m_Infos.emplace_back(e.Back01Transform.get(), e.InitialBack01Position, e.Back01Rotation());
            return;
        case Target::FrontRight:
            m_Infos.emplace_back(e.FrontRightTransform.get(), e.InitialFrontRightPosition, e.FrontRightRotation());
            return;
        case Target::FrontLeft:
            m_Infos.emplace_back(e.FrontLeftTransform.get(), e.InitialFrontLeftPosition, e.FrontLeftRotation());
            return;
        // All is expanded by the loop below and adds no entry of its own.
        case Target::All: return;
        }
    };
    if (a.m_Target == Target::All)
        for (Target t :
             {Target::Floor, Target::Mid, Target::Back02, Target::Back01, Target::FrontRight, Target::FrontLeft})
            add(t);
    else
        add(a.m_Target);
    if (m_Infos.empty()) return;
    const bool mirrored = e.FlipX();
    Vector3 offset = a.m_Offset;
    if (mirrored && a.m_Mirror) offset.x = -offset.x;
    Vector3 angle = a.m_Angle;
    // Each rotation axis has its own mirror flag, independent of the one for the offset, since a
    // flipped stage may need only some axes reversed.
    if (mirrored && a.m_XMirror) angle.x = -angle.x;
    if (mirrored && a.m_YMirror) angle.y = -angle.y;
    if (mirrored && a.m_ZMirror) angle.z = -angle.z;
    for (auto& info : m_Infos) {
        // Both targets must be set before the first Move or GetRotation, which blend towards them.
        info.SetTargetPosition(a.m_Type, offset);
        info.SetTargetRotation(a.m_RotationType, angle);
    }
    if (a.m_FollowTime) {
        m_Start = true;
        return;
    }
    for (auto& info : m_Infos) {
        info.Move(1.0f, 0.0f);
        e.SetRotation(info.Target.get(), info.GetRotation(1.0f));
    }
}

void OtherBackgroundMoveBehaviour::prepareFrame(const FrameInfo& info) {
    if (!Acts() || !m_Start || E().TimeStands()) return;
    const OtherBackgroundMove& a = *m_Asset;
    const float f = Progress(info);
    const float height = ArcLift(f, a.m_HightPower, a.m_Hight);
    for (auto& layer : m_Infos) {
        // The power shapes only the travel: with m_Power 2 and progress 0.5 the layer has covered
        // a quarter of its way, while its rotation is already half done.
        layer.Move(std::pow(f, a.m_Power), height);
        E().SetRotation(layer.Target.get(), layer.GetRotation(f));
    }
}

void OtherBackgroundMoveBehaviour::onBehaviourPause(const FrameInfo&) {
    if (!Acts() || !m_Start) return;
    // A height of 0 drops any remaining arc, so each layer comes to rest on its target position.
    for (auto& layer : m_Infos) layer.Move(1.0f, 0.0f);
}

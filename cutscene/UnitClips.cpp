/*
 * Plays the unit clips on the attacker or the defenders. On play a behaviour gathers its units and
 * applies its setting or notes a start and an end value; for colour, move, rotation and scale,
 * prepareFrame then blends between the two and onBehaviourPause lands exactly on the end. m_Start
 * tells the later calls that play got through, so they do nothing after a play that gave up early.
 * Blending rests while the editor's time stands. Units are held as references and tested before
 * each use, because one may vanish while a clip runs.
 */
#include "cutscene/UnitClips.h"

#include <cmath>

#include "battle/DefenderInfo.h"
#include "battle/HeroControl.h"

using namespace Velmo::Engine;
using namespace ClipMath;
using HeroType = TimeLineEnum::HeroType;

namespace {

// The attacker when there is one, or every defender that has a unit, in list order.
std::vector<HeroControl*> Targets(TimeLineEditor& e, HeroType type) {
    // Empty when there is nobody to act on, which turns the callers' loops into no-ops. The
    // pointers are plain, so a behaviour that needs the units later stores them as references.
    std::vector<HeroControl*> out;
    if (type == HeroType::Attacker) {
        if (e.Attacker) out.push_back(e.Attacker.get());
        return out;
    }
    for (const auto& d : e.Defenders())
        if (HeroControl* view = TimeLineEditor::ViewOf(d)) out.push_back(view);
    return out;
}

HeroControl* FirstDefender(TimeLineEditor& e) {
    return e.Defenders().empty() ? nullptr : TimeLineEditor::ViewOf(e.Defenders().front());
}

}  // namespace

// ---- action, colour, ghost, mask, order -----------------------------------------------------------

std::string UnitAction::ForStyle(const std::string& name, bool styleA) {
    // A swap also drops the trailing dash: style A turns "wb-" into "wa" but leaves its own "wa-"
    // alone. Other names pass through unchanged.
    if (styleA && (name == "wb" || name == "wb-")) return "wa";
    if (!styleA && (name == "wa" || name == "wa-")) return "wb";
    return name;
}

void UnitActionBehaviour::onBehaviourPlay(const FrameInfo&) {
    if (!Acts()) return;
    const UnitAction& a = *m_Asset;
    for (HeroControl* unit : Targets(E(), a.m_Target)) {
        // The name is chosen for each unit on its own, since defenders of both styles may stand in
        // one list.
        unit->SetAnimation(a.m_StartFrame, a.m_EndFrame, UnitAction::ForStyle(a.m_ActionName, unit->IsStyleA()),
                           a.m_Loop, a.m_TimeScale);
        unit->SetFlipX(a.m_FlipX, a.m_FlipY);
    }
}
// The action is started once on play; nothing is done per frame, and the end of the clip does not
// undo it.
void UnitActionBehaviour::prepareFrame(const FrameInfo&) {}
void UnitActionBehaviour::onBehaviourPause(const FrameInfo&) {}

void UnitColorBehaviour::onBehaviourPlay(const FrameInfo&) {
    if (!Acts()) return;
    for (HeroControl* unit : Targets(E(), m_Asset->m_Target)) m_Heros.emplace_back(unit);
    for (auto& unit : m_Heros)
        if (unit) unit->SetColor(m_Asset->m_StartColor, false);
    // Set even without m_FollowTime, so the two methods below must test that flag as well.
    m_Start = true;
}
void UnitColorBehaviour::prepareFrame(const FrameInfo& info) {
    if (!Acts() || !m_Start || !m_Asset->m_FollowTime || E().TimeStands()) return;
    // Progress is clamped before blending, so the tint cannot run past either colour. From white
    // to black, a progress of 0.25 gives a grey of 0.75.
    const Color c = Color::lerp(m_Asset->m_StartColor, m_Asset->m_EndColor, Clamp01(Progress(info)));
    for (auto& unit : m_Heros)
        if (unit) unit->SetColor(c, false);
}
void UnitColorBehaviour::onBehaviourPause(const FrameInfo&) {
    // Without m_FollowTime the start colour is the whole effect and stays; landing on m_EndColor
    // would replace it.
    if (!Bound() || !m_Start || !m_Asset->m_FollowTime) return;
    for (auto& unit : m_Heros)
        if (unit) unit->SetColor(m_Asset->m_EndColor, false);
}

void UnitGhostBehaviour::onBehaviourPlay(const FrameInfo&) {
    if (!Acts()) return;
    const UnitGhost& a = *m_Asset;
    for (HeroControl* unit : Targets(E(), a.m_Target)) m_Heros.emplace_back(unit);
    for (auto& unit : m_Heros)
        if (unit)
            unit->CreatGhost(a.m_SpawnRate, a.m_Color, a.m_Additive, a.m_MaximumGhosts,
                             static_cast<float>(a.m_FadeSpeed), a.m_TextureFade);
}
void UnitGhostBehaviour::prepareFrame(const FrameInfo&) {}
// Takes the trail off the units collected on play, not off whoever is a target now.
void UnitGhostBehaviour::onBehaviourPause(const FrameInfo&) {
    if (!Acts()) return;
    for (auto& unit : m_Heros)
        if (unit) unit->DeleteGhost();
}

void UnitMaskInteractionBehaviour::onBehaviourPlay(const FrameInfo&) {
    if (!Acts()) return;
    // The leading colons are needed: inside this class the member list Targets hides the function
    // of the same name.
    for (HeroControl* unit : ::Targets(E(), m_Asset->m_Target)) Targets.emplace_back(unit);
    for (auto& unit : Targets)
        if (unit) unit->SetMaskInteraction(m_Asset->MaskInteraction);
}
void UnitMaskInteractionBehaviour::prepareFrame(const FrameInfo&) {}
void UnitMaskInteractionBehaviour::onBehaviourPause(const FrameInfo&) {}

void UnitOrderInLayerBehaviour::onBehaviourPlay(const FrameInfo&) {
    // This asset's switch is called Enable, without the prefix the others use, and is tested here
    // by hand.
    if (!Bound() || !m_Asset->Enable) return;
    for (HeroControl* unit : Targets(E(), m_Asset->Target)) unit->SetOrderInLayer(m_Asset->OrderInLayer);
}
void UnitOrderInLayerBehaviour::prepareFrame(const FrameInfo&) {}
void UnitOrderInLayerBehaviour::onBehaviourPause(const FrameInfo&) {}

// ---- move ----------------------------------------------------------------------------------------

void UnitMoveBehaviour::onBehaviourPlay(const FrameInfo&) {
    if (!Acts()) return;
    TimeLineEditor& e = E();
    const UnitMove& a = *m_Asset;
    Vector3 offset = a.m_Offset;
    // Turns the move round for a flipped attacker. The fixed position is an offset too, so (2, 0,
    // 0) becomes the place (-2, 0, 0).
    if (e.FlipX() && a.m_Mirror) offset.x = -offset.x;
    // Folds the direction into one number for Beyond: (1, 0, 0) gives 1, while (1, -1, 0) cancels
    // out to 0.
    const float cast = a.m_CastDirection.x + a.m_CastDirection.y + a.m_CastDirection.z;
    using Move = TimeLineEnum::MoveType;
    Vector3 reference;
    // The reference point is found once, before any unit is recorded. If the attacker or first
    // defender is missing, the clip leaves with m_Start unset and no unit moves. The other move
    // types need no reference.
    switch (a.m_Type) {
    case Move::MoveToAttacker:
        if (!e.Attacker) return;
        reference = e.Attacker->LocalPosition();
        break;
    case Move::MoveToDefender: {
        HeroControl* first = FirstDefender(e);
        if (!first) return;
        reference = first->LocalPosition();
        break;
    }
    case Move::MoveToDefenderCenter: reference = e.GetDefenderCenter(); break;
    default: break;
    }
    // Remembers where this play's entries begin, so that the direct placement below handles these
    // and not those of an earlier play.
    const std::size_t from = m_Heros.size();
    for (HeroControl* unit : Targets(e, a.m_Target)) {
        UnitMoveInfo info{unit, unit->LocalPosition(), {}};
        // From (1, 0, 0) with an offset of (2, 0, 0), MoveOffset ends at (3, 0, 0) and
        // MoveToFixedPosition at (2, 0, 0). BackToOrigin ignores the offset and uses the unit's
        // InitialPosition.
        switch (a.m_Type) {
        case Move::MoveOffset: info.TargetPosition = info.StartPosition + offset; break;
        case Move::MoveToFixedPosition: info.TargetPosition = offset; break;
        case Move::BackToOrigin: info.TargetPosition = unit->InitialPosition; break;
        case Move::MoveToAttacker:
        case Move::MoveToDefender:
        case Move::MoveToDefenderCenter:
            info.TargetPosition = Beyond(reference, offset, cast, info.StartPosition);
            break;
        }
        m_Heros.push_back(info);
    }
    if (a.m_FollowTime) {
        m_Start = true;
        return;
    }
    for (std::size_t i = from; i < m_Heros.size(); ++i)
        if (m_Heros[i].Control) m_Heros[i].Control->SetLocalPosition(m_Heros[i].TargetPosition);
}

void UnitMoveBehaviour::prepareFrame(const FrameInfo& info) {
    if (!Acts() || !m_Start || E().TimeStands()) return;
    const UnitMove& a = *m_Asset;
    const float f = Progress(info);
    const float height = ArcLift(f, a.m_HightPower, a.m_Hight);
    // The power bends the way, not the arc: from x = 0 to x = 8 with a power of 2, half time gives
    // 0.25 and x = 2, while the lift is worked out from the unbent 0.5 and added on top.
    for (auto& unit : m_Heros)
        if (unit.Control)
            unit.Control->SetLocalPosition(Lerp(unit.StartPosition, unit.TargetPosition, std::pow(f, a.m_Power)) +
                                           Vector3{0.0f, height, 0.0f});
}

// Lands on the target without any lift, so a unit comes down even if the last frame fell short of
// the end.
void UnitMoveBehaviour::onBehaviourPause(const FrameInfo&) {
    if (!Acts() || !m_Start) return;
    for (auto& unit : m_Heros)
        if (unit.Control) unit.Control->SetLocalPosition(unit.TargetPosition);
}

// ---- rotation and scale --------------------------------------------------------------------------

void UnitRotationBehaviour::onBehaviourPlay(const FrameInfo&) {
    if (!Acts()) return;
    TimeLineEditor& e = E();
    const UnitRotation& a = *m_Asset;
    Vector3 angle = a.m_Angle;
    // The whole angle is negated, not just one axis: (0, 0, 30) becomes (0, 0, -30).
    if (e.FlipX() && a.m_Mirror) angle = angle * -1.0f;
    for (HeroControl* unit : Targets(e, a.m_Target)) {
        const Vector3 start = unit->LocalRotation();
        // Offset adds to the angle the unit has now, Fixed replaces it; from 20 with an angle of
        // 30 they end at 50 and 30.
        m_Heros.push_back({unit, start, a.m_Type == UnitRotation::RotationType::Offset ? start + angle : angle});
    }
    // The pivot is set before any turning, as the rotations that follow are meant to go round it.
    for (auto& unit : m_Heros)
        if (unit.Control) unit.Control->SetRotationPivot(a.m_Pivot);
    if (a.m_FollowTime) {
        m_Start = true;
        return;
    }
    for (auto& unit : m_Heros)
        if (unit.Control) unit.Control->SetLocalRotation(unit.EndAngle);
}

void UnitRotationBehaviour::prepareFrame(const FrameInfo& info) {
    if (!Acts() || !m_Start || E().TimeStands()) return;
    const float f = Progress(info);
    // Blends the angles as plain numbers and does not look for the shorter way: from 350 to 10 the
    // unit passes through 180.
    for (auto& unit : m_Heros)
        if (unit.Control) unit.Control->SetLocalRotation(Lerp(unit.StartAngle, unit.EndAngle, f));
}

void UnitRotationBehaviour::onBehaviourPause(const FrameInfo&) {
    if (!Acts() || !m_Start) return;
    for (auto& unit : m_Heros)
        if (unit.Control) unit.Control->SetLocalRotation(unit.EndAngle);
}

void UnitScaleBehaviour::onBehaviourPlay(const FrameInfo&) {
    if (!Acts()) return;
    const UnitScale& a = *m_Asset;
    for (HeroControl* unit : Targets(E(), a.m_Target)) {
        const Vector3 start = unit->LocalScale();
        // Offset multiplies axis by axis: a start of (2, 2, 1) with a scale of (1.5, 1, 1) ends at
        // (3, 2, 1). Fixed takes m_Scale as it stands.
        const Vector3 end = a.m_Type == UnitScale::ScaleType::Offset
                                ? Vector3{start.x * a.m_Scale.x, start.y * a.m_Scale.y, start.z * a.m_Scale.z}
                                : a.m_Scale;
        m_Heros.push_back({unit, start, end});
    }
    for (auto& unit : m_Heros) {
        HeroControl* c = unit.Control.get();
        if (!c) continue;
        // The pivot is taken from one node and added to the other: (0, 1, 0) moves Rotation down
        // by 1 and Scale up by 1. Either node may be missing.
        if (c->Rotation)
            c->Rotation->transform().setLocalPosition(c->Rotation->transform().localPosition() - a.m_Pivot);
        if (c->Scale) c->Scale->transform().setLocalPosition(c->Scale->transform().localPosition() + a.m_Pivot);
    }
    if (a.m_FollowTime) {
        m_Start = true;
        return;
    }
    for (auto& unit : m_Heros)
        if (unit.Control) unit.Control->SetLocalScale(unit.EndScale);
}

void UnitScaleBehaviour::prepareFrame(const FrameInfo& info) {
    if (!Acts() || !m_Start || E().TimeStands()) return;
    const float f = Progress(info);
    for (auto& unit : m_Heros)
        if (unit.Control) unit.Control->SetLocalScale(Lerp(unit.StartScale, unit.EndScale, f));
}

// Without m_FollowTime m_Start stays unset, since play has already put the end scale on.
void UnitScaleBehaviour::onBehaviourPause(const FrameInfo&) {
    if (!Acts() || !m_Start) return;
    for (auto& unit : m_Heros)
        if (unit.Control) unit.Control->SetLocalScale(unit.EndScale);
}

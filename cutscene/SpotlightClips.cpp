/*
 * Runs the open, move, scale and colour clips of two spotlights through one set of function
 * templates. Circle and Side give both lights the same static interface, and the macro at the end
 * binds each behaviour's play, frame and pause callbacks to the matching Play, Frame and End
 * template. Play either applies the end state at once or, for a clip with m_FollowTime, sets
 * Started, without which Frame and End do nothing. Frames are skipped while the editor's time
 * stands, but End still lands on the final value.
 */
#include "cutscene/SpotlightClips.h"

#include "battle/DefenderInfo.h"
#include "battle/HeroControl.h"

using namespace Velmo::Engine;
using namespace ClipMath;

namespace {

// The controller's operations of one spotlight.
struct Circle {
    // Position and Scale are overloaded by argument count: the editor alone reads, the editor plus
    // a value writes. The templates rely on Side offering the same names and signatures.
    static void Open(TimeLineEditor& e, const SpotlightCircleOpen& a) { e.OpenSpotlightCircle(a); }
    static Vector3 Position(const TimeLineEditor& e) { return e.SpotlightCirclePosition(); }
    static void Position(TimeLineEditor& e, Vector3 p) { e.SetSpotlightCirclePosition(p); }
    static Vector3 Scale(const TimeLineEditor& e) { return e.SpotlightCircleScale(); }
    static void Scale(TimeLineEditor& e, Vector3 s) { e.SetSpotlightCircleScale(s); }
    static void Tint(TimeLineEditor& e, Color c) { e.SetSpotlightCircleColor(c); }
};
struct Side {
    static void Open(TimeLineEditor& e, const SpotlightSideOpen& a) { e.OpenSpotlightSide(a); }
    static Vector3 Position(const TimeLineEditor& e) { return e.SpotlightSidePosition(); }
    static void Position(TimeLineEditor& e, Vector3 p) { e.SetSpotlightSidePosition(p); }
    static Vector3 Scale(const TimeLineEditor& e) { return e.SpotlightSideScale(); }
    static void Scale(TimeLineEditor& e, Vector3 s) { e.SetSpotlightSideScale(s); }
    static void Tint(TimeLineEditor& e, Color c) { e.SetSpotlightSideColor(c); }
};

template <class Spot, class B>
void OpenPlay(B& b) {
    if (!b.Acts()) return;
    // The controller gets the whole asset, since placement fields such as m_Position and m_Offset
    // are not read by these templates.
    Spot::Open(b.E(), *b.m_Asset);
    if (b.m_Asset->m_FollowTime) {
        b.Started = true;
        return;
    }
    // Started stays false on this path, so OpenFrame and OpenEnd return early and leave this look
    // alone.
    Spot::Tint(b.E(), b.m_Asset->m_EndColor);
    Spot::Scale(b.E(), b.m_Asset->m_EndScale);
}
template <class Spot, class B>
void OpenFrame(B& b, const FrameInfo& info) {
    if (!b.Acts() || !b.Started || b.E().TimeStands()) return;
    // With a start scale of 1, an end scale of 3 and progress 0.25, the light is drawn at scale
    // 1.5.
    const float t = Progress(info);
    Spot::Tint(b.E(), Color::lerp(b.m_Asset->m_StartColor, b.m_Asset->m_EndColor, t));
    Spot::Scale(b.E(), Lerp(b.m_Asset->m_StartScale, b.m_Asset->m_EndScale, t));
}
template <class Spot, class B>
void OpenEnd(B& b) {
    // TimeStands is not tested here, because the last frame may have been skipped or have stopped
    // short of progress 1.
    if (!b.Acts() || !b.Started) return;
    Spot::Tint(b.E(), b.m_Asset->m_EndColor);
    Spot::Scale(b.E(), b.m_Asset->m_EndScale);
}

template <class Spot, class B>
void MovePlay(B& b) {
    if (!b.Acts()) return;
    TimeLineEditor& e = b.E();
    const auto& a = *b.m_Asset;
    Vector3 o = a.m_Offset;
    // The flip is applied to a local copy, so the asset keeps its authored offset for the next
    // play.
    if (e.FlipX() && a.m_Mirror) o.x = -o.x;
    // Folds the direction into one signed number: (1, 0, 0) gives 1, (-1, 0, 0) gives -1, and (1,
    // -1, 0) cancels to 0.
    const float c = a.m_CastDirection.x + a.m_CastDirection.y + a.m_CastDirection.z;
    // Must be read before the light is moved: it is the start of the blend and the base for
    // MoveOffset.
    const Vector3 s = Spot::Position(e);
    b.StartPosition = s;
    using Move = SpotlightClip::MoveType;
    switch (a.m_Target) {
    // From (2, 0, 0) with offset (3, 1, 0) the target is (5, 1, 0), or (-1, 1, 0) when flipped and
    // mirrored.
    case Move::MoveOffset: b.TargetPosition = s + o; break;
    case Move::MoveToAttacker:
        if (e.Attacker) b.TargetPosition = Beyond(e.Attacker->Position(), o, c, s);
        break;
    case Move::MoveToDefender:
        // Only the first defender is tried; if it has no view, the others are not searched.
        if (HeroControl* view = e.Defenders().empty() ? nullptr : TimeLineEditor::ViewOf(e.Defenders().front()))
            b.TargetPosition = Beyond(view->Position(), o, c, s);
        break;
    case Move::MoveToFixedPosition: b.TargetPosition = o; break;
    case Move::MoveToDefenderCenter: b.TargetPosition = Beyond(e.GetDefenderCenter(), o, c, s); break;
    }
    if (a.m_FollowTime) {
        b.Started = true;
        return;
    }
    Spot::Position(e, b.TargetPosition);
}
template <class Spot, class B>
void MoveFrame(B& b, const FrameInfo& info) {
    if (b.Acts() && b.Started && !b.E().TimeStands())
        Spot::Position(b.E(), Lerp(b.StartPosition, b.TargetPosition, Progress(info)));
}
template <class Spot, class B>
void MoveEnd(B& b) {
    if (b.Acts() && b.Started) Spot::Position(b.E(), b.TargetPosition);
}

template <class Spot, class B>
void ScalePlay(B& b) {
    if (!b.Acts()) return;
    // Starting from the light's current scale lets a clip carry on from where an earlier one left
    // it, without a jump.
    b.StartScale = Spot::Scale(b.E());
    if (b.m_Asset->m_FollowTime)
        b.Started = true;
    else
        Spot::Scale(b.E(), b.m_Asset->m_Scale);
}
template <class Spot, class B>
void ScaleFrame(B& b, const FrameInfo& info) {
    if (b.Acts() && b.Started && !b.E().TimeStands())
        Spot::Scale(b.E(), Lerp(b.StartScale, b.m_Asset->m_Scale, Progress(info)));
}
template <class Spot, class B>
void ScaleEnd(B& b) {
    if (b.Acts() && b.Started) Spot::Scale(b.E(), b.m_Asset->m_Scale);
}

// The colour clips test their follow flag, not their enable flag, once started.
template <class Spot, class B>
void ColorPlay(B& b) {
    if (!b.Acts()) return;
    // Unlike the open clip, this shows the start colour straight away, before any frame has run.
    Spot::Tint(b.E(), b.m_Asset->m_StartColor);
    if (b.m_Asset->m_FollowTime)
        b.Started = true;
    else
        Spot::Tint(b.E(), b.m_Asset->m_EndColor);
}
template <class Spot, class B>
void ColorFrame(B& b, const FrameInfo& info) {
    // Clearing m_FollowTime while the clip runs stops the blend and also keeps ColorEnd from
    // applying the end colour.
    if (b.Bound() && b.Started && b.m_Asset->m_FollowTime && !b.E().TimeStands())
        Spot::Tint(b.E(), Color::lerp(b.m_Asset->m_StartColor, b.m_Asset->m_EndColor, Progress(info)));
}
template <class Spot, class B>
void ColorEnd(B& b) {
    if (b.Bound() && b.Started && b.m_Asset->m_FollowTime) Spot::Tint(b.E(), b.m_Asset->m_EndColor);
}

}  // namespace

// Kind is pasted onto Play, Frame and End to pick the templates, and the behaviour type is deduced
// from *this. A new kind therefore needs all three functions under those exact names.
#define CUTSCENE_SPOTLIGHT_MOMENTS(Clip, Spot, Kind)                                                                   \
    void Clip##Behaviour::onBehaviourPlay(const FrameInfo&) { Kind##Play<Spot>(*this); }                               \
    void Clip##Behaviour::prepareFrame(const FrameInfo& info) { Kind##Frame<Spot>(*this, info); }                      \
    void Clip##Behaviour::onBehaviourPause(const FrameInfo&) { Kind##End<Spot>(*this); }

CUTSCENE_SPOTLIGHT_MOMENTS(SpotlightCircleOpen, Circle, Open)
CUTSCENE_SPOTLIGHT_MOMENTS(SpotlightSideOpen, Side, Open)
CUTSCENE_SPOTLIGHT_MOMENTS(SpotlightCircleMove, Circle, Move)
CUTSCENE_SPOTLIGHT_MOMENTS(SpotlightSideMove, Side, Move)
CUTSCENE_SPOTLIGHT_MOMENTS(SpotlightCircleScale, Circle, Scale)
CUTSCENE_SPOTLIGHT_MOMENTS(SpotlightSideScale, Side, Scale)
CUTSCENE_SPOTLIGHT_MOMENTS(SpotlightCircleColor, Circle, Color)
CUTSCENE_SPOTLIGHT_MOMENTS(SpotlightSideColor, Side, Color)

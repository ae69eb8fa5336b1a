/*
 * Turns damage already decided into number popups and steps of the shown HP. Each enabled clip
 * registers its weight and hits with the controller at graph start; as progress passes a hit,
 * ShowHits counts it off there, takes every defender's share, copies the number template and calls
 * the callbacks. The running total is kept in the defender's record and not in the clip, which is
 * how the hiding clip reaches numbers that another clip made.
 */
#include "cutscene/DamageValueClips.h"

#include "battle/DamageValue.h"
#include "battle/DefenderInfo.h"
#include "battle/HeroControl.h"
#include "engine/Scene/Scene.h"

using namespace Velmo::Engine;
using Direction = DamageValueInfo::Direction;

namespace {

// Fills in the traits that a single number and a running total have in common; value, hit count
// and direction are left to the caller.
DamageValueInfo FromRecord(const DefenderInfo& d) {
    DamageValueInfo info;
    info.Effect = d.Effect();
    info.IsCrit = d.IsCrit();
    info.IsMiss = d.IsMiss();
    info.IsDamageNoEffect = d.IsDamageNoEffect();
    info.ElementRate = d.ElementRate();
    return info;
}

// A copy of the number template under `parent`, standing at `at`; none without a template.
DamageValue* MakeNumber(TimeLineEditor& e, SceneObject& parent, Vector3 at, const DamageValueInfo& info) {
    if (!e.DamageValuePrefab || !e.scene()) return nullptr;
    DamageValue& copy = e.scene()->instantiate(*e.DamageValuePrefab, &parent);
    copy.transform().setPosition(at);
    // Position and Info are set before the copy is activated, so whatever runs on activation finds
    // them.
    copy.Info = info;
    copy.sceneObject().setActive(true);
    return &copy;
}

// Cycles RIGHT, UP, LEFT and back to RIGHT, so the numbers of successive hits part from one
// another.
Direction Next(Direction d) {
    switch (d) {
    case Direction::RIGHT: return Direction::UP;
    case Direction::UP: return Direction::LEFT;
    case Direction::LEFT: break;
    }
    return Direction::RIGHT;
}

}  // namespace

int32_t OtherDamageValueBehaviour::HitsDue(float f, int32_t hits) {
    // With 4 hits, progress 0 gives 1, 0.5 gives 2 + 1 = 3, and 1 gives 5, which is cut back to 4.
    // With no hits the result is 0.
    const int32_t due = static_cast<int32_t>(f * static_cast<float>(hits)) + 1;
    return due > hits ? hits : due;
}

void OtherDamageValueBehaviour::onGraphStart() {
    // A disabled clip never shows its hits, so it must not hold back the last one either.
    if (Acts()) E().AddJumpHPWeight(m_Asset->m_Weight, m_Asset->m_Hit);
}

void OtherDamageValueBehaviour::onBehaviourPlay(const FrameInfo&) {
    if (Acts()) m_Start = true;
}

void OtherDamageValueBehaviour::prepareFrame(const FrameInfo& info) {
    if (!Acts() || !m_Start || E().TimeStands()) return;
    const int32_t due = HitsDue(ClipMath::Progress(info), m_Asset->m_Hit);
    if (due <= m_NowHit) return;
    // A long frame can pass several hits, which then share one number: with 4 hits, 1 shown and
    // progress 0.6, due is 3 and n is 2.
    const int32_t n = due - m_NowHit;
    // The count moves before ShowHits runs its callbacks, so a call that comes back into the clip
    // cannot show the same hits twice.
    m_NowHit = due;
    ShowHits(n);
}

// Hits no frame reached are shown together at the end, so the clip's whole share is still
// reported.
void OtherDamageValueBehaviour::onBehaviourPause(const FrameInfo&) {
    if (!Acts() || !m_Start || m_NowHit >= m_Asset->m_Hit) return;
    const int32_t n = m_Asset->m_Hit - m_NowHit;
    m_NowHit = m_Asset->m_Hit;
    ShowHits(n);
}

void OtherDamageValueBehaviour::ShowHits(int32_t n) {
    TimeLineEditor& e = E();
    const OtherDamageValue& a = *m_Asset;
    // Counted off before the loop, so that IsLastJumpHP below already takes these hits into
    // account.
    e.CalculationJumpHPWeight(a.m_Weight, n);
    // The list is copied: a callback may end the cut-scene.
    const TimeLineEditor::DefenderList defenders = e.Defenders();
    for (const auto& d : defenders) {
        if (!d) continue;
        // Tested for each defender because the callbacks of the one before may have set it; the
        // return also skips the buffs.
        if (e.Stop) return;
        const int64_t share = d->GetHurt(a.m_Weight, n);
        HeroControl* view = TimeLineEditor::ViewOf(d);
        const Vector3 at = view ? view->Position() : Vector3{};

        DamageValueInfo hit = FromRecord(*d);
        hit.Value = share;
        hit.Hit = d->TotalHit;
        // A lone hit jumps straight up. Otherwise all defenders of this round jump the same way,
        // since the direction advances only after the loop.
        hit.JumpDirection = d->TotalHit == 1 ? Direction::UP : e.NowDirection;
        hit.OrderInLayer = a.OrderInLayer;
        SceneObject* parent = a.m_Follow && view && view->PositionY ? view->PositionY.get() : &e.sceneObject();
        MakeNumber(e, *parent, at, hit);
        if (e.NumberShown) e.NumberShown(*d, hit);
        if (e.JumpHPUpdateInfoAction) e.JumpHPUpdateInfoAction(d->UniqueId(), share);

        if (d->TotalHit < 2) continue;
        if (d->TotalDamage) d->TotalDamage->DeleteObj();
        // Cleared at once, because without a view to hang from no new total replaces the deleted
        // one.
        d->TotalDamage = nullptr;
        DamageValueInfo total = FromRecord(*d);
        total.Value = d->GetNowTotalHurt();
        total.Hit = d->NowHit;
        total.JumpDirection = Direction::UP;
        total.IsTotal = true;
        total.IsLeft = d->IsLeft();
        if (view && view->PositionY) d->TotalDamage = MakeNumber(e, *view->PositionY, at, total);
        if (e.NumberShown) e.NumberShown(*d, total);
        if (e.IsLastJumpHP() && d->TotalDamage) d->TotalDamage->FadeOut();
    }
    e.NowDirection = Next(e.NowDirection);
    if (!e.IsLastJumpHP()) return;
    for (const auto& d : e.BuffDefendefs) {
        if (!d) continue;
        HeroControl* view = TimeLineEditor::ViewOf(d);
        const Vector3 at = view ? view->Position() : Vector3{};
        SceneObject* parent = a.m_Follow && view && view->PositionY ? view->PositionY.get() : &e.sceneObject();
        // Buffs follow one another half a second apart, at 0.5, 1.0 and 1.5 for three, and the
        // count restarts for each defender.
        float delay = 0.5f;
        for (const auto& buff : d->GetBuffs()) {
            DamageValueInfo info;
            info.Effect = d->Effect();
            info.AddBuff = buff;
            info.DelayTime = delay;
            delay += 0.5f;
            MakeNumber(e, *parent, at, info);
        }
    }
}

void OtherDamageValueHideBehaviour::onBehaviourPlay(const FrameInfo&) {
    if (!Acts()) return;
    m_Start = true;
    for (const auto& d : E().Defenders())
        if (d && d->TotalDamage) d->TotalDamage->Hide();
}

void OtherDamageValueHideBehaviour::prepareFrame(const FrameInfo&) {}

// Goes over the totals that exist now, which may have been replaced since the clip hid the earlier
// ones.
void OtherDamageValueHideBehaviour::onBehaviourPause(const FrameInfo&) {
    if (!Acts() || !m_Start) return;
    for (const auto& d : E().Defenders())
        if (d && d->TotalDamage) d->TotalDamage->Show();
}

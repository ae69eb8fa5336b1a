// The battle window's target selection: the acting hero and its target lit against a darkened
// field, the element lines to the enemies the chosen skill strikes, taps on monsters that change
// the target, and the ally selection mode of a one-ally skill with its pick and its cancel.
#include <utility>
#include <vector>

#include "app/Preferences/PlayerPrefsManager.h"
#include "battle/BattleWnd.h"
#include "engine/Scene/Scene.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "gamecore/battle/Model/BattleMonster.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::BattleSystem::SkillTargetEnum;
using GameCore::BattleSystem::Model::BattleMonster;

namespace {

constexpr float MaskSeconds = 0.3f;
constexpr float SelectMoveSeconds = 0.3f;
constexpr float SelectModeDistance = 800.0f;
const Vector3 SelectModeLookAt{400.0f, 30.0f, 0.0f};
// Where hero slots 0, 1 and 2 step aside to while an ally is picked.
const Vector3 SelectModeOffsets[3] = {Vector3(-50.0f, 0.0f, 0.0f), Vector3(100.0f, 0.0f, 0.0f),
                                      Vector3(130.0f, 0.0f, 0.0f)};
// About 0.38 of full brightness. It is both the end of the darkening and the start of the
// brightening, so the two directions meet without a jump.
constexpr Color DimmedColor{98.0f / 255.0f, 98.0f / 255.0f, 98.0f / 255.0f, 1.0f};
constexpr Color DarkMask{0.0f, 0.0f, 0.0f, 200.0f / 255.0f};

Vector3 Lerp(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }

// How far a unit stands from its home point. A record without a view counts as being at home,
// which lets the moves below run over empty slots.
template <class Record>
Vector3 Offset(const Record& record) {
    return record.Control ? record.LocalPosition() - record.Control->InitialPosition : Vector3();
}

// The inverse of Offset: it places the unit relative to its home point, so a zero vector sends it
// home.
template <class Record>
void SetOffset(Record& record, Vector3 offset) {
    if (record.Control) record.SetPosition(record.Control->InitialPosition + offset);
}

}  // namespace

// Runs in both directions: true darkens the field around the acting hero and its target, false
// brings it back. The units to fade are worked out from the hero panel at the start, so the panel
// must already hold the acting hero.
Routine BattleWnd::SelectMaskShow(bool isMask) {
    const Velmo::Guid acting = HeroInfoObj ? HeroInfoObj->UniqueId() : Velmo::Guid();
    const Velmo::Guid target = HeroInfoObj ? HeroInfoObj->Target() : Velmo::Guid();
    const SkillTargetEnum mainTarget = HeroInfoObj ? HeroInfoObj->MainTarget() : SkillTargetEnum::NONE;
    // Slot records stay where they are, so pointers into them hold across the frames below.
    std::vector<HeroControl*> fade;
    for (auto& record : BattleHeroInfos) {
        if (!record.IsAlive()) continue;
        if (record.UniqueId() == acting)
            record.SetSelect(acting);
        else if (record.Control)
            fade.push_back(record.Control.get());
    }
    for (auto& record : BattleMonsterInfos) {
        if (!record.IsAlive()) continue;
        // A single-enemy skill, or none chosen, keeps just the target lit; a skill on all enemies
        // keeps every living monster lit. The remaining target kinds, such as a skill on the
        // heroes' own side, fade the monsters altogether.
        switch (mainTarget) {
        case SkillTargetEnum::NONE:
        case SkillTargetEnum::ENEMY_ONE:
            if (record.UniqueId() == target) {
                record.SetSelect(target, mainTarget);
                record.ShowInfo(true);
            } else if (record.Control) {
                fade.push_back(record.Control.get());
            }
            break;
        case SkillTargetEnum::ENEMY_ALL:
            record.SetSelect(target, mainTarget);
            record.ShowInfo(true);
            break;
        default:
            if (record.Control) fade.push_back(record.Control.get());
            break;
        }
    }
    // The raw pointers become references before the first wait, so a view destroyed during the
    // fade tests as null instead of dangling.
    std::vector<Ref<HeroControl>> views(fade.begin(), fade.end());

    const Color from = isMask ? Color::white() : DimmedColor;
    const Color to = isMask ? DimmedColor : Color::white();
    const Color maskFrom = isMask ? Color::clear() : DarkMask;
    const Color maskTo = isMask ? DarkMask : Color::clear();
    const float begin = scene()->time().time;
    // Progress follows scene time, not a frame count. Darkening at 0.15 of 0.3 seconds gives f =
    // 0.5: the views are at about 0.69 brightness and the mask at about 0.39 alpha.
    for (float elapsed = 0.0f; elapsed < MaskSeconds; elapsed = scene()->time().time - begin) {
        const float f = elapsed / MaskSeconds;
        for (auto& view : views)
            if (view) view->SetColor(Color::lerp(from, to, f), true);
        if (GrayMask) GrayMask->color = Color::lerp(maskFrom, maskTo, f);
        co_await NextFrame{};
    }
    // The loop ends before f reaches 1, so the exact end colours are set here.
    for (auto& view : views)
        if (view) view->SetColor(to, true);
    if (GrayMask) GrayMask->color = maskTo;
}

// A pending ally pick blocks the change, because the panel must keep the hero whose skill waits
// for its target. Once BattleStarted is set the panel still takes the hero, but the marks on the
// field stay as they are.
void BattleWnd::SetSelectUnit(BattleHero* hero, bool showElementLine) {
    if (!hero || SelectTargetAction) return;
    if (HeroInfoObj) HeroInfoObj->SetData(hero);
    if (!BattleStarted) {
        const SkillTargetEnum mainTarget = HeroInfoObj ? HeroInfoObj->MainTarget() : SkillTargetEnum::NONE;
        for (auto& record : BattleHeroInfos) record.SetSelect(hero->UniqueId());
        for (auto& record : BattleMonsterInfos) record.SetSelect(hero->Target, mainTarget);
    }
    if (showElementLine) ShowElementLine();
}

void BattleWnd::PlayHeroClickSound() {
    if (UIHost* host = UIHost::Current(); host && HeroClickSound) host->PlaySound(HeroClickSound, false, 1.0f);
}

// A tap means one of two things: during an ally pick it hands the tapped unit to
// SelectTargetAction, otherwise it aims the acting hero at the tapped monster. Both are refused
// once the command is given or the field is locked.
void BattleWnd::ClickUnit(BattleUnit* unit) {
    if (BattleStarted || ClickLock) return;
    if (IsSelectMode && SelectTargetAction) {
        // A monster's plate passes its taps here even while the monster views are not selectable;
        // only heroes can be chosen.
        if (GameCore::BattleSystem::Model::IsMonsterUnit(unit)) return;
        PlayHeroClickSound();
        // The choice clears the field it is stored in.
        const auto choose = SelectTargetAction;
        choose(unit ? unit->UniqueId() : Velmo::Guid());
        return;
    }
    // The cast gives null for a hero as well as for a null unit, so outside the ally pick such
    // taps end here without a sound.
    auto* monster = dynamic_cast<BattleMonster*>(unit);
    const Velmo::Guid acting = HeroInfoObj ? HeroInfoObj->UniqueId() : Velmo::Guid();
    if (!monster || acting == Velmo::Guid() || !Model) return;
    PlayHeroClickSound();
    SetSelectUnit(Model->HeroSelectTarget(acting, monster->UniqueId()), true);
}

// Draws the lines for the current panel and marks, and also serves to take them away: callers
// clear NeedShowElementLine and call it. Positions are read once per call, so it has to be called
// again after units move.
void BattleWnd::ShowElementLine() {
    const auto hide = [this] {
        if (ElementLinePart) ElementLinePart->setActive(false);
    };
    if (!NeedShowElementLine || !PlayerPrefsManager::Target() || !HeroInfoObj) return hide();
    const Velmo::Guid acting = HeroInfoObj->UniqueId();
    const BattleHeroInfo* attacker = nullptr;
    for (const auto& record : BattleHeroInfos)
        if (record.Unit && record.UniqueId() == acting && record.Control) attacker = &record;
    if (acting == Velmo::Guid() || !attacker) return hide();
    if (ElementLinePart) ElementLinePart->setActive(true);
    const Vector3 start = attacker->ElementLinePosition();
    const auto element = HeroInfoObj->SelectSkillElement();
    // The index is not checked here, so callers must keep it below the size of ElementLines. An
    // empty entry is passed over.
    const auto showLine = [&](std::size_t index, const BattleMonsterInfo& monster) {
        ElementLineControl* line = ElementLines[index].get();
        if (!line) return;
        line->sceneObject().setActive(true);
        line->SetData(element, monster.Element(), start, monster.ElementLinePosition());
    };
    // Lines left from an earlier skill are switched off from the given index on, so that a skill
    // with fewer targets shows no stale ones.
    const auto hideFrom = [this](std::size_t index) {
        for (; index < ElementLines.size(); ++index)
            if (ElementLines[index]) ElementLines[index]->sceneObject().setActive(false);
    };
    switch (HeroInfoObj->MainTarget()) {
    case SkillTargetEnum::SELF:
    case SkillTargetEnum::MY_ONE:
    case SkillTargetEnum::MY_ALL:
        // A skill on the heroes' side draws no line: nothing of the part shows.
        hideFrom(0);
        return hide();
    case SkillTargetEnum::ENEMY_ALL: {
        std::size_t next = 0;
        for (const auto& monster : BattleMonsterInfos)
            if (monster.IsAlive() && next < ElementLines.size()) showLine(next++, monster);
        hideFrom(next);
        break;
    }
    default: {
        const BattleMonsterInfo* selected = nullptr;
        for (const auto& monster : BattleMonsterInfos)
            if (!selected && monster.IsSelect()) selected = &monster;
        if (!selected || ElementLines.empty()) return hide();
        showLine(0, *selected);
        hideFrom(1);
        break;
    }
    }
}

void BattleWnd::SetGrayBackground(Color color) {
    if (GrayMask) GrayMask->color = color;
}

void BattleWnd::OpenSelectMyTargetMode() {
    // Opening again may cut a running move short with units partway. They are put back at their
    // home points so that the new move starts from a known formation.
    if (CameraMoveRoutine.isRunning()) stopRoutine(CameraMoveRoutine);
    if (SelectHeroMoveRoutine.isRunning()) {
        stopRoutine(SelectHeroMoveRoutine);
        for (auto& record : BattleHeroInfos) SetOffset(record, Vector3());
        for (auto& record : BattleMonsterInfos) SetOffset(record, Vector3());
    }
    Routine camera = CameraMoveAnimation(SelectModeDistance, SelectModeLookAt, SelectMoveSeconds);
    CameraMoveRoutine = startRoutine(std::move(camera));
    Routine formation = OpenSelectMyTargetModeCotrolMove();
    SelectHeroMoveRoutine = startRoutine(std::move(formation));

    CloseOtherOverlay();
    if (HeroInfoObj) {
        HeroInfoObj->SlideOut();
        HeroInfoObj->FadeOut();
    }
    NeedShowElementLine = false;
    ShowElementLine();

    // From here OpenChangeHero and ClickAuto refuse to act, and ClickUnit treats taps as the pick.
    // UseSkill has stored SelectTargetAction before this call, because ClickUnit needs both.
    IsSelectMode = true;
    for (auto& record : BattleHeroInfos) record.SetSelectTargetMode(true);
    for (auto& record : BattleMonsterInfos) record.SetSelectTargetMode(false);
    if (SelectTargetTip) SelectTargetTip->setActive(true);
    // Opened again mid-move, the tutorial still advances once.
    if (SelectHeroShowWait.isRunning()) stopRoutine(SelectHeroShowWait);
    // Started after both moves, since it waits on their handles and would run straight through if
    // they were not yet set.
    SelectHeroShowWait = startRoutine(WaitSelectHeroShowEnd());
}

Routine BattleWnd::WaitSelectHeroShowEnd() {
    // The tutorial's ally pick waits until the field has settled.
    const GuideWnd* guide = GuideWnd::Instance.get();
    // Outside this one guide step there is nothing to advance, so the routine ends at once.
    if (!guide || guide->GuideId() != SelectHeroGuideStep) co_return;
    while (SelectHeroMoveRoutine.isRunning()) co_await NextFrame{};
    while (CameraMoveRoutine.isRunning()) co_await NextFrame{};
    NextGuide();
}

Routine BattleWnd::OpenSelectMyTargetModeCotrolMove() {
    Routine move = MoveHeroOffsets({SelectModeOffsets[0], SelectModeOffsets[1], SelectModeOffsets[2]});
    co_await std::move(move);
}

Routine BattleWnd::CancelSelectMyTargetControlMove() {
    Routine move = MoveHeroOffsets({Vector3(), Vector3(), Vector3()});
    co_await std::move(move);
}

// The three field heroes from where they stand to the given offsets from their home points.
Routine BattleWnd::MoveHeroOffsets(std::array<Vector3, 3> to) {
    // The start is taken from where the heroes stand, so a return from a half-finished opening
    // does not jump. A hero stopped at x offset 60 is at 30 halfway through its way home.
    Vector3 from[3];
    for (std::size_t i = 0; i < 3; ++i) from[i] = Offset(BattleHeroInfos[i]);
    const float begin = scene()->time().time;
    for (float elapsed = 0.0f; elapsed < SelectMoveSeconds; elapsed = scene()->time().time - begin) {
        const float f = elapsed / SelectMoveSeconds;
        for (std::size_t i = 0; i < 3; ++i) SetOffset(BattleHeroInfos[i], Lerp(from[i], to[i], f));
        co_await NextFrame{};
    }
    for (std::size_t i = 0; i < 3; ++i) SetOffset(BattleHeroInfos[i], to[i]);
    // Opening and return share this handle, and other routines wait for it to stop running, so it
    // is cleared once the final offsets are set.
    SelectHeroMoveRoutine = {};
}

// Out of ally selection: the marks as the panel has them, the heroes home, the camera back.
Routine BattleWnd::LeaveSelectMyTargetMode() {
    const Velmo::Guid acting = HeroInfoObj ? HeroInfoObj->UniqueId() : Velmo::Guid();
    const Velmo::Guid aimed = HeroInfoObj ? HeroInfoObj->Target() : Velmo::Guid();
    const SkillTargetEnum mainTarget = HeroInfoObj ? HeroInfoObj->MainTarget() : SkillTargetEnum::NONE;
    for (auto& record : BattleHeroInfos) record.SetSelect(acting);
    for (auto& record : BattleMonsterInfos) record.SetSelect(aimed, mainTarget);

    // A choice made before the opening moves end stops them where they are: left running, they
    // would drive the camera and heroes beside the way back, and the opening formation's end would
    // clear the handle of the way back that this exit waits for.
    if (CameraMoveRoutine.isRunning()) stopRoutine(CameraMoveRoutine);
    if (SelectHeroMoveRoutine.isRunning()) stopRoutine(SelectHeroMoveRoutine);
    Routine formation = CancelSelectMyTargetControlMove();
    SelectHeroMoveRoutine = startRoutine(std::move(formation));
    // The camera's way back is awaited inside this routine and not stored in CameraMoveRoutine. A
    // caller that awaits this exit therefore continues when camera and heroes have both arrived.
    Routine camera = CameraMoveAnimation(Distance, LookAt, SelectMoveSeconds);
    co_await std::move(camera);
    while (SelectHeroMoveRoutine.isRunning()) co_await NextFrame{};
}

// The arguments are taken by value because the routine lives on after the tap that started it.
// BattleStarted is set before the first wait, so a second pick ends at the check and other
// commands are refused during the way back.
Routine BattleWnd::AfterSelectTarget(Velmo::Guid attacker, SkillInfoPtr skill, Velmo::Guid target) {
    if (BattleStarted) co_return;
    BattleStarted = true;
    SelectTargetAction = nullptr;
    IsSelectMode = false;
    if (SelectTargetTip) SelectTargetTip->setActive(false);
    Routine leave = LeaveSelectMyTargetMode();
    co_await std::move(leave);

    Routine before = BeforeSkillAnimation(attacker, std::move(skill), target);
    co_await std::move(before);
}

void BattleWnd::ClickCancelSelectMyTarget() {
    if (CancelSelectTargetRoutine.isRunning()) return;
    Routine cancel = CancelSelectMyTarget();
    CancelSelectTargetRoutine = startRoutine(std::move(cancel));
}

// Gives the turn back to the player: BattleStarted is left untouched and nothing is recorded, so
// the same hero can choose another skill. The pick is dropped first, so no tap can still choose an
// ally during the way back.
Routine BattleWnd::CancelSelectMyTarget() {
    SelectTargetAction = nullptr;
    if (SelectTargetTip) SelectTargetTip->setActive(false);
    if (HeroInfoObj) {
        HeroInfoObj->SlideIn();
        HeroInfoObj->FadeIn();
        HeroInfoObj->CanClickSkill = true;
    }
    IsSelectMode = false;
    Routine leave = LeaveSelectMyTargetMode();
    co_await std::move(leave);

    // The lines come back only after the move home, as their end points are read once when they
    // are drawn.
    NeedShowElementLine = true;
    ShowElementLine();
    if (ChangeHeroBtn) ChangeHeroBtn->setActive(true);
    // Cleared last, so repeated cancel taps are dropped until the field is restored.
    CancelSelectTargetRoutine = {};
}

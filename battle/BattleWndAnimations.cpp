// The battle window's presentation of a skill's results and of the model's death and round-end
// reports. None of it changes the model; each routine paces what the unit views play.
#include <algorithm>
#include <optional>
#include <utility>

#include "battle/BattleWnd.h"
#include "battle/DamageValue.h"
#include "battle/DefenderInfo.h"
#include "engine/Assets/Prefab.h"
#include "engine/Math/Quaternion.h"
#include "engine/Scene/Scene.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "gamecore/battle/Model/BattleMonster.h"

using namespace Velmo::Engine;
using GameCore::BattleSystem::SkillTypeEnum;
using GameCore::BattleSystem::Model::BattleMonster;
using GameCore::BattleSystem::Model::DamageInfo;
using GameCore::BattleSystem::Model::DamageInfoPtr;
using GameCore::BattleSystem::Model::DeadUnit;
using GameCore::BattleSystem::Model::FillInInfo;
using EffectEnum = DamageInfo::EffectEnum;

namespace {

// Seconds added to a unit's delay after each number, so its successive numbers don't start
// together.
constexpr float NumberInterval = 0.5f;
constexpr float FinalTotalSeconds = 0.5f;
constexpr float SequenceEndSeconds = 0.5f;
// Closer than the window's default Distance of 1000, so a focused unit fills more of the view.
constexpr float FocusDistance = 700.0f;
constexpr float FocusMoveSeconds = 0.3f;
constexpr float FocusHoldSeconds = 0.5f;
// Start points handed to the curtain tween: it closes from the right and opens from the left. Only
// `from` is set here; the tween's other end stays as it is.
const Vector3 CurtainRight{1600.0f, 0.0f, 0.0f};
const Vector3 CurtainLeft{-1600.0f, 0.0f, 0.0f};

// Null when the record has no control or one that is not a HeroControl; callers skip such records.
HeroControl* ViewOf(const DefenderInfo& info) { return dynamic_cast<HeroControl*>(info.Control); }

// Puts a copy of the number template under the view's PositionY, at its local origin. Info is
// assigned only after the copy is activated, so nothing DamageValue does during activation can
// rely on it.
void ShowNumber(Scene& scene, const Ref<SceneObject>& numberTemplate, HeroControl& view, DamageValueInfo info) {
    if (!numberTemplate || !view.PositionY) return;
    SceneObject& copy = scene.instantiate(*numberTemplate, view.PositionY.get());
    copy.transform().setLocalPosition({});
    copy.setActive(true);
    if (DamageValue* number = copy.getComponent<DamageValue>()) number->Info = std::move(info);
}

// The view record of the unit with this id, heroes first; `call` runs on it when there is one.
template <class Heroes, class Monsters, class F>
bool ForUnit(Heroes& heroes, Monsters& monsters, const Velmo::Guid& uniqueId, F&& call) {
    // An empty slot is passed over before its id is asked for. `call` must accept both record
    // types, hence the generic lambdas of the callers; with no match it doesn't run and the result
    // is false.
    for (auto& record : heroes)
        if (record.Unit && record.UniqueId() == uniqueId) {
            call(record);
            return true;
        }
    for (auto& record : monsters)
        if (record.Unit && record.UniqueId() == uniqueId) {
            call(record);
            return true;
        }
    return false;
}

}  // namespace

// Every slot gets the attacker and the whole defender list and works out its own part.
// ShowInterface brings the HUD back.
void BattleWnd::CloseInterface(const Velmo::Guid& attacker, std::span<const std::shared_ptr<DefenderInfo>> defenderInfos) {
    for (auto& record : BattleHeroInfos) record.CloseInterface(attacker, defenderInfos);
    for (auto& record : BattleMonsterInfos) record.CloseInterface(attacker, defenderInfos);
    if (MenuBtn) MenuBtn->setActive(false);
}

// Searches the monster slots only: the id of a hero, or of a monster that no longer has a slot,
// does nothing.
void BattleWnd::MonsterJumpHP(const Velmo::Guid& uniqueId, int64_t costHP) {
    for (auto& record : BattleMonsterInfos)
        if (record.Unit && record.UniqueId() == uniqueId) {
            record.JumpHP(costHP);
            return;
        }
}

// Returns the field from a skill's presentation to the battle view, then shows the final attack
// totals. An ultimate does the change between two curtain runs; other skills change at once. The
// editor has to stay valid through the first curtain run, since it is used again after that wait.
Routine BattleWnd::ShadyAndTotalDamageAnimation(ITimeLineEditor* timeLineEditor, SkillTypeEnum skillType) {
    std::vector<std::pair<std::shared_ptr<DefenderInfo>, DamageValueInfo>> finalTotals;
    if (timeLineEditor) {
        // The totals are gathered here because the editor is reset and deleted before they are
        // shown.
        for (const auto& defender : timeLineEditor->Defenders()) {
            if (!defender || defender->Effect() != EffectEnum::ATTACK) continue;
            // Compares the record pointers, so a defender listed twice yields one final total,
            // while two different records on the same unit each keep theirs.
            const bool known = std::any_of(finalTotals.begin(), finalTotals.end(),
                                           [&](const auto& entry) { return entry.first == defender; });
            if (auto total = defender->ToDamageValueInfo(); total && !known) finalTotals.emplace_back(defender, *total);
            if (defender->TotalDamage) defender->TotalDamage->FadeOut();
        }
    }

    const bool ultimate = skillType == SkillTypeEnum::UPANISHADS;
    if (ultimate) {
        if (ShadyTweenP) {
            ShadyTweenP->from = CurtainRight;
            ShadyTweenP->ResetToPlay(true);
        }
        while (ShadyTweenP && ShadyTweenP->enabled()) co_await NextFrame{};
        // The records and the ultimate's backdrops are put back before the curtain opens again.
        // The records get a second TimeLineEnd below, after the camera or editor is reset, so that
        // call has to bear repeating.
        for (auto& record : BattleHeroInfos) record.TimeLineEnd();
        for (auto& record : BattleMonsterInfos) record.TimeLineEnd();
        if (Monochrome) Monochrome->setActive(false);
        if (SpriteBackground) SpriteBackground->setActive(false);
    }

    if (timeLineEditor) {
        timeLineEditor->Reset();
        timeLineEditor->Delete();
    } else {
        // With no cut-scene to reset, the camera is put back by hand to the battle's own Distance
        // and LookAt.
        if (MainCamera) MainCamera->transform().setLocalRotation(Quaternion::identity());
        SetCamera(Distance, LookAt);
    }
    for (auto& record : BattleHeroInfos) record.TimeLineEnd();
    for (auto& record : BattleMonsterInfos) record.TimeLineEnd();

    if (ultimate) {
        if (ShadyTweenP) {
            ShadyTweenP->from = CurtainLeft;
            ShadyTweenP->ResetToPlay(false);
        }
        while (ShadyTweenP && ShadyTweenP->enabled()) co_await NextFrame{};
    }

    // Without totals the closing half second is skipped as well.
    if (finalTotals.empty()) co_return;
    for (auto& [defender, total] : finalTotals) {
        HeroControl* view = ViewOf(*defender);
        if (!view) continue;
        total.JumpDirection = DamageValueInfo::Direction::UP;
        total.IsFinalShow = true;
        ShowNumber(*scene(), DamageValueTemplate, *view, total);
    }
    co_await WaitForSeconds{FinalTotalSeconds};
}

// Never suspends: all numbers are created in one go and spaced by their own DelayTime. Starting
// from a delay of 0, a heal followed by an entry with two buffs gives 0, 0.5 and 1.0 seconds on
// the same unit, while another unit counts its own delays.
Routine BattleWnd::SkillAndBuffAnimation(std::vector<std::shared_ptr<DefenderInfo>> defenderInfos, SkillInfoPtr skill) {
    std::erase_if(defenderInfos, [](const auto& info) { return !info || !info->BuffShow(); });
    if (defenderInfos.empty()) co_return;

    const std::shared_ptr<Prefab> recoverEffect = skill && LoadInfo ? LoadInfo->GetRecoverEffect(skill->Id()) : nullptr;
    std::vector<HeroControl*> withEffect;
    std::vector<HeroControl*> touched;
    for (const auto& info : defenderInfos) {
        HeroControl* view = ViewOf(*info);
        if (!info->Damage || !view) continue;
        if (std::find(touched.begin(), touched.end(), view) == touched.end()) touched.push_back(view);
        // One recovery effect per view, however many entries the unit has.
        if (recoverEffect && view->PositionXZ &&
            std::find(withEffect.begin(), withEffect.end(), view) == withEffect.end()) {
            SceneObject& effect = scene()->instantiate(recoverEffect->root(), view->PositionXZ.get());
            effect.transform().setPosition(view->Position());
            effect.setActive(true);
            withEffect.push_back(view);
        }
        const DamageInfo& damage = *info->Damage;
        switch (damage.Effect) {
        case EffectEnum::RECOVER_HP:
        case EffectEnum::RECOVER_ZOL:
        case EffectEnum::DEC_ZOL: {
            DamageValueInfo number;
            number.Effect = damage.Effect;
            number.Value = damage.Value;
            number.DelayTime = view->DamageValueDelay;
            ShowNumber(*scene(), DamageValueTemplate, *view, std::move(number));
            view->DamageValueDelay += NumberInterval;
            break;
        }
        case EffectEnum::ADD_BUFF:
            for (const auto& buff : damage.Buffs) {
                DamageValueInfo number;
                number.Effect = damage.Effect;
                number.AddBuff = buff;
                number.DelayTime = view->DamageValueDelay;
                ShowNumber(*scene(), DamageValueTemplate, *view, std::move(number));
                view->DamageValueDelay += NumberInterval;
            }
            break;
        // Other effects show no number here, but their unit may still have received the recovery
        // effect above.
        default: break;
        }
    }
    // The next skill's numbers on these units start without delay.
    for (HeroControl* view : touched) view->DamageValueDelay = 0.0f;
}

void BattleWnd::ShowInterface() {
    for (auto& record : BattleHeroInfos) record.ShowInterface();
    for (auto& record : BattleMonsterInfos) record.ShowInterface();
    if (UpTweenA) UpTweenA->sceneObject().setActive(true);
    if (ActionFrameControl) ActionFrameControl->sceneObject().setActive(true);
    if (UpanishadsControl) UpanishadsControl->Close();
    if (MenuBtn) MenuBtn->setActive(true);
}

// Each unit takes one frame, even one without a slot, then a shared half second follows. Records
// receive a pointer into this routine's own copy of the list, valid only while the routine lives.
Routine BattleWnd::DeadAnimation(std::vector<DeadUnit> units) {
    if (units.empty()) co_return;
    for (const DeadUnit& unit : units) {
        ForUnit(BattleHeroInfos, BattleMonsterInfos, unit.UniqueId, [&](auto& record) { record.Dead(&unit); });
        co_await NextFrame{};
    }
    co_await WaitForSeconds{SequenceEndSeconds};
}

Routine BattleWnd::FillInAnimation(std::vector<FillInInfo> infos) {
    if (infos.empty()) co_return;
    for (const FillInInfo& info : infos) {
        // Position is the slot index. Both sides have three slots, so a hero outside the range
        // fails the monster test too: -1 or 3 fills nothing and merely costs a frame.
        const bool inRange = info.Position >= 0 && static_cast<std::size_t>(info.Position) < BattleHeroInfos.size();
        if (info.IsHero() && inRange) {
            BattleHeroInfos[static_cast<std::size_t>(info.Position)].FillIn(dynamic_cast<BattleHero*>(info.Unit));
        } else if (info.Position >= 0 && static_cast<std::size_t>(info.Position) < BattleMonsterInfos.size()) {
            BattleMonsterInfos[static_cast<std::size_t>(info.Position)].FillIn(dynamic_cast<BattleMonster*>(info.Unit));
        }
        co_await NextFrame{};
    }
    co_await WaitForSeconds{SequenceEndSeconds};
}

// Gathers the entries per defender so that a unit shows all of its own together. Entries for A, B,
// A become A with two and B with one, shown over two frames in order of first appearance. There is
// no closing wait.
Routine BattleWnd::RoundBuffAnimation(std::vector<DamageInfoPtr> infos) {
    if (infos.empty()) co_return;
    std::vector<std::pair<Velmo::Guid, std::vector<DamageInfoPtr>>> groups;
    for (const auto& info : infos) {
        if (!info) continue;
        const Velmo::Guid defender = info->DefenderUID();
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == defender; });
        // The insertion may move the vector's storage, so the iterator is taken from its result.
        if (group == groups.end()) group = groups.insert(groups.end(), {defender, {}});
        group->second.push_back(info);
    }
    for (auto& [defender, entries] : groups) {
        ForUnit(BattleHeroInfos, BattleMonsterInfos, defender, [&](auto& record) { record.DamageEffectShow(entries); });
        co_await NextFrame{};
    }
}

Routine BattleWnd::DeathExemptionAnimation(std::vector<DamageInfoPtr> infos) {
    Routine focus = FocusSequence(std::move(infos), false);
    co_await std::move(focus);
}

Routine BattleWnd::DeathDeclarationAnimation(std::vector<DamageInfoPtr> infos) {
    Routine focus = FocusSequence(std::move(infos), true);
    co_await std::move(focus);
}

// Visits the units one by one: 0.3 seconds in, the report, 0.5 seconds of hold and 0.3 back, about
// 1.1 seconds each. `declaration` only chooses which report the record plays.
Routine BattleWnd::FocusSequence(std::vector<DamageInfoPtr> infos, bool declaration) {
    if (infos.empty()) co_return;
    for (const auto& info : infos) {
        if (!info) continue;
        std::optional<Vector3> position;
        ForUnit(BattleHeroInfos, BattleMonsterInfos, info->DefenderUID(),
                [&](auto& record) { position = record.Position(); });
        // A defender without a slot gets no camera move and no hold, just the frame at the end.
        if (position) {
            Routine toUnit =
                CameraMoveAnimation(FocusDistance, Vector3(position->x, position->y, 0.0f), FocusMoveSeconds);
            co_await std::move(toUnit);
            // Found again: the camera move may have outlasted the view record's unit.
            ForUnit(BattleHeroInfos, BattleMonsterInfos, info->DefenderUID(), [&](auto& record) {
                if (declaration)
                    record.DeathDeclaration(info);
                else
                    record.DeathExemption(info);
            });
            co_await WaitForSeconds{FocusHoldSeconds};
            // Goes back to the battle's Distance and LookAt, not to wherever the camera stood
            // before the sequence.
            Routine back = CameraMoveAnimation(Distance, LookAt, FocusMoveSeconds);
            co_await std::move(back);
        }
        co_await NextFrame{};
    }
}

Routine BattleWnd::CameraMoveAnimation(float targetDistance, Vector3 targetLookAt, float moveTime) {
    // Taken once, so every step is measured from the same start. Going from 1000 to 700 in 0.3
    // seconds, the camera is at 850 after 0.15.
    const float startDistance = NowDistance;
    const Vector3 startLookAt = NowLookAt;
    float elapsed = 0.0f;
    // A moveTime of zero or less skips the loop, and with it the division, and the camera jumps to
    // the target.
    while (elapsed < moveTime) {
        const float f = elapsed / moveTime;
        SetCamera(startDistance + (targetDistance - startDistance) * f, startLookAt + (targetLookAt - startLookAt) * f);
        co_await NextFrame{};
        elapsed += scene()->time().deltaTime;
    }
    // The loop ends before f is applied at 1, so this call lands exactly on the target.
    SetCamera(targetDistance, targetLookAt);
    // Clears the window's handle after any completed run, including those FocusSequence awaits
    // directly; a run stopped midway doesn't get here.
    CameraMoveRoutine = {};
}

// The battle window's handle on one slot: the slot's view and the unit now standing in it. Forwards
// reach the view only when there is one and, for most, only while the unit lives; the records
// colour the units while the player picks a target and route taps and long presses to the window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "battle/BattleExtensions.h"
#include "battle/DefenderInfo.h"
#include "battle/HeroControl.h"
#include "battle/MonsterInfoObj.h"
#include "core/System/Guid.h"
#include "engine/Math/Color.h"
#include "gamecore/BattleSystem/SkillEnums.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "gamecore/battle/Model/BattleMonster.h"

// The slot outlives its units: Unit may be null for an empty slot or point to a dead unit, and
// Control may be null when no view was made. The getters answer both nulls with a neutral value,
// so callers can ask without checking first.
template <class T>
class BattleUnitInfo {
public:
    using Color = Velmo::Engine::Color;
    using Vector3 = Velmo::Engine::Vector3;

    virtual ~BattleUnitInfo() = default;

    Velmo::Engine::Ref<HeroControl> Control;
    // Owned by the model.
    T* Unit = nullptr;
    std::function<void(T*)> ClickControlAction;
    std::function<void(T*)> LongPressControlAction;
    // Gates taps only; a long press depends on the unit being alive instead.
    bool CanSelect = true;
    Color GrayColor{0.38431373f, 0.38431373f, 0.38431373f, 1.0f};

    // An empty slot answers with the empty Guid, so two empty slots compare equal. Code that looks
    // a unit up by id has to rule out that value or test Unit as well.
    Velmo::Guid UniqueId() const { return Unit ? Unit->UniqueId() : Velmo::Guid(); }
    bool IsAlive() const { return Unit && Unit->IsAlive(); }
    Vector3 LocalPosition() const { return Control ? Control->LocalPosition() : Vector3(); }
    Vector3 Position() const { return Control ? Control->Position() : Vector3(); }
    Vector3 ElementLinePosition() const { return Control ? Control->ElementLinePosition() : Vector3(); }
    GameCore::HeroSystem::Element Element() const {
        return Unit ? Unit->Element() : GameCore::HeroSystem::Element::NONE;
    }
    HeroControl* GetControl() const { return Control.get(); }

    // A null unit empties the slot and is passed on to the view. SetUnit, UpdateUnit and FillIn
    // store the pointer the same way and differ in which call the view receives.
    virtual void SetUnit(T* unit) {
        Unit = unit;
        if (Control) Control->SetData(unit);
    }
    virtual void UpdateUnit(T* unit) {
        Unit = unit;
        if (Control) Control->UpdateData(unit);
    }
    // Not virtual, unlike the two above, so on a monster record it changes the view but leaves the
    // info panel as it was.
    void FillIn(T* unit) {
        Unit = unit;
        if (Control) Control->FillIn(unit);
    }

    void ShowInterface() {
        if (!Control || !IsAlive()) return;
        Control->ShowElement(true);
        Control->ShowInfo(true);
    }

    // Readies the field for a cut-scene: units it does not concern fade out.
    void CloseInterface(const Velmo::Guid& attacker, std::span<const std::shared_ptr<DefenderInfo>> defenders) {
        if (!Control) return;
        // An empty or dead slot counts as concerned and so is not faded. With attacker A and one
        // defender D, a living third unit fades from 1 to 0 unless NeedShow accepts it for D.
        bool concerned = !IsAlive() || UniqueId() == attacker;
        for (const auto& defender : defenders)
            if (!concerned && BattleExtensions::NeedShow(defender.get(), UniqueId())) concerned = true;
        if (concerned) {
            Control->SetColor(Color::white(), false);
            Control->SetWait(false);
        } else {
            Control->Fade(1.0f, 0.0f);
        }
        // Element, info and arrow are hidden for faded and remaining units alike.
        Control->ShowElement(false);
        Control->ShowInfo(false);
        Control->ShowArrow(false);
    }

    void ShowInfo(bool show) {
        // A dead or empty slot is always told to hide, whatever show says.
        if (Control) Control->ShowInfo(show && IsAlive());
    }
    void ShowHP(bool show) {
        if (Control) Control->ShowHP(show);
    }
    void SetPosition(Vector3 p) {
        if (Control) Control->SetLocalPosition(p);
    }
    void SetRun() {
        if (Control && IsAlive()) Control->SetRun();
    }
    void SetJump() {
        if (Control && IsAlive()) Control->SetJump();
    }
    void SetWait(bool effectByBuff) {
        if (Control && IsAlive()) Control->SetWait(effectByBuff);
    }
    void SetColor(Color color, bool effectByBuff) {
        if (Control) Control->SetColor(color, effectByBuff);
    }
    void TimeLineEnd() {
        if (Control) Control->TimeLineEnd();
    }
    void Dead(const GameCore::BattleSystem::Model::DeadUnit* dead) {
        if (Control) Control->Dead(dead);
    }
    void DeathExemption(const GameCore::BattleSystem::Model::DamageInfoPtr& info) {
        if (Control) Control->DeathExemption(info);
    }
    void DamageEffectShow(std::vector<GameCore::BattleSystem::Model::DamageInfoPtr> infos) {
        if (Control) Control->DamageEffectShow(std::move(infos));
    }
    void DeathDeclaration(const GameCore::BattleSystem::Model::DamageInfoPtr& info) {
        if (Control) Control->DeathDeclaration(info);
    }

    // Passes Unit as it stands, so the action can receive null from an empty slot whose CanSelect
    // is still true.
    void ClickControl(HeroControl&) {
        if (ClickControlAction && CanSelect) ClickControlAction(Unit);
    }
    void LongPressControl() {
        if (LongPressControlAction && IsAlive()) LongPressControlAction(Unit);
    }

    // CanSelect is set before the early return, so the slot's tap rule follows the mode even
    // without a view or a living unit.
    virtual void SetSelectTargetMode(bool on) {
        CanSelect = on;
        if (!Control || !IsAlive()) return;
        Control->SetColor(on ? Color::white() : GrayColor, true);
        Control->ShowInfo(true);
        // Off: the enemy aimed at loses its arrow while an ally is chosen.
        Control->ShowArrow(on);
    }

protected:
    // The view calls back into this record, so a record stays where it is once initialised.
    void Wire(HeroControl* view) {
        // Wire hands the view a null unit, so it has to run before the first SetUnit or that unit
        // would be wiped from the view.
        Control = view;
        if (!view) return;
        view->SetData(nullptr);
        view->ClickAction = [this](HeroControl& control) { ClickControl(control); };
        view->LongPressAction = [this] { LongPressControl(); };
    }
};

class BattleHeroInfo : public BattleUnitInfo<GameCore::BattleSystem::Model::BattleHero> {
public:
    void Initialize(HeroControl* view) { Wire(view); }

    void SetSelectTargetMode(bool on) override {
        // Shows the bar without asking the HP preference, which SetSelect does respect, so it
        // comes back after having been hidden for an aimed hero.
        if (Control && IsAlive()) Control->ShowHP(true);
        BattleUnitInfo::SetSelectTargetMode(on);
    }

    void SetWin() {
        if (!Control) return;
        Control->SetColor(Color::white(), false);
        Control->SetAnimation(0, -1, "cast", false, 8.0f);
    }

    void SetSelect(const Velmo::Guid& target);

    void SetIsStyle(bool isStyleA) {
        if (Control && IsAlive()) Control->SetIsStyleA(isStyleA);
    }
};

class BattleMonsterInfo : public BattleUnitInfo<GameCore::BattleSystem::Model::BattleMonster> {
public:
    // May stay null: in a guild crusade only the middle slot is given a panel.
    Velmo::Engine::AssetRef<MonsterInfoObj> InfoObj{"BattleMonsterInfo.InfoObj"};
    bool _IsSelect = false;

    // Adds the life check to the raw mark, so a monster that dies while aimed at stops counting as
    // selected before the next SetSelect clears _IsSelect.
    bool IsSelect() const { return _IsSelect && IsAlive(); }

    void Initialize(HeroControl* view, MonsterInfoObj* infoObj) {
        Wire(view);
        // The panel starts empty and unmarked, like the view after Wire, until SetUnit fills both.
        InfoObj = infoObj;
        if (InfoObj) {
            InfoObj->SetData(nullptr);
            InfoObj->SetSelect(false);
        }
    }

    void SetUnit(GameCore::BattleSystem::Model::BattleMonster* unit) override {
        BattleUnitInfo::SetUnit(unit);
        if (InfoObj) InfoObj->SetData(unit);
    }
    void UpdateUnit(GameCore::BattleSystem::Model::BattleMonster* unit) override {
        BattleUnitInfo::UpdateUnit(unit);
        // The panel is given the full SetData here too, while the view gets its lighter-named
        // UpdateData.
        if (InfoObj) InfoObj->SetData(unit);
    }

    void SetSelect(const Velmo::Guid& target, GameCore::BattleSystem::SkillTargetEnum mainTarget);

    void JumpHP(int64_t value) {
        if (InfoObj) InfoObj->JumpHP(value);
    }
};

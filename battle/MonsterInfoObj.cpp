/*
 * Draws one monster's panel from the monster given to SetData and forwards taps to the owner's
 * callbacks. SetData copies the HP into OldHP and MaxHP; JumpHP then lowers only that copy, so the
 * bar can drop hit by hit without asking the monster, until the next SetData reads the real value
 * again. Buff icons and point pips are made when first needed, reused afterwards and hidden when
 * there are too many.
 */
#include "battle/MonsterInfoObj.h"

#include <algorithm>
#include <string>

#include "engine/Scene/Scene.h"
#include "gamecore/battle/Model/BattleMonster.h"
#include "gamecore/battle/Model/Buff.h"
#include "heroes/HeroExtensions.h"

using namespace Velmo::Engine;
using GameCore::BattleSystem::Protocols::Structure::BattleKind;

void MonsterPoint::SetData(int index, int nowPoint, int maxPoint) {
    // Pips count from 0. With 2 points of 3, pips 0 and 1 are lit and none is red; with 3 of 3,
    // all three are lit and red.
    const bool lit = index < nowPoint;
    const bool full = nowPoint >= maxPoint && lit;
    if (NullPoint) NullPoint->setActive(!lit);
    if (LightPoint) {
        LightPoint->sceneObject().setActive(lit);
        // The object shows for any lit pip, but its tween is enabled only at full points, so a
        // partly filled row glows steadily.
        LightPoint->setEnabled(full);
        if (nowPoint < maxPoint)
            LightPoint->ResetToBeginning(false);
        else
            LightPoint->ResetToPlay(true);
    }
    if (RedPoint) RedPoint->setActive(full);
}

Velmo::Guid MonsterInfoObj::UniqueId() const { return Monster ? Monster->UniqueId() : Velmo::Guid(); }

void MonsterInfoObj::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(Buffs);
    v(Points);
}

void MonsterInfoObj::SetData(BattleMonster* monster) {
    // Taken before Monster is replaced, because UniqueId reads through that pointer. The previous
    // monster must therefore still exist at this moment.
    const Velmo::Guid previous = UniqueId();
    Monster = monster;
    if (!Monster) {
        MaxHP = OldHP = 0;
        sceneObject().setActive(false);
        return;
    }
    sceneObject().setActive(true);
    const bool changed = Monster->UniqueId() != previous;
    if (changed && MonsterIcon && MonsterIconAtlas) {
        MonsterIcon->sprite = MonsterIconAtlas->getSprite(std::to_string(Monster->SubGroupId()));
        MonsterIcon->setNativeSize();
    }
    if (MonsterName) MonsterName->setText(Monster->Name());
    if (MonsterLevel) MonsterLevel->setText("Lv" + std::to_string(Monster->Level()));

    MaxHP = Monster->MaxHP();
    OldHP = Monster->HP();
    DrawHP();

    const auto buffs = Monster->ShowIconBuffs();
    size_t shown = 0;
    if (BuffParent) {
        for (const auto& buff : buffs) {
            // Covers both a slot beyond the end and one whose icon is gone; the latter is refilled
            // in place so the order stays the same.
            if (shown == Buffs.size() || !Buffs[shown]) {
                SceneObject& object = scene()->createObject("Buff" + std::to_string(shown + 1), BuffParent.get());
                object.transform().setLocalPosition(Vector3::zero());
                object.transform().setLocalScale(Vector3::one());
                Image& icon = object.addComponent<Image>();
                if (shown == Buffs.size())
                    Buffs.emplace_back(&icon);
                else
                    Buffs[shown] = &icon;
            }
            Image& icon = *Buffs[shown];
            icon.sceneObject().setActive(true);
            icon.sprite = BuffIconAtlas && buff ? BuffIconAtlas->getSprite(buff->Icon()) : nullptr;
            ++shown;
        }
    }
    // Hides the icons left from a longer list: going from 5 buffs to 2 hides the last three.
    for (size_t i = shown; i < Buffs.size(); ++i)
        if (Buffs[i]) Buffs[i]->sceneObject().setActive(false);

    // Another monster in the slot may have other pips even at the same points.
    if (changed || Monster->Point() != OldPoint) {
        OldPoint = Monster->Point();
        const int maxPoint = Monster->MaxPoint();
        for (int i = 0; i < maxPoint && PointParent && MonsterPointTemplate; ++i) {
            const auto index = static_cast<size_t>(i);
            if (index == Points.size() || !Points[index]) {
                MonsterPoint& pip = scene()->instantiate(*MonsterPointTemplate, PointParent.get());
                pip.transform().setLocalPosition(Vector3::zero());
                pip.transform().setLocalScale(Vector3::one());
                if (index == Points.size())
                    Points.emplace_back(&pip);
                else
                    Points[index] = &pip;
            }
            Points[index]->sceneObject().setActive(true);
            Points[index]->SetData(i, OldPoint, maxPoint);
        }
        // A negative maximum is raised to 0 before the cast. Cast directly, it would become a huge
        // index and no pip would be hidden.
        for (size_t i = static_cast<size_t>(std::max(maxPoint, 0)); i < Points.size(); ++i)
            if (Points[i]) Points[i]->sceneObject().setActive(false);
    }

    if (changed) HeroExtensions::SetElement(Monster->Element(), ElementIcon.get(), ElementIconAtlas, "{0}");
}

void MonsterInfoObj::DrawHP() {
    // Cast to float before dividing, as whole-number division would give 0 for anything below full
    // HP. 250 of 1000 fills 0.25, and a maximum below 1 draws an empty bar.
    if (HPBar) HPBar->setFillAmount(MaxHP < 1 ? 0.0f : static_cast<float>(OldHP) / static_cast<float>(MaxHP));
    if (!HPValue) return;
    // Only the guild crusade shows the maximum too, as in "250/1000"; other battles show "250".
    if (Kind == BattleKind::GUILD_CRUSADE)
        HPValue->setText(std::to_string(OldHP) + "/" + std::to_string(MaxHP));
    else
        HPValue->setText(std::to_string(OldHP));
}

void MonsterInfoObj::JumpHP(int64_t costHP) {
    // A hit larger than the HP left stops at 0: 300 minus 500 shows 0. The explicit type makes
    // both arguments of max the same, which it requires.
    OldHP = std::max<int64_t>(OldHP - costHP, 0);
    DrawHP();
}

void MonsterInfoObj::SetSelect(bool select) {
    if (Select) Select->setActive(select);
}

void MonsterInfoObj::ShowBuff() {
    if (Monster && ShowBuffAction) ShowBuffAction(Monster);
}

void MonsterInfoObj::SelectUnit() {
    if (Monster && SelectUnitAction) SelectUnitAction(Monster);
}

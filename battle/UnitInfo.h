// The unit information popup of the battle: a unit's name and three tabs, its active buffs with
// their rounds and uses left, a monster's description, and a hero's skills per style with their
// cooldowns and gauge.
#pragma once

#include <memory>
#include <vector>

#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Widgets/ButtonText.h"

namespace GameCore::BattleSystem::Model {
class BattleHero;
class BattleUnit;
class Buff;
class SkillInfo;
}  // namespace GameCore::BattleSystem::Model

// One buff row: icon, comment and rounds or uses left.
class UnitInfoBuff : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BuffAtlas{"UnitInfoBuff.BuffAtlas"};
    Velmo::Engine::Ref<Velmo::Engine::Image> BuffIcon;
    Velmo::Engine::Ref<Velmo::Engine::Label> BuffComment;
    Velmo::Engine::Ref<Velmo::Engine::Label> RoundTimes;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> SelfParent;

    void SetData(const GameCore::BattleSystem::Model::Buff* buff);
};

// One skill row of the hero skill tab.
class UnitInfoHeroSkillEntry : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> SkillIconAtlas{"UnitInfoHeroSkillEntry.SkillIconAtlas"};
    Velmo::Engine::Ref<Velmo::Engine::Image> IconPic;
    Velmo::Engine::Ref<Velmo::Engine::Image> IconMask;
    Velmo::Engine::Ref<Velmo::Engine::Label> Cooldown;
    Velmo::Engine::Ref<Velmo::Engine::Label> ZOL;
    Velmo::Engine::Ref<Velmo::Engine::Label> SkillName;
    Velmo::Engine::Ref<Velmo::Engine::Label> SkillComment;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> SelfParent;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> TextParent;

    void SetData(const GameCore::BattleSystem::Model::BattleHero* hero,
                 const GameCore::BattleSystem::Model::SkillInfo* skill);
};

// The hero skill tab: one style's skills at a time, switched by two style buttons.
class UnitInfoHeroSkill : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> InterfaceAtlas{"UnitInfoHeroSkill.InterfaceAtlas"};
    Velmo::Engine::Ref<UnitInfoHeroSkillEntry> UnitInfoHeroSkillEntryTemplate;
    Velmo::Engine::Ref<Velmo::Engine::Button> StyleABtn;
    Velmo::Engine::Ref<Velmo::Engine::Image> StyleAPic;
    Velmo::Engine::Ref<Velmo::Engine::Button> StyleBBtn;
    Velmo::Engine::Ref<Velmo::Engine::Image> StyleBPic;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> SkillParent;
    const GameCore::BattleSystem::Model::BattleHero* Hero = nullptr;
    std::vector<Velmo::Engine::Ref<UnitInfoHeroSkillEntry>> SkillEntrys;

    bool IsStyleA() const { return m_IsStyleA; }
    void IsStyleA(bool value) { m_IsStyleA = value; }

    void Open(const GameCore::BattleSystem::Model::BattleHero* hero);
    void ClickStyle(Velmo::Engine::Button* btn);
    void ClickStyleA() { ClickStyle(StyleABtn.get()); }
    void ClickStyleB() { ClickStyle(StyleBBtn.get()); }
    void UpdateStyleBtn();
    void UpdateSkill();

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

private:
    bool m_IsStyleA = true;
};

class UnitInfo : public Velmo::Engine::Component {
public:
    Velmo::Engine::Ref<UnitInfoBuff> UnitBuffInfoTemplate;
    Velmo::Engine::Ref<Velmo::Engine::Label> UnitName;
    Velmo::Engine::Ref<ButtonText> BuffBtn;
    Velmo::Engine::Ref<ButtonText> MonsterInfoBtn;
    Velmo::Engine::Ref<ButtonText> HeroSkillBtn;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> BuffPart;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> BuffParent;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> NoBuffTip;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> MonsterDescriptionObj;
    Velmo::Engine::Ref<Velmo::Engine::Label> MonsterDescription;
    Velmo::Engine::Ref<UnitInfoHeroSkill> UnitInfoHeroSkillControl;
    const GameCore::BattleSystem::Model::BattleUnit* Unit = nullptr;
    std::vector<Velmo::Engine::Ref<UnitInfoBuff>> BuffInfos;

    void Open(const GameCore::BattleSystem::Model::BattleUnit* unit);
    void Back();
    void ClickBtn(ButtonText* button);
    void ClickBuffBtn() { ClickBtn(BuffBtn.get()); }
    void ClickMonsterInfoBtn() { ClickBtn(MonsterInfoBtn.get()); }
    void ClickHeroSkillBtn() { ClickBtn(HeroSkillBtn.get()); }

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void awake() override;

private:
    void UpdateBuffList();
    EscapeEntry m_Escape;
};

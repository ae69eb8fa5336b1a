// The unit information popup of the battle: a unit's name and three tabs, its active buffs with
// their rounds and uses left, a monster's description, and a hero's skills per style with their
// cooldowns and gauge.
#pragma once

#include <memory>
#include <vector>

#include "engine/Assets/AssetRef.h"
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
    Velmo::Engine::AssetRef<Velmo::Engine::Image> BuffIcon{"UnitInfoBuff.BuffIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BuffComment{"UnitInfoBuff.BuffComment"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> RoundTimes{"UnitInfoBuff.RoundTimes"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SelfParent{"UnitInfoBuff.SelfParent"};

    void SetData(const GameCore::BattleSystem::Model::Buff* buff);
};

// One skill row of the hero skill tab.
class UnitInfoHeroSkillEntry : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> SkillIconAtlas{"UnitInfoHeroSkillEntry.SkillIconAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> IconPic{"UnitInfoHeroSkillEntry.IconPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> IconMask{"UnitInfoHeroSkillEntry.IconMask"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Cooldown{"UnitInfoHeroSkillEntry.Cooldown"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ZOL{"UnitInfoHeroSkillEntry.ZOL"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SkillName{"UnitInfoHeroSkillEntry.SkillName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SkillComment{"UnitInfoHeroSkillEntry.SkillComment"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SelfParent{"UnitInfoHeroSkillEntry.SelfParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> TextParent{"UnitInfoHeroSkillEntry.TextParent"};

    void SetData(const GameCore::BattleSystem::Model::BattleHero* hero,
                 const GameCore::BattleSystem::Model::SkillInfo* skill);
};

// The hero skill tab: one style's skills at a time, switched by two style buttons.
class UnitInfoHeroSkill : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> InterfaceAtlas{"UnitInfoHeroSkill.InterfaceAtlas"};
    Velmo::Engine::AssetRef<UnitInfoHeroSkillEntry> UnitInfoHeroSkillEntryTemplate{
        "UnitInfoHeroSkill.UnitInfoHeroSkillEntryTemplate"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> StyleABtn{"UnitInfoHeroSkill.StyleABtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> StyleAPic{"UnitInfoHeroSkill.StyleAPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> StyleBBtn{"UnitInfoHeroSkill.StyleBBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> StyleBPic{"UnitInfoHeroSkill.StyleBPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SkillParent{"UnitInfoHeroSkill.SkillParent"};
    const GameCore::BattleSystem::Model::BattleHero* Hero = nullptr;
    // The rows it makes from its template.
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
    Velmo::Engine::AssetRef<UnitInfoBuff> UnitBuffInfoTemplate{"UnitInfo.UnitBuffInfoTemplate"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> UnitName{"UnitInfo.UnitName"};
    Velmo::Engine::AssetRef<ButtonText> BuffBtn{"UnitInfo.BuffBtn"};
    Velmo::Engine::AssetRef<ButtonText> MonsterInfoBtn{"UnitInfo.MonsterInfoBtn"};
    Velmo::Engine::AssetRef<ButtonText> HeroSkillBtn{"UnitInfo.HeroSkillBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BuffPart{"UnitInfo.BuffPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BuffParent{"UnitInfo.BuffParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NoBuffTip{"UnitInfo.NoBuffTip"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> MonsterDescriptionObj{"UnitInfo.MonsterDescriptionObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> MonsterDescription{"UnitInfo.MonsterDescription"};
    Velmo::Engine::AssetRef<UnitInfoHeroSkill> UnitInfoHeroSkillControl{"UnitInfo.UnitInfoHeroSkillControl"};
    const GameCore::BattleSystem::Model::BattleUnit* Unit = nullptr;
    // The rows it makes from its template.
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

/*
 * Shows one skill as an icon cell and builds the ordered skill list of a hero's style. SetData
 * looks the row up through FindSkill and keeps it in SkillXml, which the owner's callbacks can
 * read from the cell they receive. Presses go through ItemPress, which reports back through OnTap
 * and OnLongPress. StyleSkillInfos is independent of the cell and supplies the row ids that a list
 * can pass to SetData.
 */
#include "heroes/HeroSkillObj.h"

#include "app/GData.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/SettingText.h"
#include "heroes/HeroExtensions.h"
#include "ui/Atlases/Atlases.h"

using namespace Velmo::Engine;

// The row belongs to the settings table; callers just borrow it.
const GameCore::BattleSystem::SkillSetting* FindSkill(uint32_t skillXid) {
    const auto& table = GData::Settings().Skill;
    return table ? table->Find(skillXid) : nullptr;
}

void HeroSkillObj::SetData(uint32_t skillXid, Action clickAction) {
    ClickAction = std::move(clickAction);
    SkillXml = FindSkill(skillXid);
    if (!SkillXml) {
        sceneObject().setActive(false);
        return;
    }
    sceneObject().setActive(true);
    if (!SkillPic) return;
    const std::string icon = Velmo::StrOrEmpty(SkillXml->Icon);
    SkillPic->sprite = SkillAtlas ? SkillAtlas->getSprite(icon) : nullptr;
    // Clears a material left on the icon, so the sprite is drawn with the default one.
    SkillPic->material = nullptr;
}

void HeroSkillObj::SetSelect(bool select) {
    if (SelectPic) SelectPic->setActive(select);
}

void HeroSkillObj::SetCanStrengthen(bool canStrengthen) {
    if (UpPic) UpPic->setActive(canStrengthen);
}

void HeroSkillObj::onPointerDown(const PointerEventData& e) {
    if (!sceneObject().activeInHierarchy()) return;
    // The sound belongs to the press itself, so it is heard before it's known whether a tap or a
    // long press follows.
    if (UIHost* host = UIHost::Current(); host && ClickSound) host->PlaySound(ClickSound, false, 1.0f);
    ItemPress::onPointerDown(e);
}

void HeroSkillObj::OnTap() {
    if (ClickAction) ClickAction(*this);
}

void HeroSkillObj::OnLongPress() {
    if (LongPressAction) LongPressAction(*this);
}

void BuildHeroSkillObj(SceneObject& root) {
    WindowBuilder<HeroSkillObj> b(root);
    b.window().SkillAtlas = Atlases::FromTables("SkillIconAtlas", Atlases::Columns::SkillIcons);
    b.window().ClickSound = std::make_shared<AudioClip>("ClickSkill", 0.2f);
    b.image("", nullptr);
    b.image("SkillPic", &HeroSkillObj::SkillPic);
    b.image("SelectPic", nullptr, "hero_skill_select");
    b.object("SelectPic", &HeroSkillObj::SelectPic).setActive(false);
    b.image("UpPic", nullptr, "common_up_arrow");
    b.object("UpPic", &HeroSkillObj::UpPic).setActive(false);
}

// Sorts the groups into three lists and joins them, so a column holding a passive, a normal and an
// initiative skill comes out as normal, initiative, passive.
std::vector<StrengthSkillInfo> StyleSkillInfos(const GameCore::HeroSystem::Protocols::Structure::HeroData& hero,
                                               bool isStyleA) {
    using GameCore::BattleSystem::SkillSetting;
    using GameCore::BattleSystem::SkillTypeEnum;
    const auto& table = GData::Settings().Hero;
    const GameCore::HeroSystem::HeroSetting* row = table ? table->Find(hero.HeroId) : nullptr;
    if (!row) return {};
    std::vector<StrengthSkillInfo> normal, initiative, passive;
    const auto skills =
        GameCore::SettingText::ListOrEmpty("hero.xml", [&] { return isStyleA ? row->SkillA() : row->SkillB(); });
    for (uint32_t group : skills) {
        const GameCore::HeroSystem::Protocols::Structure::HeroSkill* learned = nullptr;
        // SkillId in the hero's data holds a group id, not the id of a skill row.
        for (const auto& s : hero.Skills.Items())
            if (s && s->SkillId == group) {
                learned = s.get();
                break;
            }
        // The group and level together pick the row. A group learned at level 4 gives its level 4
        // row, unlocked; one not learned gives its level 1 row, marked as locked.
        const SkillSetting* skill = SkillSetting::GetSetting(group, learned ? learned->Level : 1);
        if (!skill) continue;
        // From here on SkillId means the row's own id, which changes with the level.
        const StrengthSkillInfo info{skill->Id, learned == nullptr};
        switch (skill->SkillType) {
        case SkillTypeEnum::NORMAL:
        case SkillTypeEnum::UPANISHADS: normal.push_back(info); break;
        case SkillTypeEnum::INITIATIVE: initiative.push_back(info); break;
        case SkillTypeEnum::BUFF:
        case SkillTypeEnum::TRIGGET: passive.push_back(info); break;
        default: break;
        }
    }
    normal.insert(normal.end(), initiative.begin(), initiative.end());
    normal.insert(normal.end(), passive.begin(), passive.end());
    return normal;
}

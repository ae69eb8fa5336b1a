#include "battle/UnitInfo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/GData.h"
#include "battle/BattleExtensions.h"
#include "engine/Scene/Scene.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "gamecore/battle/Model/BattleMonster.h"
#include "gamecore/battle/Model/Buff.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"
#include "ui/Extensions/GUIExtensions.h"

using namespace Velmo::Engine;
using namespace GameCore::BattleSystem::Model;
using GameCore::GameSettingContextExtensions;

namespace {

constexpr uint32_t RoundsTextId = 236;
constexpr uint32_t TimesTextId = 237;
constexpr uint32_t RoundsAndTimesTextId = 238;
constexpr uint32_t CooldownTextId = 245;

void SetTab(const Ref<ButtonText>& button, bool shown, bool interactable) {
    if (!button) return;
    button->sceneObject().setActive(shown);
    button->SetInteractable(interactable);
}

void SetInteractable(const Ref<ButtonText>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

// Reuses row i of `rows` or copies the template under `parent`; none without a template.
template <class Row>
Row* RowAt(std::vector<Ref<Row>>& rows, size_t i, const Ref<Row>& prototype, SceneObject* parent, Scene& scene) {
    if (i < rows.size() && rows[i]) return rows[i].get();
    if (!prototype || !parent) return nullptr;
    Row& row = scene.instantiate(*prototype, parent);
    row.transform().setLocalPosition(Vector3::zero());
    row.transform().setLocalScale(Vector3::one());
    if (i < rows.size())
        rows[i] = &row;
    else
        rows.emplace_back(&row);
    return &row;
}

template <class Row>
void HideFrom(std::vector<Ref<Row>>& rows, size_t count) {
    for (size_t i = count; i < rows.size(); ++i)
        if (rows[i]) rows[i]->sceneObject().setActive(false);
}

}  // namespace

// ---- UnitInfoBuff -----------------------------------------------------------------------------

void UnitInfoBuff::SetData(const Buff* buff) {
    if (!buff) {
        sceneObject().setActive(false);
        return;
    }
    if (BuffIcon) {
        BuffIcon->sprite = BuffAtlas ? BuffAtlas->getSprite(buff->Icon()) : nullptr;
        BuffIcon->setNativeSize();
    }
    if (BuffComment) BuffComment->setText(buff->BuffComment());
    if (!RoundTimes) return;
    const auto& settings = GData::Settings();
    if (buff->HaveRound() && buff->HaveTimes())
        RoundTimes->setText(
            GameSettingContextExtensions::Format(settings, RoundsAndTimesTextId, buff->Round(), buff->Times()));
    else if (buff->HaveRound())
        RoundTimes->setText(GameSettingContextExtensions::Format(settings, RoundsTextId, buff->Round()));
    else if (buff->HaveTimes())
        RoundTimes->setText(GameSettingContextExtensions::Format(settings, TimesTextId, buff->Times()));
    else
        RoundTimes->setText(std::string());
}

// ---- UnitInfoHeroSkillEntry -------------------------------------------------------------------

void UnitInfoHeroSkillEntry::SetData(const BattleHero* hero, const SkillInfo* skill) {
    if (!hero || !skill) {
        if (IconPic) IconPic->sceneObject().setActive(false);
        if (SkillName) SkillName->setText(std::string());
        if (SkillComment) SkillComment->setText(std::string());
        return;
    }
    // A row without an icon name has no picture; that is no gap in the atlas.
    const std::string icon = BattleExtensions::Icon(skill);
    auto sprite = SkillIconAtlas && !icon.empty() ? SkillIconAtlas->getSprite(icon) : nullptr;
    if (!sprite) {
        if (IconPic) IconPic->sceneObject().setActive(false);
    } else {
        if (IconPic) {
            IconPic->sceneObject().setActive(true);
            IconPic->sprite = sprite;
        }
        if (IconMask) IconMask->sprite = sprite;
        std::string cooldown;
        std::string zol;
        float mask = 0.0f;
        switch (skill->SkillType()) {
        case GameCore::BattleSystem::SkillTypeEnum::INITIATIVE:
            if (skill->CooldownRound() >= 1) {
                cooldown =
                    GameSettingContextExtensions::Format(GData::Settings(), CooldownTextId, skill->CooldownRound());
                mask = 1.0f;
            }
            break;
        case GameCore::BattleSystem::SkillTypeEnum::UPANISHADS: {
            const float rate = hero->ZOLRate();
            const float percent = rate * 100.0f;
            zol = std::to_string(static_cast<int64_t>(std::floor(percent))) + "%";
            mask = 1.0f - std::clamp(rate, 0.0f, 1.0f);
            break;
        }
        default: break;
        }
        if (Cooldown) Cooldown->setText(cooldown);
        if (ZOL) ZOL->setText(zol);
        if (IconMask) IconMask->setFillAmount(mask);
    }
    if (SkillName) SkillName->setText(skill->Name());
    if (SkillComment) SkillComment->setText(skill->Comment());
}

// ---- UnitInfoHeroSkill ------------------------------------------------------------------------

void UnitInfoHeroSkill::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(SkillEntrys);
}

void UnitInfoHeroSkill::Open(const BattleHero* hero) {
    Hero = hero;
    if (!Hero) {
        sceneObject().setActive(false);
        return;
    }
    sceneObject().setActive(true);
    const std::string format = "UnitInfo_Style_{0}";
    if (StyleAPic) {
        BattleExtensions::SetStylePic(Hero->StyleA(), StyleAPic.get(), InterfaceAtlas, format);
        StyleAPic->sceneObject().setActive(Hero->StyleA() != nullptr);
    }
    if (StyleBPic) {
        BattleExtensions::SetStylePic(Hero->StyleB(), StyleBPic.get(), InterfaceAtlas, format);
        StyleBPic->sceneObject().setActive(Hero->StyleB() != nullptr);
    }
    UpdateStyleBtn();
    UpdateSkill();
}

void UnitInfoHeroSkill::ClickStyle(Button* btn) {
    if (btn && btn == StyleABtn.get() && !m_IsStyleA)
        m_IsStyleA = true;
    else if (btn && btn == StyleBBtn.get() && m_IsStyleA)
        m_IsStyleA = false;
    UpdateStyleBtn();
    UpdateSkill();
}

void UnitInfoHeroSkill::UpdateStyleBtn() {
    if (StyleABtn) StyleABtn->setInteractable(!m_IsStyleA);
    if (StyleBBtn) StyleBBtn->setInteractable(m_IsStyleA);
}

void UnitInfoHeroSkill::UpdateSkill() {
    const auto skills = BattleExtensions::GetShowSkill(Hero, m_IsStyleA);
    size_t shown = 0;
    for (const auto& skill : skills) {
        UnitInfoHeroSkillEntry* row =
            RowAt(SkillEntrys, shown, UnitInfoHeroSkillEntryTemplate, SkillParent.get(), *scene());
        if (!row) break;
        row->sceneObject().setActive(true);
        row->SetData(Hero, skill.get());
        ++shown;
    }
    HideFrom(SkillEntrys, shown);
}

// ---- UnitInfo ---------------------------------------------------------------------------------

void UnitInfo::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(BuffInfos);
}

void UnitInfo::awake() {
    if (!Unit) sceneObject().setActive(false);
}

void UnitInfo::Open(const BattleUnit* unit) {
    Unit = unit;
    if (!Unit) {
        Back();
        return;
    }
    GUIExtensions::SetShown(MonsterDescriptionObj.get(), false);
    if (UnitInfoHeroSkillControl) {
        UnitInfoHeroSkillControl->sceneObject().setActive(false);
        UnitInfoHeroSkillControl->IsStyleA(true);
    }
    GUIExtensions::SetShown(BuffPart.get(), true);
    SetInteractable(BuffBtn, false);

    if (IsHeroUnit(Unit)) {
        SetTab(HeroSkillBtn, true, true);
        SetTab(MonsterInfoBtn, false, false);
    } else {
        SetTab(HeroSkillBtn, false, false);
        const auto* monster = IsMonsterUnit(Unit) ? static_cast<const BattleMonster*>(Unit) : nullptr;
        if (monster && !monster->Description().empty()) {
            SetTab(MonsterInfoBtn, true, true);
            if (MonsterDescription) MonsterDescription->setText(monster->Description());
        } else {
            SetTab(MonsterInfoBtn, false, false);
        }
    }

    sceneObject().setActive(true);
    if (!m_Escape.Pushed()) m_Escape.Push(Kit::Bound(*this, &UnitInfo::Back));
    if (UnitName) UnitName->setText(Unit->Name());
    UpdateBuffList();
}

void UnitInfo::UpdateBuffList() {
    size_t shown = 0;
    for (const auto& buff : Unit->ShowIconBuffs()) {
        if (!buff) continue;
        UnitInfoBuff* row = RowAt(BuffInfos, shown, UnitBuffInfoTemplate, BuffParent.get(), *scene());
        if (!row) break;
        row->sceneObject().setActive(true);
        row->SetData(buff.get());
        ++shown;
    }
    GUIExtensions::SetShown(NoBuffTip.get(), shown == 0);
    HideFrom(BuffInfos, shown);
}

void UnitInfo::Back() {
    sceneObject().setActive(false);
    m_Escape.Remove();
}

void UnitInfo::ClickBtn(ButtonText* button) {
    if (!button) return;
    if (button == BuffBtn.get()) {
        SetInteractable(HeroSkillBtn, true);
        SetInteractable(MonsterInfoBtn, true);
        if (UnitInfoHeroSkillControl) UnitInfoHeroSkillControl->sceneObject().setActive(false);
        GUIExtensions::SetShown(MonsterDescriptionObj.get(), false);
        SetInteractable(BuffBtn, false);
        GUIExtensions::SetShown(BuffPart.get(), true);
    } else if (button == MonsterInfoBtn.get()) {
        SetInteractable(BuffBtn, true);
        SetInteractable(MonsterInfoBtn, false);
        GUIExtensions::SetShown(BuffPart.get(), false);
        GUIExtensions::SetShown(MonsterDescriptionObj.get(), true);
    } else if (button == HeroSkillBtn.get()) {
        SetInteractable(BuffBtn, true);
        SetInteractable(HeroSkillBtn, false);
        GUIExtensions::SetShown(BuffPart.get(), false);
        if (UnitInfoHeroSkillControl) UnitInfoHeroSkillControl->Open(AsHero(Unit));
    }
}

#include "team/SupportHeroObj.h"

#include <memory>
#include <string>

#include "app/GData.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Sprite.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "heroes/HeroManager.h"
#include "team/SupportManager.h"
#include "team/TeamHeroes.h"

using namespace Velmo::Engine;
using GameCore::GameSettingContextExtensions;

namespace {

using namespace TeamHeroes::Cells;

}  // namespace

std::string SupportHeroObj::SlotName(Element element) {
    switch (element) {
        case Element::NONE: return "None";
        case Element::LAND: return "Land";
        case Element::WATER: return "Water";
        case Element::FIRE: return "Fire";
        case Element::WIND: return "Wind";
        case Element::LIGHT: return "Light";
        case Element::DARK: return "Dark";
        default: return {};
    }
}

bool SupportHeroObj::HasCandidate(const GameCore::SupportSystem::Protocols::Structure::SupportData& support, Element element) {
    if (!GData::IsInstalled(StoreSlot::HeroManager)) return false;
    const auto& settings = GData::Settings();
    const auto lent = support.GetSupportHeroIds();
    for (const auto& hero : GData::Get<HeroManager>().Datas()) {
        if (!hero) continue;
        if (element == Element::NONE) {
            bool isLent = false;
            for (const auto& id : lent) isLent = isLent || id == hero->UniqueId;
            if (!isLent) return true;
            continue;
        }
        const auto* row = settings.Hero ? settings.Hero->Find(hero->HeroId) : nullptr;
        if (row && row->Element == element && hero->UniqueId != support.SupportHeroUid_Any) return true;
    }
    return false;
}

void SupportHeroObj::ShowLayout() {
    if (DetailInfoPart) {
        DetailInfoPart->transform().setLocalPosition({0.0f, IsDetail ? -50.0f : -395.0f, 0.0f});
        DetailInfoPart->transform().setLocalScale(IsDetail ? Vector3::one() : Vector3(0.85f, 0.85f, 1.0f));
    }
    if (InfoPart) InfoPart->transform().setLocalPosition({0.0f, IsDetail ? -280.0f : -105.0f, 0.0f});
}

void SupportHeroObj::ShowMark() {
    bool show = false;
    const auto& support = GData::IsInstalled(StoreSlot::SupportManager) ? GData::Get<SupportManager>().SupportData() : nullptr;
    if (PlayerPrefsManager::OpenPrompt() && support) {
        const Velmo::Guid stored = support->GetElementUID(m_Element);
        const bool filled = !stored.IsEmpty() && GData::IsInstalled(StoreSlot::HeroManager) && GData::Get<HeroManager>().GetHero(stored);
        show = !filled && HasCandidate(*support, m_Element);
    }
    Show(Mark, show);
}

void SupportHeroObj::SetData(TeamHeroes::BattleHeroPtr hero) {
    Hero = std::move(hero);
    transform().setLocalScale(Vector3::one());
    Show(HeroPart, false);
    Show(NonePart, true);
    if (const std::string slot = SlotName(m_Element); !slot.empty()) {
        if (TopSlot) TopSlot->sprite = std::make_shared<Sprite>(slot);
        if (BottomSlot) BottomSlot->sprite = std::make_shared<Sprite>(slot);
    }
    ShowLayout();
    ShowMark();
    if (!Hero || !Hero->HeroBookXml) {
        Show(HeroPart, false);
        Show(NonePart, true);
        m_SelectHero = Velmo::Guid();
        return;
    }
    Show(HeroPart, true);
    Show(NonePart, false);
    Show(InfoPart, !IsDetail);
    Show(DetailInfoPart, IsDetail);
    m_SelectHero = Hero->UniqueId();
    // A hero's name is data, shown as it is.
    Text(DetailHeroName, Hero->Name());
    Text(HeroLevel, "Lv" + std::to_string(Hero->Level()));
    Text(HeroCost, GameSettingContextExtensions::Format(GData::Settings(), CostText, TeamHeroes::Cost(Hero->DBHero)));
    ShowStats();
}

void SupportHeroObj::ShowStats() {
    if (!Hero) return;
    if (StyleA) StyleA->sprite = std::make_shared<Sprite>(TeamHeroes::StylePicName(Hero->StyleA(), IsStyleA ? "" : "_Dark"));
    if (StyleB) StyleB->sprite = std::make_shared<Sprite>(TeamHeroes::StylePicName(Hero->StyleB(), IsStyleA ? "_Dark" : ""));
    if (const auto* style = IsStyleA ? Hero->StyleA() : Hero->StyleB()) Hero->ChangeStyle(style->Id);
    using TeamHeroes::PercentText;
    Text(StyleCrit, PercentText(CritText, Hero->Crit()));
    Text(StyleAntiCrit, PercentText(AntiCritText, 0.0f));
    Text(StyleAntiDamage, PercentText(AntiDamageText, Hero->Def()));
    Text(StyleNegativeBuff, PercentText(NegativeBuffHitText, Hero->NegativeBuffHit()));
    Text(StyleAntiNegativeBuff, PercentText(AntiNegativeBuffText, Hero->AntiNegativeBuff()));
    Text(StyleHPRecovery, PercentText(HPRecoveryText, Hero->HPRecoverRate()));
    Text(StyleSkillAtk, PercentText(SkillAtkText, Hero->GetSkillTypeDamageRate(GameCore::BattleSystem::SkillTypeEnum::INITIATIVE)));
    Text(HeroHP, std::to_string(Hero->MaxHP()));
    Text(HeroAtk, std::to_string(Hero->Atk()));
    Text(HeroSpeed, std::to_string(Hero->Speed()));
}

void SupportHeroObj::SetDetail(bool detail) {
    IsDetail = detail;
    ShowLayout();
    if (Hero && m_SelectHero != Velmo::Guid()) {
        Show(InfoPart, !IsDetail);
        Show(DetailInfoPart, IsDetail);
    }
}

void SupportHeroObj::ClickStyle(bool isStyleA) {
    if (isStyleA == IsStyleA) return;
    IsStyleA = isStyleA;
    ShowStats();
}

void SupportHeroObj::ClickObj() {
    if (ClickAction) ClickAction(*this);
}

void BuildSupportHeroObj(SceneObject& root) {
    WindowBuilder<SupportHeroObj> b(root);
    b.button("", &SupportHeroObj::ClickObj);
    b.image("TopSlot", &SupportHeroObj::TopSlot);
    b.image("BottomSlot", &SupportHeroObj::BottomSlot);
    b.object("Mark", &SupportHeroObj::Mark).setActive(false);
    b.object("NonePart", &SupportHeroObj::NonePart);
    b.object("HeroPart", &SupportHeroObj::HeroPart).setActive(false);
    b.object("HeroPart/Info", &SupportHeroObj::InfoPart);
    b.object("HeroPart/DetailInfo", &SupportHeroObj::DetailInfoPart);
    b.image("HeroPart/Info/StyleA", &SupportHeroObj::StyleA);
    b.image("HeroPart/Info/StyleB", &SupportHeroObj::StyleB);
    b.button("HeroPart/Info/StyleA", nullptr).onClick.bind(b.window(), [](SupportHeroObj& w) { w.ClickStyle(true); });
    b.button("HeroPart/Info/StyleB", nullptr).onClick.bind(b.window(), [](SupportHeroObj& w) { w.ClickStyle(false); });
    b.label("HeroPart/Info/HeroLevel", &SupportHeroObj::HeroLevel);
    b.label("HeroPart/Info/HeroHP", &SupportHeroObj::HeroHP);
    b.label("HeroPart/Info/HeroAtk", &SupportHeroObj::HeroAtk);
    b.label("HeroPart/Info/HeroSpeed", &SupportHeroObj::HeroSpeed);
    b.label("HeroPart/Info/HeroCost", &SupportHeroObj::HeroCost);
    b.label("HeroPart/DetailInfo/DetailHeroName", &SupportHeroObj::DetailHeroName);
    b.label("HeroPart/DetailInfo/StyleCrit", &SupportHeroObj::StyleCrit);
    b.label("HeroPart/DetailInfo/StyleAntiCrit", &SupportHeroObj::StyleAntiCrit);
    b.label("HeroPart/DetailInfo/StyleAntiDamage", &SupportHeroObj::StyleAntiDamage);
    b.label("HeroPart/DetailInfo/StyleNegativeBuffHit", &SupportHeroObj::StyleNegativeBuff);
    b.label("HeroPart/DetailInfo/StyleAntiNegativeBuff", &SupportHeroObj::StyleAntiNegativeBuff);
    b.label("HeroPart/DetailInfo/StyleHPRecovery", &SupportHeroObj::StyleHPRecovery);
    b.label("HeroPart/DetailInfo/StyleSkillAtk", &SupportHeroObj::StyleSkillAtk);
}

namespace {
const AssetRegistration g_Registration(SupportHeroObj::Path, BuildSupportHeroObj);
}  // namespace

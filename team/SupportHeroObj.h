// One card of the own-support page: the hero lent in one support slot (an element, or any
// element) with its stats as a borrowing friend gets them, or the empty look with a reminder mark
// when the player could fill the slot.
#pragma once

#include <functional>
#include <string>

#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/HeroSystem/Element.h"
#include "gamecore/SupportSystem/Protocols/Structure/SupportData.h"
#include "team/TeamHeroes.h"

class SupportHeroObj : public Velmo::Engine::Component {
public:
    static constexpr const char* Path = "GUI/EditTeam/SupportHeroObj";
    using Element = GameCore::HeroSystem::Element;

    Element m_Element = Element::NONE;
    TeamHeroes::BattleHeroPtr Hero;
    Velmo::Guid m_SelectHero;
    bool IsStyleA = true;
    bool IsDetail = false;
    std::function<void(SupportHeroObj&)> ClickAction;

    Velmo::Engine::Ref<Velmo::Engine::SceneObject> HeroPart, NonePart, InfoPart, DetailInfoPart, Mark;
    Velmo::Engine::Ref<Velmo::Engine::Image> TopSlot, BottomSlot, StyleA, StyleB;
    Velmo::Engine::Ref<Velmo::Engine::Label> HeroLevel, HeroHP, HeroAtk, HeroSpeed, HeroCost, DetailHeroName, StyleCrit,
        StyleAntiCrit, StyleAntiDamage, StyleNegativeBuff, StyleAntiNegativeBuff, StyleHPRecovery, StyleSkillAtk;

    Element SupportElement() const { return m_Element; }
    const Velmo::Guid& SelectHero() const { return m_SelectHero; }

    // "None", "Land", ... "Dark"; empty for other values.
    static std::string SlotName(Element element);
    // The player has a hero that could fill the slot: for an element, one of that element that is
    // not the any-element slot's hero; for any element, one lent in none of the seven slots.
    static bool HasCandidate(const GameCore::SupportSystem::Protocols::Structure::SupportData& support, Element element);

    void SetData(TeamHeroes::BattleHeroPtr hero);
    void SetDetail(bool detail);
    void ClickStyle(bool isStyleA);
    void ClickObj();

private:
    void ShowLayout();
    void ShowStats();
    void ShowMark();
};

void BuildSupportHeroObj(Velmo::Engine::SceneObject& root);

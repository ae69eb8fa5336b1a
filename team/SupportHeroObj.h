// One card of the own-support page: the hero lent in one support slot (an element, or any
// element) with its stats as a borrowing friend gets them, or the empty look with a reminder mark
// when the player could fill the slot.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Routines/Routine.h"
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
    Velmo::Engine::Ref<Velmo::Engine::Image> TopSlot, BottomSlot, TopElement, StyleA, StyleB, DetailStyleA,
        DetailStyleB, HeroBody, HeroFace, HeroElement, HeroRank, DetailHeroElement, DetailHeroRank, DetailInfoBackground;
    Velmo::Engine::Ref<Velmo::Engine::Label> HeroLevel, HeroHP, HeroAtk, HeroSpeed, HeroCost, DetailHeroName, StyleCrit,
        StyleAntiCrit, StyleAntiDamage, StyleNegativeBuff, StyleAntiNegativeBuff, StyleHPRecovery, StyleSkillAtk,
        DetailHeroLevel, DetailHeroHP, DetailHeroAtk, DetailHeroSpeed, DetailHeroCost;
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"SupportHeroObj.ElementAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"SupportHeroObj.RankAtlas"};
    Velmo::Engine::Ref<Velmo::UI::TweenAlpha> InfoTweenA, DetailInfoTweenA;
    Velmo::Engine::Ref<Velmo::UI::TweenPosition> InfoTweenP, DetailInfoTweenP;
    Velmo::Engine::Ref<Velmo::UI::TweenScale> DetailInfoTweenS;
    // Pictures loaded by this card: by hero-book id, the body under the id in decimal and the face
    // under its face id; and every path loaded, released when the card goes.
    std::map<uint32_t, std::map<std::string, TeamHeroes::Cells::SpritePtr>> LoadHeroPics;
    std::set<std::string> LoadPaths;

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

protected:
    void onDestroy() override;

private:
    TeamHeroes::Cells::Blocks Blocks() const;
    Velmo::Engine::Routine LoadPictures(const GameCore::HeroSystem::HeroBookSetting* book, std::string faceId);
    void ShowLayout();
    void ShowStats();
    void ShowMark();

    Velmo::Engine::RoutineHandle m_Pictures;
    Velmo::Engine::RoutineHandle m_DetailSwitch;
};

void BuildSupportHeroObj(Velmo::Engine::SceneObject& root);

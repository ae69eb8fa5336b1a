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

#include "engine/Assets/AssetRef.h"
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

    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HeroPart{"SupportHeroObj.HeroPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NonePart{"SupportHeroObj.NonePart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> InfoPart{"SupportHeroObj.InfoPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DetailInfoPart{"SupportHeroObj.DetailInfoPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Mark{"SupportHeroObj.Mark"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> TopSlot{"SupportHeroObj.TopSlot"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> BottomSlot{"SupportHeroObj.BottomSlot"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> TopElement{"SupportHeroObj.TopElement"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> StyleA{"SupportHeroObj.StyleA"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> StyleB{"SupportHeroObj.StyleB"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> DetailStyleA{"SupportHeroObj.DetailStyleA"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> DetailStyleB{"SupportHeroObj.DetailStyleB"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroBody{"SupportHeroObj.HeroBody"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroFace{"SupportHeroObj.HeroFace"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroElement{"SupportHeroObj.HeroElement"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroRank{"SupportHeroObj.HeroRank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> DetailHeroElement{"SupportHeroObj.DetailHeroElement"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> DetailHeroRank{"SupportHeroObj.DetailHeroRank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> DetailInfoBackground{"SupportHeroObj.DetailInfoBackground"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroLevel{"SupportHeroObj.HeroLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroHP{"SupportHeroObj.HeroHP"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroAtk{"SupportHeroObj.HeroAtk"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroSpeed{"SupportHeroObj.HeroSpeed"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroCost{"SupportHeroObj.HeroCost"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DetailHeroName{"SupportHeroObj.DetailHeroName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StyleCrit{"SupportHeroObj.StyleCrit"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StyleAntiCrit{"SupportHeroObj.StyleAntiCrit"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StyleAntiDamage{"SupportHeroObj.StyleAntiDamage"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StyleNegativeBuff{"SupportHeroObj.StyleNegativeBuff"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StyleAntiNegativeBuff{"SupportHeroObj.StyleAntiNegativeBuff"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StyleHPRecovery{"SupportHeroObj.StyleHPRecovery"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StyleSkillAtk{"SupportHeroObj.StyleSkillAtk"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DetailHeroLevel{"SupportHeroObj.DetailHeroLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DetailHeroHP{"SupportHeroObj.DetailHeroHP"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DetailHeroAtk{"SupportHeroObj.DetailHeroAtk"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DetailHeroSpeed{"SupportHeroObj.DetailHeroSpeed"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DetailHeroCost{"SupportHeroObj.DetailHeroCost"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"SupportHeroObj.ElementAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"SupportHeroObj.RankAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> StyleAtlas{"SupportHeroObj.StyleAtlas"};
    // The page's own pictures: the slot frames by slot name.
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> SupportAtlas{"SupportHeroObj.SupportAtlas"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> InfoTweenA{"SupportHeroObj.InfoTweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> DetailInfoTweenA{"SupportHeroObj.DetailInfoTweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> InfoTweenP{"SupportHeroObj.InfoTweenP"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> DetailInfoTweenP{"SupportHeroObj.DetailInfoTweenP"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenScale> DetailInfoTweenS{"SupportHeroObj.DetailInfoTweenS"};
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

// The own-support page of the team editor window: seven cards, one per element and one for any
// element; a tap on a card opens the hero picker for it and the choice is sent as a support-hero
// update.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Button.h"
#include "team/SupportHeroObj.h"
#include "ui/Kit/Request.h"

class EditTeamSelectWnd;

class EditSupportWnd : public Velmo::Engine::Component {
public:
    static constexpr const char* Path = "GUI/EditTeam/EditSupportWnd";
    using Element = GameCore::HeroSystem::Element;
    using SupportPtr = std::shared_ptr<GameCore::SupportSystem::Protocols::Structure::SupportData>;

    // Opens the hero picker for a card: its element, its hero (the empty id for none) and where
    // the choice goes. Filled by the hero picker; while empty a tap opens nothing.
    static inline std::function<void(EditSupportWnd&, Element, Velmo::Guid, std::function<void(TeamHeroes::HeroPtr)>)>
        OpenHeroPicker;

    std::array<Velmo::Engine::Vector3, 7> HeroPositions = {{
        {-536.0f, 0.0f, 0.0f},
        {-357.0f, 0.0f, 0.0f},
        {-178.0f, 0.0f, 0.0f},
        {1.0f, 0.0f, 0.0f},
        {180.0f, 0.0f, 0.0f},
        {359.0f, 0.0f, 0.0f},
        {538.0f, 0.0f, 0.0f},
    }};
    // The cards in the order LAND to DARK, then NONE.
    Velmo::Engine::AssetRefs<SupportHeroObj> EditHeros{"EditSupportWnd.EditHeros"};
    Velmo::Engine::AssetRef<SupportHeroObj> SelectHeroObj{"EditSupportWnd.SelectHeroObj"};
    SupportPtr m_SupportData;
    bool ShowDetail = false;
    std::function<void(TeamHeroes::HeroPtr)> SelectHeroAction;
    // The hero picker, made on first use; it destroys itself when it closes.
    Velmo::Engine::Ref<EditTeamSelectWnd> m_EditTeamSelectWnd;

    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CardParent{"EditSupportWnd.CardParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DarkOverlay{"EditSupportWnd.DarkOverlay"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> DetailBtn{"EditSupportWnd.DetailBtn"};
    TeamHeroes::SwitchSprites BlueBtns = TeamHeroes::SwitchLooks("EditSupportWnd.BlueBtns");
    TeamHeroes::SwitchSprites OrangeBtns = TeamHeroes::SwitchLooks("EditSupportWnd.OrangeBtns");

    SupportHeroObj* Card(Element element) const;
    void SetHeroObj();
    void ClickHeroObj(SupportHeroObj& card);
    void SelectHero(TeamHeroes::HeroPtr hero);
    void ClickDetailBtn();
    void UpdateSupportCallBack() { SetHeroObj(); }

protected:
    void start() override;

private:
    Kit::Request m_Update;
};

void BuildEditSupportWnd(Velmo::Engine::SceneObject& root);

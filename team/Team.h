// One team page of the pager: the six slots of one team. In page mode a tap on a slot opens the
// hero picker for it and a long press asks for the hero window; in hero-drag mode a hero is
// dragged onto another slot to swap them. Every change is a team-hero request; the page shows what
// the store holds once its owner rebuilds it after the reply.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Pointer.h"
#include "gamecore/EditTeamSystem/Protocols/EditTeamProtocols.h"
#include "team/TeamHero.h"
#include "ui/Kit/Request.h"
#include "ui/Tweens/TweenPosition.h"

class EditTeamSelectWnd;

// What a team page asks its window to show in the hero window.
struct EditOpenHeroInfo {
    TeamHeroes::HeroPtr SelectHero;
    std::vector<TeamHeroes::HeroPtr> EditHeros;
};

class Team : public Velmo::Engine::Component {
public:
    using EditTeamPtr = std::shared_ptr<GameCore::EditTeamSystem::Protocols::Structure::EditTeamData>;
    using EditDataPtr = std::shared_ptr<GameCore::EditTeamSystem::Protocols::Structure::EditData>;
    using PointerEventData = Velmo::Engine::PointerEventData;
    static constexpr std::array<Velmo::Engine::Vector3, 6> HeroPositions = {{
        {-517.0f, 3.0f, 0.0f},
        {-310.0f, 3.0f, 0.0f},
        {-104.0f, 3.0f, 0.0f},
        {105.0f, 3.0f, 0.0f},
        {311.0f, 3.0f, 0.0f},
        {517.0f, 3.0f, 0.0f},
    }};

    // Opens the hero picker for a slot: the team being edited, the slot's hero (the empty id for
    // none) and where the choice goes. Filled by the hero picker; while empty a tap opens nothing.
    static inline std::function<void(Team&, EditTeamPtr, Velmo::Guid, std::function<void(TeamHeroes::HeroPtr)>)> OpenHeroPicker;

    // The slots, made from the slot asset when the page starts.
    std::vector<Velmo::Engine::Ref<TeamHero>> TeamHeros;
    EditTeamPtr Data;
    EditTeamPtr EditingTeam;
    TeamHeroes::BattleHeroPtr Support;
    Velmo::Engine::AssetRef<TeamHero> TargetHero{"Team.TargetHero"};
    // The slot being dragged, while one is.
    Velmo::Engine::Ref<TeamHero> DragHero;
    bool IsTeamDrag = false;
    bool IsTeamMove = false;
    bool CanDrag = false;
    bool Started = false;
    // Where the hero picker is placed (the main canvas when none) and its canvas order.
    // Where the hero picker opens; given by the pager.
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> SelectHeroParent;
    int32_t SortingOrder = -8;
    // The open hero picker, or none.
    Velmo::Engine::Ref<EditTeamSelectWnd> m_EditTeamSelectWnd;
    // The page's glide back to its rest place after a swipe.
    Velmo::Engine::Ref<Velmo::UI::TweenPosition> m_DragTweenPos;
    float GlideSeconds = 0.2f;

    std::function<void(const PointerEventData&)> BeginDragAction, DragAction, EndDragAction;
    std::function<void(TeamHeroes::HeroPtr)> SelectHeroAction;
    std::function<void(const EditOpenHeroInfo&)> OpenHeroWndAction;

    void SetData(EditTeamPtr editTeam, TeamHeroes::BattleHeroPtr supportHero);
    void ShowDetail(bool show);
    void UpdateCanDrag(bool canDrag);
    void SetActionLcok(bool isLock);
    bool IsHeroDrag() const { return DragHero && DragHero->IsHeroDrag(); }
    // Starts the glide from where the page stands to `target`; returns how long it takes.
    float SetDragTweenPos(const Velmo::Engine::Vector3& target);
    void StopDragTween();
    void OpenEditTeamSelectWnd();
    // A take-off succeeded: the open picker closes.
    void ReleaseEditTeamCallBack();

    // Slot callbacks.
    void ResetEditHero(TeamHero& slot);
    void LongPressHero(TeamHero& slot);
    void OnBeginDrag(const PointerEventData& data, TeamHero& slot);
    void OnDrag(const PointerEventData& data);
    void OnEndDrag(const PointerEventData& data);
    void OnDrop(TeamHero& target);
    // The picker's choice for the target slot.
    void SelectHero(TeamHeroes::HeroPtr hero);

protected:
    void start() override;

private:
    void Send(std::vector<EditDataPtr> entries);

    Kit::Request m_Update;
};

// The team pager: three team pages side by side (previous, current, next team) that a swipe turns,
// wrapping from the last team to the first. A page must have moved past the turn distance before
// the pager turns, so a short swipe only glides back.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Math/Vector3.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Pointer.h"
#include "team/Team.h"

class TeamDrag : public Velmo::Engine::Component, public Velmo::Engine::PointerHandler {
public:
    using EditTeamPtr = Team::EditTeamPtr;
    static constexpr float TITLE_INTEVAL = 1280.0f;
    static constexpr float TEAM_MAX_RIGHT_POS_X = 1493.3334f;
    // A release beyond this distance checks for a turn.
    static constexpr float TurnCheckDistance = 75.0f;
    static constexpr std::array<Velmo::Engine::Vector3, 3> EventTitlePosition = {
        {{-1280.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1280.0f, 0.0f, 0.0f}}};

    // The pages it made.
    std::vector<Velmo::Engine::Ref<Team>> Teams;
    std::vector<EditTeamPtr> EditTeamDatas;
    int32_t SelectIndex = 0;
    TeamHeroes::BattleHeroPtr SelectSupportHero;
    bool CanDrag = false;
    bool IsDrag = false;
    float GlideSeconds = 0.2f;
    // Passed on to the pages: where their hero picker goes (the main canvas when none) and its
    // canvas order.
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SelectHeroParent{"TeamDrag.SelectHeroParent"};
    int32_t SortingOrder = -8;

    std::function<void(const EditTeamPtr&)> UpdateAction;
    std::function<void(const EditOpenHeroInfo&)> OpenHeroWndAction;
    std::function<void(TeamHeroes::HeroPtr)> SelectHeroAction;

    void SetData(TeamHeroes::BattleHeroPtr supportHero, int32_t selectIndex);
    void ResetData();
    void ResetData(int32_t center);
    void UpdateEditTeamData(const EditTeamPtr& editTeam);
    void UpdateCenter(const EditTeamPtr& data);
    void UpdateCanDrag(bool canDrag);
    void ShowDetail(bool show);
    void SetActionLock(bool isLock);
    void OpenEditTeamSelectWnd();
    // Tells the centre page's open hero picker that a take-off succeeded.
    void ReleaseEditTeamCallBack();
    bool IsHeroDrag() const;
    bool IsGliding() const { return m_DragAni.isRunning(); }

    void onBeginDrag(const Velmo::Engine::PointerEventData& data) override;
    void onDrag(const Velmo::Engine::PointerEventData& data) override;
    void onEndDrag(const Velmo::Engine::PointerEventData& data) override;

private:
    int32_t Wrap(int32_t index) const;
    void CheckTurn(bool toPrevious);
    Velmo::Engine::Routine DragAni();

    Velmo::Engine::RoutineHandle m_DragAni;
};

// The model of one sortie: the kind of battle and its stage, the stage's built-in supports, the
// support candidates, the chosen support and the battle request. SallyData carries the elements
// of the stage's monsters for the team page.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "team/SupportInfo.h"
#include "ui/Kit/Request.h"

struct SallyData {
    std::vector<int32_t> Elements;
};

class SallyInfo {
public:
    using BattleKind = GameCore::BattleSystem::Protocols::Structure::BattleKind;
    using WeekStageOpenType = GameCore::BattleSystem::Protocols::Structure::WeekStageOpenType;

    BattleKind Kind = BattleKind::NORMAL;
    uint32_t Parameter = 0;
    int32_t CrusadeWeek = 0;
    std::function<void()> BackAction;
    uint32_t OpenWeekItem = 0;
    SupportInfoPtr SelectHero;
    std::shared_ptr<const GameCore::StageSystem::StageSetting> StageXml;
    std::vector<SupportInfoPtr> SupprotNPCs;

    SallyInfo(BattleKind kind, uint32_t parameter, int32_t crusadeWeek, std::function<void()> backAction,
              uint32_t openWeekItem);

    int32_t CostAP() const { return StageXml ? StageXml->CostAP : 0; }
    SallyData GetSallyData();
    TeamHeroes::BattleHeroPtr GetSelectBattleHero() const { return SelectHero ? SelectHero->Hero : nullptr; }
    // The built-in supports first; outside the tutorial the friends then the passers-by, or the
    // guild's members in a guild raid, each read anew.
    std::vector<SupportInfoPtr> GetSupportInfos() const;

    // How the week stage is opened by OpenWeekItem: points, a held item, or not at all.
    WeekStageOpenType GetWeekStageOpenType() const;
    // The request for `team` with the chosen support; none without a chosen support or for a kind
    // that sends nothing.
    std::shared_ptr<GameCore::BattleSystem::Protocols::C2M_CreateBattle> BuildBattleProtocol(int32_t team) const;
    // Records the support's style, then sends the request through `request` once the mask covers
    // the screen; `onTimeout` runs when no reply comes in time. False when there is nothing to send
    // (no chosen support, a kind that sends nothing) or `request` is still in flight.
    bool SendBattleProtocol(int32_t team, Kit::Request& request, std::function<void()> onTimeout);

private:
    void LookUpStage();
};

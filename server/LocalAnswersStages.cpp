// The local server's stage answers: a daily-limit restore resets the used-up count of one of the
// fixture account's stage records and takes the price of the restore's shop entry in points, free
// points first. What the account lacks, has not used up, has restored too often or cannot pay is
// refused with the reply's result. The account has used up today's clears of the first week stage,
// and its area schedule keeps the second week area closed, so that any weekday tab lists locked
// week stages.
#include "gamecore/CoinSystem/CoinBase/CharacterCoinManagerBase.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/ParameterSetting.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "gamecore/StageSystem/Protocols/StageProtocols.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

namespace {

using namespace GameCore::StageSystem::Protocols;
using GameCore::StageSystem::Protocols::Structure::StageData;
using GameCore::TimeControlSystem::Protocols::Structure::TimeControlData;
using GameCore::TimeControlSystem::Protocols::Structure::TimeControlType;
using Result = M2C_RestoreStageLimitTimes::ResultType;

uint32_t Parameter(const GameCore::GameSettingContext& tables, GameCore::ParameterDefine id) {
    const GameCore::ParameterSetting* row = tables.Parameter->Find(id);
    return !row || row->Value < 0 ? 0 : static_cast<uint32_t>(row->Value);
}

Result Restore(const C2M_RestoreStageLimitTimes& request, LocalAccount& account, M2C_RestoreStageLimitTimes& reply) {
    std::shared_ptr<StageData>* record = nullptr;
    for (auto& stage : account.Stages)
        if (stage && stage->StageId == request.StageId) record = &stage;
    if (!record) return Result::StageDataError;
    const GameCore::GameSettingContext& tables = LocalTablesOf(account);
    const GameCore::StageSystem::StageSetting* row = tables.Stage->Find(request.StageId);
    if (!row) return Result::StageXmlError;
    const auto* shop = tables.ShopItem->Find(Parameter(tables, GameCore::ParameterDefine::Add_Stage_Limit_Times_Shop_Id));
    if (!shop) return Result::ShopXmlError;
    const DateTime now = DateTime::UtcNow();
    const StageData& old = **record;
    if (old.NeedRefresh(now) || old.DailyTimes < row->TimesLimit) return Result::DailyTimeNotRunOut;
    const uint32_t used = old.NeedRefreshRestore(now) ? 0 : old.DailyTimesRestoreAmount;
    if (used >= Parameter(tables, GameCore::ParameterDefine::Add_Stage_Limit_Times)) return Result::RestoreLimitError;
    GameCore::CoinSystem::CoinBase::CharacterCoinManagerBase coins;
    coins.UpdateCoinData(std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>(*account.Coin));
    uint32_t point = 0, freePoint = 0;
    if (!coins.CheckCostTotalPoint(shop->Price, point, freePoint)) return Result::PointNotEnough;

    auto stage = std::make_shared<StageData>(old);
    stage->DailyTimes = 0;
    stage->DailyTimesRestoreAmount = used + 1;
    stage->DailyTimesRestoreTime = now;
    // The first restore of a day starts the day's restore count, which the next day ends.
    if (old.NeedRefreshRestore(now)) stage->RefreshRestoreTime = NextLocalStart(tables, now);
    *record = stage;
    auto coin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>(*account.Coin);
    coin->PointSpend += coin->Point - point;
    coin->FreePointSpend += coin->FreePoint - freePoint;
    coin->Point = point;
    coin->FreePoint = freePoint;
    account.Coin = coin;
    reply.UpdateStage = std::make_shared<StageData>(*stage);
    reply.CoinData = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>(*coin);
    return Result::Success;
}

}  // namespace

std::vector<std::shared_ptr<StageData>> FixtureStages() {
    const DateTime now = DateTime::UtcNow();
    auto week = std::make_shared<StageData>(Guid::Parse("2a3b4c5d-0300-4000-8000-000000030101"), 30101);
    week->WinTimes = 3;
    week->DailyTimes = 3;
    week->UpdateTime = now;
    week->RefreshTime = NextLocalStart(ServedLocalTables(), now);
    week->RefreshRestoreTime = week->RefreshTime;
    return {week};
}

std::vector<std::shared_ptr<TimeControlData>> FixtureTimeControls() {
    auto closed = std::make_shared<TimeControlData>();
    closed->UniqueId = 4001;
    closed->ControlType = TimeControlType::AREA_STAGE;
    closed->Parameter = 4;
    closed->OpenDays = 0;
    closed->EndTime = DateTime(2000, 1, 1, 0, 0, 0);
    // Event window: the event area runs for a period, which its banner shows.
    auto event = std::make_shared<TimeControlData>();
    event->UniqueId = 4002;
    event->ControlType = TimeControlType::AREA_STAGE;
    event->Parameter = 2;
    event->StartTime = DateTime(2020, 1, 6, 1, 0, 0, 0, DateTimeKind::Utc);
    event->EndTime = DateTime(2099, 12, 28, 1, 0, 0, 0, DateTimeKind::Utc);
    return {closed, event};
}

void AddLocalAnswersStages(LocalAnswers& answers) {
    answers.Answer<C2M_RestoreStageLimitTimes>([](const C2M_RestoreStageLimitTimes& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_RestoreStageLimitTimes>();
        reply->Result = Restore(request, account, *reply);
        return LocalAnswers::Reply(reply);
    });
}

}  // namespace Velmo::Testing

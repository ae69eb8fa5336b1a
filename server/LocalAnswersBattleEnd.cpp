// The local server's answers around a battle it holds: a sortie's create request builds the set-up
// from the stage row and the chosen team, the end request is judged by replaying its orders on the
// server's own copy of that set-up and of the account's stage records as they stood then, with the
// shared core (a battle that does not come out decided is refused with DATA_ERROR), and a retreat
// drops the battle. The account's changes it hands back are the replay's rewards laid on the
// account's records, a won stage's record among them.
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "gamecore/battle/Model/BattleModel.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

using namespace GameCore::BattleSystem::Protocols;
using GameCore::HeroSystem::Protocols::Structure::HeroData;
using Structure::CreateBattleData;

namespace {

// Seeds of the battles this server creates, one after another, so a run can be repeated.
uint32_t NextSeed() {
    static uint32_t seed = 13579;
    return seed++;
}

std::shared_ptr<HeroData> FindHero(const LocalAccount& account, const Guid& id) {
    for (const auto& hero : account.Heroes)
        if (hero && hero->UniqueId == id) return hero;
    return nullptr;
}

// The lender's own record of the hero the request names, never the request's copy; none for a
// built-in support or a lender this server does not offer.
std::shared_ptr<GameCore::FriendSystem::Protocols::Structure::SupportHero> LentHero(const C2M_CreateBattle& request,
                                                                                    const LocalAccount& account) {
    const std::string invite = StrOrEmpty(request.FriendInviteId);
    if (invite.empty() || !request.Support || !request.Support->Hero) return nullptr;
    for (const auto* lenders : {&account.SupportFriends, &account.SupportPassers})
        for (const auto& lender : *lenders) {
            if (!lender || !lender->SupportData || StrOrEmpty(lender->SupportData->InviteId) != invite) continue;
            for (const auto& lent : lender->SupportHeros.Items())
                if (lent && lent->Hero && lent->Hero->UniqueId == request.Support->Hero->UniqueId) return lent;
        }
    return nullptr;
}

// What a create request set up: the team's heroes, then a lent one with its owner's invite id.
void PrintSetUp(const C2M_CreateBattle& request, const CreateBattleData& data) {
    std::cout << "local-game-server: create battle data: team " << request.Team << " heroes";
    std::string support;
    for (const auto& entry : data.Heros.Items()) {
        if (!entry || !entry->Hero) continue;
        if (entry->IsMyHero(LocalAccountId()))
            std::cout << ' ' << entry->Hero->HeroId;
        else
            support = " support " + StrOrEmpty(data.FriendInvite) + " hero " + std::to_string(entry->Hero->HeroId);
    }
    std::cout << (support.empty() ? std::string(" support none") : support) << std::endl;
}

CreateBattleResultType CreateSetUp(const C2M_CreateBattle& request, LocalAccount& account,
                                   std::shared_ptr<CreateBattleData>& out) {
    // Only an account on the battle tables (one with a battle record) has its battles replayed.
    if (!account.Battle) return CreateBattleResultType::MANAGER_NOT_FIND;
    const bool raid = request.Kind == Structure::BattleKind::GUILD_CRUSADE;
    if (request.Kind != Structure::BattleKind::NORMAL && !raid) return CreateBattleResultType::STAGE_DATA_ERROR;
    // A raid's parameter is its group: the week's stage row names the stage.
    uint32_t stageId = request.Parameter;
    int64_t recordDamage = 0;
    std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildCharacterSupportHeroData> member;
    if (raid) {
        const auto refused = CrusadeBattleSetUp(request, account, stageId, recordDamage, member);
        if (refused != CreateBattleResultType::SUCCESS) return refused;
    }
    const auto& stages = LocalTablesOf(account).Stage;
    const GameCore::StageSystem::StageSetting* stage = stages ? stages->Find(stageId) : nullptr;
    if (!stage || stage->Monsters.empty()) return CreateBattleResultType::STAGE_DATA_ERROR;
    std::shared_ptr<GameCore::EditTeamSystem::Protocols::Structure::EditTeamData> team;
    for (const auto& t : account.Teams)
        if (t && t->Team == request.Team) team = t;
    if (!team) return CreateBattleResultType::TEAM_NOT_FIND;

    auto data = std::make_shared<CreateBattleData>();
    data->Seed = NextSeed();
    data->Kind = request.Kind;
    data->Parameter = request.Parameter;
    if (raid) {
        data->CrusadeWeek = request.CrusadeWeek;
        data->RecordDamage = recordDamage;
    }
    for (const auto& slot : team->EditDatas.Items()) {
        const std::shared_ptr<HeroData> hero = slot ? FindHero(account, slot->HeroUid) : nullptr;
        if (!hero) continue;
        auto entry = std::make_shared<Structure::CreateBattleHero>();
        entry->Hero = std::make_shared<HeroData>(*hero);
        data->Heros.push_back(entry);
    }
    if (data->Heros.empty()) return CreateBattleResultType::NULL_TEAM_HERO;
    if (auto lent = LentHero(request, account)) {
        auto entry = std::make_shared<Structure::CreateBattleHero>();
        entry->Hero = std::make_shared<HeroData>(*lent->Hero);
        if (request.Support->Hero) entry->Hero->NowStyle = request.Support->Hero->NowStyle;
        entry->Badges = lent->SupportBadges;
        entry->Crystals = lent->SupportCrystal;
        data->Heros.push_back(entry);
        data->FriendInvite = request.FriendInviteId;
    } else if (member && member->Hero) {
        // A raid borrows from a guild member.
        auto entry = std::make_shared<Structure::CreateBattleHero>();
        entry->Hero = std::make_shared<HeroData>(*member->Hero);
        if (request.Support->Hero) entry->Hero->NowStyle = request.Support->Hero->NowStyle;
        entry->Badges = member->Badges;
        entry->Crystals = member->Crysatals;
        data->Heros.push_back(entry);
        data->FriendInvite = request.FriendInviteId;
    }
    for (const auto& wave : stage->Monsters) {
        auto monsters = std::make_shared<Structure::MonsterWave>();
        for (uint32_t monsterId : wave)
            monsters->Waves.push_back(std::make_shared<Structure::CreateBattleMonster>(monsterId));
        data->Monsters.push_back(monsters);
    }
    out = std::move(data);
    return CreateBattleResultType::SUCCESS;
}

// The rewards of a decided replay laid on the account: the heroes' experience (levelling them by
// the level table), the account's experience and, on a win, the money, the stage's AP, the drops,
// the first clear's items and the stage's clear count.
void AddAccountUpdates(M2C_BattleEnd& reply, const CreateBattleData& data,
                       const GameCore::BattleSystem::Structure::BattleEndReslutData& rewards, LocalAccount& account) {
    const bool won = reply.Result == M2C_BattleEnd::ResultType::WIN;
    reply.OldLevel = account.Level;
    reply.OldCharacterExp = account.Exp;
    GainAccountExperience(account, rewards.CharacterExp);
    reply.UpdateAccount = AccountRecord(account);
    for (const auto& entry : data.Heros.Items()) {
        const std::shared_ptr<HeroData> held = entry && entry->Hero ? FindHero(account, entry->Hero->UniqueId) : nullptr;
        if (!held) continue;
        auto hero = std::make_shared<HeroData>(*held);
        GainHeroExperience(account, *hero, rewards.HeroExp);
        auto added = std::make_shared<Structure::AddExpHero>();
        added->Hero = hero;
        added->OldLevel = held->Level;
        added->OldExp = held->Exp;
        added->AddExp = rewards.HeroExp;
        added->OldFavorabilityLevel = held->FavorabilityLevel;
        added->OldFavorabilityExp = held->FavorabilityExp;
        reply.UpdateHeros.push_back(added);
        for (auto& kept : account.Heroes)
            if (kept == held) kept = hero;
    }
    if (!won) return;
    auto coin = std::make_shared<CoinStructure::CoinData>(*account.Coin);
    coin->Money += rewards.AddMoney;
    account.Coin = coin;
    reply.UpdateCointData = std::make_shared<CoinStructure::CoinData>(*coin);
    // A raid costs material, not AP, and leaves no stage record.
    if (data.Kind == Structure::BattleKind::GUILD_CRUSADE) return;
    const auto& stages = LocalTablesOf(account).Stage;
    const GameCore::StageSystem::StageSetting* row = stages ? stages->Find(data.Parameter) : nullptr;
    if (row && row->CostAP > 0) reply.UpdateFatigueData = SpendAP(account, row->CostAP);
    for (const auto& drop : rewards.DropItems) {
        if (drop.ItemId == 0 || drop.Amount == 0) continue;
        reply.DropItemDatas.push_back(std::make_shared<Structure::DropItemData>(drop));
        reply.UpdateItems.push_back(AddItem(account, drop.ItemId, drop.Amount));
    }
    uint32_t& wins = account.Battle->WinTimes[data.Parameter];
    if (wins == 0)
        for (const auto& first : rewards.FirstPassItems) {
            if (first.ItemId == 0 || first.Amount == 0) continue;
            reply.GetFirstPassItems.push_back(std::make_shared<Structure::DropItemData>(first));
            reply.UpdateItems.push_back(AddItem(account, first.ItemId, first.Amount));
        }
    auto stage = RecordStageWin(account, data.Parameter, ++wins, Velmo::DateTime::UtcNow());
    reply.UpdateStage = stage;
    // The account keeps the record the client now holds, so the next battle is judged with it.
    std::erase_if(account.Stages, [&](const auto& held) { return held && held->StageId == data.Parameter; });
    account.Stages.push_back(std::make_shared<StageStructure::StageData>(*stage));
}

}  // namespace

std::shared_ptr<GameCore::StageSystem::Protocols::Structure::StageData>
RecordStageWin(LocalAccount& account, uint32_t stageId, uint32_t wins, Velmo::DateTime now) {
    using GameCore::StageSystem::Protocols::Structure::StageData;
    // The win updates the record the account holds: its daily count and restores stay with it, so a
    // daily-limited stage stays limited after a win.
    std::shared_ptr<StageData> stage;
    for (const auto& held : account.Stages)
        if (held && held->StageId == stageId) stage = std::make_shared<StageData>(*held);
    if (!stage) stage = std::make_shared<StageData>(LocalAccountId(), stageId);
    stage->WinTimes = wins;
    const bool newDay = stage->NeedRefresh(now);
    stage->AddDailyTimes(1, now, true);
    if (newDay) stage->RefreshTime = NextLocalStart(LocalTablesOf(account), now);
    return stage;
}

void AddLocalAnswersBattleEnd(LocalAnswers& answers) {
    answers.Answer<C2M_CreateBattle>([](const C2M_CreateBattle& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_CreateBattle>();
        std::shared_ptr<CreateBattleData> data;
        reply->Result = CreateSetUp(request, account, data);
        if (data) {
            PrintSetUp(request, *data);
            account.Battle->Data = data;
            account.Battle->Stages = account.Stages;
            account.UnfinishedBattle = true;
            reply->Data = std::make_shared<CreateBattleData>(*data);
        }
        std::cout << "local-game-server: create battle on stage " << request.Parameter << ": "
                  << static_cast<int>(reply->Result) << std::endl;
        return LocalAnswers::Reply(reply);
    });

    // Judged by the server's own replay of the orders on its copy of the set-up.
    answers.Answer<C2M_BattleEnd>([](const C2M_BattleEnd& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_BattleEnd>();
        reply->Result = M2C_BattleEnd::ResultType::DATA_ERROR;
        LocalBattle* battle = account.Battle.get();
        if (battle && battle->Data) {
            reply->Kind = battle->Data->Kind;
            reply->Parameter = battle->Data->Parameter;
            std::vector<GameCore::BattleSystem::Model::BattleOrderPtr> orders(request.Orders.begin(),
                                                                              request.Orders.end());
            using Model = GameCore::BattleSystem::Model::BattleModel;
            Model replay(LocalTablesOf(account), battle->Data, battle->Stages);
            replay.VerifyOrder(orders);
            if (replay.Result == Model::RulingResult::HERO_WIN) reply->Result = M2C_BattleEnd::ResultType::WIN;
            if (replay.Result == Model::RulingResult::MONSTER_WIN) reply->Result = M2C_BattleEnd::ResultType::LOSE;
            if (reply->Result != M2C_BattleEnd::ResultType::DATA_ERROR) {
                const auto rewards = replay.GetBattleEndReslutData();
                reply->TotalMoney = rewards.AddMoney;
                reply->StageMoney = rewards.AddMoney;
                reply->AddCharacterExp = rewards.CharacterExp;
                AddAccountUpdates(*reply, *battle->Data, rewards, account);
                if (battle->Data->Kind == Structure::BattleKind::GUILD_CRUSADE)
                    RecordCrusadeBattle(account, *battle->Data, replay.CrusadeAccumulationDamage(), *reply);
                else
                    reply->GuildCharacter = OwnMemberRecord(account);
            }
        }
        const char* verdict = reply->Result == M2C_BattleEnd::ResultType::WIN    ? "WIN"
                              : reply->Result == M2C_BattleEnd::ResultType::LOSE ? "LOSE"
                                                                                 : "DATA_ERROR";
        if (battle) battle->Verdict = verdict;
        std::cout << "local-game-server: battle end replayed, " << request.Orders.size() << " orders: " << verdict
                  << std::endl;
        account.UnfinishedBattle = false;
        return LocalAnswers::Reply(reply);
    });

    answers.Answer<C2M_ExitBattle>([](const C2M_ExitBattle&, LocalAccount& account) {
        account.UnfinishedBattle = false;
        return LocalAnswers::Reply(std::make_shared<M2C_ExitBattle>());
    });
}

}  // namespace Velmo::Testing

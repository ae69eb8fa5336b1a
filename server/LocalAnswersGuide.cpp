// The local server's tutorial answers. A main-group save records the group and settles the
// tutorial battles the client played locally in the groups it passes (their stages cleared, the
// second one's drops laid on the account); a feature tutorial's
// record sets its bit once (a second record is already finished); the tutorial draw hands out a
// fresh seed, written to the log, and its confirmation replays the draws with the shared core's
// weighted pick over that seed, giving the account the heroes of the last draw.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Utilities/MersenneTwister.h"
#include "core/Utilities/Probability.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/GuideSystem/GuideSetting.h"
#include "gamecore/GuideSystem/Protocols/GuideProtocols.h"
#include "gamecore/HeroSystem/DrawCardSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ParameterDefine.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

using namespace GameCore::GuideSystem::Protocols;
using GameCore::HeroSystem::Protocols::Structure::HeroData;

std::shared_ptr<Structure::GuideData> GuideOf(const LocalAccount& account) {
    auto record = std::make_shared<Structure::GuideData>(LocalAccountId());
    record->MainGuideStep = account.MainGuideStep;
    if (account.FeatureTutorialsDone) record->DispersionFlag = (1 << 10) | (1 << 11) | (1 << 13) | (1 << 14);
    record->DispersionFlag |= account.GuideDispersionFlag;
    return record;
}

namespace {

// The hero ids of one tutorial draw: the draw group nine times, then the extra group once.
std::vector<uint32_t> DrawOnce(const GameCore::GameSettingContext& tables, Utilities::MersenneTwister& random) {
    using Ext = GameCore::GameSettingContextExtensions;
    std::vector<uint32_t> heroes;
    const std::pair<GameCore::ParameterDefine, int> groups[] = {{GameCore::ParameterDefine::GuideDrawCardId, 9},
                                                                {GameCore::ParameterDefine::GuideAddDrawCardId, 1}};
    for (const auto& [parameter, times] : groups) {
        const auto* rows =
            tables.DrawCard ? tables.DrawCard->Find(Ext::GetParameter<uint32_t>(tables, parameter)) : nullptr;
        if (!rows || rows->empty()) continue;
        std::vector<int32_t> weights;
        for (const auto& row : *rows) weights.push_back(row->Probability);
        for (int i = 0; i < times; ++i) {
            const int32_t index = Utilities::Probability::CumulativeDistribution(random, weights);
            if (index < 0 || index >= static_cast<int32_t>(rows->size())) continue;
            const uint32_t heroId = (*rows)[static_cast<size_t>(index)]->HeroId;
            if (tables.Hero && tables.Hero->Find(heroId)) heroes.push_back(heroId);
        }
    }
    return heroes;
}

// The tutorial battles the client builds itself, by the step that opens each, and their stages.
constexpr std::pair<std::string_view, uint32_t> TutorialBattles[] = {{"CreateBattle1", 30001}, {"CreateBattle2", 30002}};

// Lays the parameter's item on the account when the tables hold both the parameter and the item.
void GrantParameterItem(LocalAccount& account, GameCore::ParameterDefine item, uint32_t amount, M2C_SetMainGuide& reply) {
    const GameCore::GameSettingContext& tables = LocalTablesOf(account);
    using Ext = GameCore::GameSettingContextExtensions;
    if (!tables.Parameter || !tables.Parameter->Find(item) || !tables.Item) return;
    const uint32_t itemId = Ext::GetParameter<uint32_t>(tables, item);
    if (amount == 0 || !tables.Item->Find(itemId)) return;
    reply.UpdateItems.push_back(AddItem(account, itemId, amount));
}

// The tutorial battles of the main groups after `from` up to `to`: each one's stage is cleared
// once; the second battle's badge, crystal and experience items come with it.
void SettleTutorialBattles(LocalAccount& account, uint32_t from, uint32_t to, M2C_SetMainGuide& reply) {
    const GameCore::GameSettingContext& tables = LocalTablesOf(account);
    if (!tables.Guide) return;
    for (const auto& row : *tables.Guide) {
        if (!row || row->GuideType != GameCore::GuideSystem::GuideType::Main || row->GroupId <= from || row->GroupId > to)
            continue;
        const std::string call = Velmo::StrOrEmpty(row->CallFunction);
        for (const auto& [step, stageId] : TutorialBattles) {
            if (call != step) continue;
            auto stage =
                std::make_shared<GameCore::StageSystem::Protocols::Structure::StageData>(LocalAccountId(), stageId);
            stage->WinTimes = 1;
            std::erase_if(account.Stages, [id = stageId](const auto& held) { return held && held->StageId == id; });
            account.Stages.push_back(stage);
            reply.UpdateStage = stage;
            if (stageId != 30002) continue;
            using P = GameCore::ParameterDefine;
            GrantParameterItem(account, P::GuideGetBadge, 1, reply);
            GrantParameterItem(account, P::GuideGetCrystal, 1, reply);
            const uint32_t expAmount =
                tables.Parameter && tables.Parameter->Find(P::GuideGetExpItemAmount)
                    ? GameCore::GameSettingContextExtensions::GetParameter<uint32_t>(tables, P::GuideGetExpItemAmount)
                    : 0;
            GrantParameterItem(account, P::GuideGetExpItemId, expAmount, reply);
        }
    }
}

Guid NewTutorialHeroId(size_t serial) {
    char text[40];
    std::snprintf(text, sizeof text, "1b2c3d4e-00ff-4000-9000-%012zu", serial);
    return Guid::Parse(text);
}

}  // namespace

void AddLocalAnswersGuide(LocalAnswers& answers) {
    answers.Answer<C2M_SetMainGuide>([](const C2M_SetMainGuide& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_SetMainGuide>();
        if (request.GroupId == 0) {
            reply->Result = M2C_SetMainGuide::ResultType::DataError;
            return LocalAnswers::Reply(reply);
        }
        if (request.GroupId > account.MainGuideStep) {
            SettleTutorialBattles(account, account.MainGuideStep, request.GroupId, *reply);
            account.MainGuideStep = request.GroupId;
        }
        reply->UpdateGuide = GuideOf(account);
        return LocalAnswers::Reply(reply);
    });

    answers.Answer<C2M_SetDispersionGuide>([](const C2M_SetDispersionGuide& request, LocalAccount& account) {
        using R = M2C_SetDispersionGuide::ResultType;
        auto reply = std::make_shared<M2C_SetDispersionGuide>();
        const auto group = static_cast<uint32_t>(request.GroupId);
        if (group == 0 || group > 62) {
            reply->Result = R::GuideDataError;
        } else if (GuideOf(account)->CheckDispersion(request.GroupId)) {
            reply->Result = R::AlreadyFinish;
        } else {
            account.GuideDispersionFlag |= int64_t{1} << group;
            reply->Result = R::Success;
        }
        reply->GuideData = GuideOf(account);
        return LocalAnswers::Reply(reply);
    });

    answers.Answer<C2M_GuideDrawCard>([](const C2M_GuideDrawCard&, LocalAccount& account) {
        auto reply = std::make_shared<M2C_GuideDrawCard>();
        if (account.GuideDrawConfirmed) {
            reply->Result = M2C_GuideDrawCard::ResultType::AlreadyFinish;
            return LocalAnswers::Reply(reply);
        }
        // Never 0: the client reads 0 as no seed.
        account.GuideDrawSeed = static_cast<int32_t>(std::random_device{}() % INT32_MAX) + 1;
        std::cerr << "local-game-server: tutorial draw seed " << account.GuideDrawSeed << std::endl;
        reply->Seed = account.GuideDrawSeed;
        return LocalAnswers::Reply(reply);
    });

    answers.Answer<C2M_GuideDrawConfirm>([](const C2M_GuideDrawConfirm& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_GuideDrawConfirm>();
        if (account.GuideDrawConfirmed || account.GuideDrawSeed == 0 || request.Seed != account.GuideDrawSeed ||
            request.Times < 1 || request.Times > 100) {
            reply->Result = M2C_GuideDrawConfirm::ResultType::DataError;
            return LocalAnswers::Reply(reply);
        }
        const GameCore::GameSettingContext& tables = LocalTablesOf(account);
        Utilities::MersenneTwister random(request.Seed);
        std::vector<uint32_t> last;
        for (int32_t i = 0; i < request.Times; ++i) last = DrawOnce(tables, random);
        for (uint32_t heroId : last) {
            std::shared_ptr<HeroData>* held = nullptr;
            for (auto& hero : account.Heroes)
                if (hero && hero->HeroId == heroId) held = &hero;
            if (held) {
                auto hero = std::make_shared<HeroData>(**held);
                hero->ExceedAccumulationTimes += 1;
                *held = hero;
            } else {
                account.Heroes.push_back(
                    std::make_shared<HeroData>(NewTutorialHeroId(account.Heroes.size()), LocalAccountId(), heroId));
                held = &account.Heroes.back();
            }
            std::erase_if(reply->Heros.Items(), [&](const auto& hero) { return hero->UniqueId == (*held)->UniqueId; });
            reply->Heros.push_back(std::make_shared<HeroData>(**held));
        }
        account.GuideDrawConfirmed = true;
        // Like a main save, the record never moves the step back.
        account.MainGuideStep = std::max(account.MainGuideStep, request.RecordGuideStep);
        reply->GuideData = GuideOf(account);
        return LocalAnswers::Reply(reply);
    });
}

LocalAccount FixtureFeatureTutorialAccount(GameCore::GuideSystem::DispersionGroup group, bool unlockCleared) {
    using G = GameCore::GuideSystem::DispersionGroup;
    using P = GameCore::ParameterDefine;
    // The battle tables' stage that unlocks the tutorial.
    constexpr uint32_t UnlockStageId = 10001;
    // The tutorials that come due, each with the parameter naming its unlock stage; the tables
    // already name the stage for the first.
    constexpr std::pair<G, std::optional<P>> Tutorials[] = {
        {G::Quest_Shop_Jiugongge, std::nullopt},
        {G::Badge_Strengthen, P::Open_Badge_Strengthen_Stage_Id},
        {G::Hero_Rank_Up, P::Open_Hero_Rank_Up_Stage_Id},
        {G::Skill_Level_Up, P::Open_Skill_Level_Up_Stage_Id},
    };
    LocalAccount account = FixtureStageAccount();
    // The group's tutorial is the one still to come; the others are done.
    account.FeatureTutorialsDone = false;
    account.GuideDispersionFlag = 0;
    for (const auto& [tutorial, parameter] : Tutorials) {
        if (tutorial != group) {
            account.GuideDispersionFlag |= int64_t{1} << static_cast<uint32_t>(tutorial);
        } else if (parameter) {
            account.Parameters[static_cast<uint32_t>(*parameter)] = UnlockStageId;
        }
    }
    if (unlockCleared) {
        auto cleared =
            std::make_shared<GameCore::StageSystem::Protocols::Structure::StageData>(LocalAccountId(), UnlockStageId);
        cleared->WinTimes = 1;
        account.Stages.push_back(cleared);
        if (account.Battle) account.Battle->WinTimes[UnlockStageId] = 1;
    }
    return account;
}

}  // namespace Velmo::Testing

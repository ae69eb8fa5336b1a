// The local server's expedition answers. A start sends the account's own free heroes to an open
// destination of the fixture rows for the row's hours; a finish collects a finished expedition
// or, before its time, speeds it up for premium points (5, 10, 15 or 20 by the hours left); a
// cancel calls one off. Collecting gives each hero the middle of the row's experience range,
// levelled by the fixture level table, and every reward of the row.
#include <iostream>
#include <map>

#include "gamecore/ExploreSystem/ExploreSetting.h"
#include "gamecore/ExploreSystem/Protocols/ExploreProtocols.h"
#include "gamecore/GameSettingContext.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

using namespace GameCore::ExploreSystem::Protocols;
using GameCore::ExploreSystem::ExploreSetting;
using GameCore::HeroSystem::Protocols::Structure::HeroData;
using Structure::ExploreData;
using HeroPtr = std::shared_ptr<HeroData>;
using ExplorePtr = std::shared_ptr<ExploreData>;

// The default account with 10 free and 30 other points, 40 together, so the speed-up prices can be
// met and spending can run across both kinds. The default account must already hold a coin record,
// as it is copied here.
LocalAccount FixtureExploreAccount() {
    LocalAccount account;
    auto coin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>(*account.Coin);
    coin->FreePoint = 10;
    coin->Point = 30;
    account.Coin = coin;
    return account;
}

namespace {

const ExploreSetting* Row(const LocalAccount& account, uint32_t id) { return LocalTablesOf(account).Explore->Find(id); }

// Returns the slot in the list so that Mark can replace the record in it. It stays valid while
// account.Heroes keeps its size.
HeroPtr* FindHero(LocalAccount& account, const Guid& id) {
    for (auto& hero : account.Heroes)
        if (hero && hero->UniqueId == id) return &hero;
    return nullptr;
}

ExplorePtr* FindExplore(LocalAccount& account, const Guid& id) {
    for (auto& explore : account.Explores)
        if (explore && explore->UniqueId == id) return &explore;
    return nullptr;
}

// Either sign is enough to count as away. Mark writes both together, so they agree after it has
// run.
bool Away(const HeroData& hero) { return hero.ExploreId != 0 || hero.GetFlag(HeroData::HeroFlag::EXPLORE); }

// Marks the held hero (a new record) and hands back a copy for the reply.
HeroPtr Mark(HeroPtr& hero, uint32_t exploreId) {
    // Replaced instead of edited, so a copy of the pointer held elsewhere keeps the old state.
    hero = std::make_shared<HeroData>(*hero);
    hero->ExploreId = exploreId;
    // The flag follows the id: a row id sets it, and 0 clears it and frees the hero.
    hero->SetFlag(HeroData::HeroFlag::EXPLORE, exploreId != 0);
    return std::make_shared<HeroData>(*hero);
}

// The limits are inclusive: exactly 1 hour costs 5, 3 hours and 10 minutes cost 15, and anything
// over 8 hours costs 20. The caller asks only when time is left; zero or less would also give 5
// here.
uint32_t SpeedupCost(TimeSpan left) {
    if (left <= TimeSpan::FromHours(1)) return 5;
    if (left <= TimeSpan::FromHours(3)) return 10;
    if (left <= TimeSpan::FromHours(8)) return 15;
    return 20;
}

// Free points first; false when the two together fall short.
bool SpendPoints(LocalAccount& account, uint32_t cost) {
    const auto& held = *account.Coin;
    // Widened to 64 bits so that two large balances cannot wrap and look too small. Nothing has
    // been changed yet when this fails.
    if (uint64_t{held.Point} + held.FreePoint < cost) return false;
    auto coin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>(held);
    // With 10 free and 30 other points, a cost of 15 takes all 10 free ones and 5 of the others,
    // leaving 0 and 25. The spend counters grow by the same 10 and 5.
    const uint32_t free = std::min(coin->FreePoint, cost);
    coin->FreePoint -= free;
    coin->Point -= cost - free;
    coin->FreePointSpend += free;
    coin->PointSpend += cost - free;
    account.Coin = coin;
    return true;
}

// Without a row there is no experience and no reward, but the heroes still come home and the
// expedition is removed. The caller must keep the expedition alive itself, because the last step
// drops the account's pointer to it.
void Collect(M2C_FinishExplore& reply, const ExploreData& explore, const ExploreSetting* row, LocalAccount& account) {
    // Whole numbers only: a range of 100 to 201 gives 150.
    const int32_t exp = row ? (row->MinExp + row->MaxExp) / 2 : 0;
    reply.AddExp = exp;
    for (const Guid& id : explore.GetExploreHeroIds()) {
        // Places left empty by a team of fewer than three are skipped, as are heroes the account
        // does not hold.
        HeroPtr* held = id == Guid() ? nullptr : FindHero(account, id);
        if (!held) continue;
        auto added = std::make_shared<GameCore::BattleSystem::Protocols::Structure::AddExpHero>();
        // The old level and experience values have to be read before GainHeroExperience is called
        // on the hero.
        added->OldLevel = (*held)->Level;
        added->OldExp = (*held)->Exp;
        added->AddExp = exp;
        added->OldFavorabilityLevel = (*held)->FavorabilityLevel;
        added->OldFavorabilityExp = (*held)->FavorabilityExp;
        // Goes before the experience so that the gain lands on a fresh record and not on one
        // shared with others. The copy it returns is dropped, since it would lack the gain; the
        // reply's copy is made afterwards.
        Mark(*held, 0);
        GainHeroExperience(account, **held, exp);
        added->Hero = std::make_shared<HeroData>(**held);
        reply.UpdateHeros.push_back(added);
    }
    if (row) {
        const auto ids = row->ItemIds();
        const auto amounts = row->ItemAmounts();
        // Ids and amounts are paired by index, so the amounts must be at least as many as the ids.
        // A zero in either marks an entry without a reward.
        for (size_t i = 0; i < ids.size(); ++i) {
            if (ids[i] == 0 || amounts[i] == 0) continue;
            reply.UpdateItems.push_back(AddItem(account, ids[i], amounts[i]));
            auto got = std::make_shared<GameCore::QuestSystem::Protocols::Structure::GetItem>();
            got->ItemId = ids[i];
            got->Amount = amounts[i];
            reply.GetItems.push_back(got);
        }
    }
    reply.FinishExplore = std::make_shared<ExploreData>(explore);
    // Matches by unique id and runs last, after the expedition has been copied into the reply.
    std::erase_if(account.Explores, [&](const ExplorePtr& e) { return e && e->UniqueId == explore.UniqueId; });
}

}  // namespace

// Adds to the first record of that item id, or makes a new one when there is none. Adding may grow
// account.Items, so slots found earlier must not be used after this call. The returned copy shows
// the new total, not the amount gained.
std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData> AddItem(LocalAccount& account, uint32_t itemId,
                                                                              uint32_t amount) {
    using GameCore::ItemSystem::Protocols::Structure::ItemData;
    for (auto& item : account.Items) {
        if (!item || item->ItemId != itemId) continue;
        item = std::make_shared<ItemData>(*item);
        item->Amount += amount;
        return std::make_shared<ItemData>(*item);
    }
    auto item = std::make_shared<ItemData>(Guid::NewGuid(), LocalAccountId(), itemId, amount);
    account.Items.push_back(item);
    return std::make_shared<ItemData>(*item);
}

void AddLocalAnswersExplore(LocalAnswers& answers) {
    answers.Answer<C2M_StartExplore>([](const C2M_StartExplore& request, LocalAccount& account) {
        using Result = M2C_StartExplore::ResultType;
        auto reply = std::make_shared<M2C_StartExplore>();
        // Both refusals and success leave through here, so each start request is logged with its
        // result.
        auto answer = [&](Result result) {
            reply->Result = result;
            std::cout << "local-game-server: start expedition " << request.ExploreId << ": " << static_cast<int>(result)
                      << std::endl;
            return LocalAnswers::Reply(reply);
        };
        const ExploreSetting* row = Row(account, request.ExploreId);
        if (!row) return answer(Result::ExploreError);
        if (row->IsOpen != GameCore::Solution::YES) return answer(Result::ExploreNotOpen);
        if (request.HeroUIDs.empty()) return answer(Result::NoSelectHero);
        // An expedition record has three hero places, so a fourth hero could not be stored. The
        // assignment to the places below relies on this limit.
        if (request.HeroUIDs.size() > 3 || request.Team <= 0) return answer(Result::DataError);
        // An expedition stays in the list until it is collected or cancelled, so one whose time is
        // up still blocks its team.
        for (const auto& explore : account.Explores)
            if (explore && explore->Team == request.Team) return answer(Result::TeamAlreadyExplore);
        // Pointers to the account's slots, gathered first and marked only when all heroes have
        // passed. The hero list is not resized in between, so they stay valid.
        std::vector<HeroPtr*> heroes;
        for (const Guid& id : request.HeroUIDs) {
            HeroPtr* hero = FindHero(account, id);
            // The same hero named twice yields the same slot, so comparing pointers catches
            // duplicates.
            if (!hero || std::find(heroes.begin(), heroes.end(), hero) != heroes.end())
                return answer(Result::HeroDataError);
            if (Away(**hero)) return answer(Result::HeroAlreadyExplore);
            heroes.push_back(hero);
        }
        auto explore = std::make_shared<ExploreData>();
        explore->UniqueId = Guid::NewGuid();
        explore->AccountId = LocalAccountId();
        explore->Team = request.Team;
        explore->ExploreId = row->Id;
        // Kept in UTC, because finishing compares it with UtcNow.
        explore->FinishTime = DateTime::UtcNow().AddHours(row->FinishNeedTime);
        // Lets the loop fill the three named fields by index; with two heroes the third place
        // stays as constructed.
        Guid* places[] = {&explore->ExploreHero_1, &explore->ExploreHero_2, &explore->ExploreHero_3};
        for (size_t i = 0; i < heroes.size(); ++i) {
            *places[i] = (*heroes[i])->UniqueId;
            reply->UpdateHeros.push_back(Mark(*heroes[i], row->Id));
        }
        account.Explores.push_back(explore);
        // A copy, so later changes to the account's record do not show in this reply.
        reply->UpdateExplore = std::make_shared<ExploreData>(*explore);
        return answer(Result::Success);
    });

    answers.Answer<C2M_CancelExplore>([](const C2M_CancelExplore& request, LocalAccount& account) {
        using Result = M2C_CancelExplore::ResultType;
        auto reply = std::make_shared<M2C_CancelExplore>();
        ExplorePtr* held = FindExplore(account, request.ExploreUID);
        if (!held) {
            reply->Result = Result::ExploreDataError;
            return LocalAnswers::Reply(reply);
        }
        // Its own shared pointer, not a reference to the slot: erasing below removes that slot,
        // and the record is still needed for the reply and the log.
        const ExplorePtr explore = *held;
        for (const Guid& id : explore->GetExploreHeroIds())
            if (HeroPtr* hero = id == Guid() ? nullptr : FindHero(account, id))
                reply->UpdateHeros.push_back(Mark(*hero, 0));
        // Compares pointers, so exactly the record found above is removed. The heroes are freed
        // without experience or rewards.
        std::erase(account.Explores, explore);
        reply->DeleteExplore = std::make_shared<ExploreData>(*explore);
        std::cout << "local-game-server: cancel expedition " << explore->ExploreId << std::endl;
        return LocalAnswers::Reply(reply);
    });

    answers.Answer<C2M_FinishExplore>([](const C2M_FinishExplore& request, LocalAccount& account) {
        using Result = M2C_FinishExplore::ResultType;
        auto reply = std::make_shared<M2C_FinishExplore>();
        ExplorePtr* held = FindExplore(account, request.ExploreUID);
        if (!held) {
            reply->Result = Result::ExploreDataError;
            return LocalAnswers::Reply(reply);
        }
        // Holds the record alive while Collect removes it from the account; the log line below
        // still reads it.
        const ExplorePtr explore = *held;
        const TimeSpan left = explore->FinishTime - DateTime::UtcNow();
        // Once the time is up, nothing is left and collecting costs nothing.
        if (left > TimeSpan::Zero()) {
            const uint32_t cost = SpeedupCost(left);
            // Paid before collecting, so when the points fall short the expedition keeps running
            // and the heroes stay away.
            if (!SpendPoints(account, cost)) {
                reply->Result = Result::SpeedPointError;
                return LocalAnswers::Reply(reply);
            }
            std::cout << "local-game-server: speed up expedition " << explore->ExploreId << " for " << cost << " points"
                      << std::endl;
        }
        Collect(*reply, *explore, Row(account, explore->ExploreId), account);
        // Copied after any spending, so the reply shows the balance that remains; it is sent even
        // when no points were spent.
        reply->CoinData = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>(*account.Coin);
        std::cout << "local-game-server: finish expedition " << explore->ExploreId << ", " << reply->AddExp
                  << " experience" << std::endl;
        return LocalAnswers::Reply(reply);
    });
}

}  // namespace Velmo::Testing

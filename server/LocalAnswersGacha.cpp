// The local server's draw answers. The pools it runs, their price entries and their heroes are the
// server's draw, shop entry and hero rows; each draw picks with the shared core's
// weighted pick over a generator seeded afresh and written to the log, so a run can be repeated.
// A hero the account lacks joins it; a duplicate gains one accumulation point. The environment
// variable LOCAL_SERVER_DRAW_SEED, when set, gives the seed instead.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "core/Utilities/MersenneTwister.h"
#include "core/Utilities/Probability.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/DrawCardSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "gamecore/SettingText.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

using namespace GameCore::HeroSystem::Protocols;
using Structure::DrawCardData;
using Structure::DrawCardResultData;
using Structure::DrawCardType;
using Structure::HeroData;

// Builds new records on every call, so a caller can keep or change them without affecting the next
// one. Pools are told apart by UniqueId.
std::vector<std::shared_ptr<DrawCardData>> FixtureDrawCards() {
    auto pool = std::make_shared<DrawCardData>();
    pool->UniqueId = 1;
    pool->GroupId = 3;
    // A ten-draw is made of two parts: nine picks from the main group and one from the additional
    // group, 9 + 1 = 10.
    pool->Times = 9;
    pool->AddGroupId = 4;
    pool->AddTimes = 1;
    pool->OneDrawShops = {2101};
    pool->TenDrawShops = {2102};
    pool->ExtraOneDrawShops = Velmo::Array<uint32_t>(std::vector<uint32_t>());
    pool->Order = 1;
    pool->Banner = std::string("1.png");
    // A pool of one hero, so that a ten-draw gives one new hero and nine repeats whatever the seed.
    auto single = std::make_shared<DrawCardData>(*pool);
    // The copy keeps the draw counts, the shop entries and the additional group. Because that
    // group is also 4, all ten picks of a ten-draw come from the same group.
    single->UniqueId = 2;
    single->GroupId = 4;
    single->Order = 0;
    single->Banner = std::string("2.png");
    return {single, pool};
}

namespace {

// The rows of a draw group whose heroes the account's tables hold: a pool never hands out a hero
// that the account's game data does not know.
std::vector<const GameCore::HeroSystem::DrawCardSetting*> DrawableRows(const GameCore::GameSettingContext& tables,
                                                                       uint32_t group) {
    // The result points at rows owned by the tables and is valid only as long as they are. A
    // missing table or group gives an empty list, which callers treat as nothing to draw.
    std::vector<const GameCore::HeroSystem::DrawCardSetting*> rows;
    const auto* found = tables.DrawCard ? tables.DrawCard->Find(group) : nullptr;
    if (!found || !tables.Hero) return rows;
    for (const auto& row : *found)
        if (row && tables.Hero->Find(row->HeroId)) rows.push_back(row.get());
    return rows;
}

}  // namespace

std::vector<std::shared_ptr<DrawCardData>> DrawCardsOf(const LocalAccount& account) {
    const GameCore::GameSettingContext& tables = LocalTablesOf(account);
    std::vector<std::shared_ptr<DrawCardData>> pools;
    for (const auto& pool : FixtureDrawCards()) {
        if (DrawableRows(tables, pool->GroupId).empty()) continue;
        // The additional group matters only if the pool draws from it. A pool with nothing to give
        // there is left out whole, since a ten-draw would take the price and then find no hero for
        // its last pick. The draw handler uses this same list, so it accepts just the pools
        // offered here.
        if (pool->AddTimes > 0 && DrawableRows(tables, pool->AddGroupId).empty()) continue;
        pools.push_back(pool);
    }
    return pools;
}

namespace {

// A new hero's skills: its two styles' lists without repeats, in first-seen order.
std::vector<uint32_t> FirstSkills(const GameCore::HeroSystem::HeroSetting& row) {
    // With styles holding 1, 2 and 2, 3 the result is 1, 2, 3. The linear search keeps the order,
    // which a sorted set would lose.
    std::vector<uint32_t> skills;
    for (const std::vector<uint32_t>& style :
         {GameCore::SettingText::ListOrEmpty("hero.xml", [&] { return row.SkillA(); }),
          GameCore::SettingText::ListOrEmpty("hero.xml", [&] { return row.SkillB(); })})
        for (uint32_t id : style)
            if (std::find(skills.begin(), skills.end(), id) == skills.end()) skills.push_back(id);
    return skills;
}

// Echoes the request's type, pool and shop entry next to the result. The draw handler also starts
// its successful reply from this, with SUCCESS as the result, and then adds the draws.
std::shared_ptr<M2C_DrawCard> Refusal(const C2M_DrawCard& request, M2C_DrawCard::DrawCardResultType result) {
    auto reply = std::make_shared<M2C_DrawCard>();
    reply->Result = result;
    reply->Type = request.Type;
    reply->DrawCardId = request.DrawCardId;
    reply->ShopId = request.ShopId;
    return reply;
}

int32_t DrawSeed() {
    if (const char* fixed = std::getenv("LOCAL_SERVER_DRAW_SEED")) {
        char* end = nullptr;
        const long value = std::strtol(fixed, &end, 10);
        // The whole text must be a decimal number from 0 to INT32_MAX. Something like 12x leaves
        // end before the terminator and is rejected; it is reported and a random seed is used, so
        // a typing error does not stop the draw.
        if (end != fixed && *end == '\0' && value >= 0 && value <= INT32_MAX) return static_cast<int32_t>(value);
        std::cerr << "local-game-server: LOCAL_SERVER_DRAW_SEED is not a seed: " << fixed << std::endl;
    }
    // Clearing the top bit keeps the seed from 0 to INT32_MAX, the range accepted from the
    // environment variable, so each logged seed can be set there to repeat a run.
    return static_cast<int32_t>(std::random_device{}() & 0x7FFFFFFF);
}

// The serial fills the last twelve digits, so 7 gives 000000000007. The caller passes the current
// number of heroes, which gives a new id each time as long as the list only grows.
Guid NewHeroId(uint32_t serial) {
    char text[40];
    std::snprintf(text, sizeof text, "1b2c3d4e-00ff-4000-8000-%012u", serial);
    return Guid::Parse(text);
}

}  // namespace

void AddLocalAnswersGacha(LocalAnswers& answers) {
    answers.Answer<C2M_DrawCard>([](const C2M_DrawCard& request, LocalAccount& account) {
        using R = M2C_DrawCard::DrawCardResultType;
        const GameCore::GameSettingContext& tables = LocalTablesOf(account);
        std::shared_ptr<DrawCardData> pool;
        for (const auto& candidate : DrawCardsOf(account))
            if (candidate->UniqueId == request.DrawCardId) pool = candidate;
        const GameCore::ShopSystem::ShopItemSetting* price = tables.ShopItem->Find(request.ShopId);
        // The pool must be one offered to this account and must allow this draw type with this
        // shop entry, which keeps a request from naming another entry's price.
        if (!pool || !pool->CanDraw(request.Type, request.ShopId) || !price)
            return LocalAnswers::Reply(Refusal(request, R::DATA_ERROR));

        using GameCore::ShopSystem::CoinType;
        // The price is taken from a copy that becomes the account's record only after the last
        // draw, so a refusal on the way leaves the coins as they were.
        auto coin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>(*account.Coin);
        const uint32_t cost = price->Price;
        if (price->CoinType == CoinType::MONEY && coin->Money >= cost) {
            coin->Money -= cost;
        } else if (price->CoinType == CoinType::POINT && uint64_t{coin->Point} + coin->FreePoint >= cost) {
            // Free points are used up first. A cost of 300 with FreePoint 100 and Point 500 leaves
            // 0 and 300; the 64-bit check above makes sure that Point covers the remainder.
            const uint32_t free = std::min(coin->FreePoint, cost);
            coin->FreePoint -= free;
            coin->Point -= cost - free;
        } else {
            return LocalAnswers::Reply(Refusal(request, R::COIN_NOT_ENOUGH));
        }

        // One entry per pick, so the loop below handles single and multiple draws alike. Negative
        // counts are raised to 0, because the cast to size_t would turn them into an enormous
        // length.
        std::vector<uint32_t> groups;
        if (request.Type == DrawCardType::MULTI_DRAW) {
            groups.assign(static_cast<size_t>(std::max(pool->Times, 0)), pool->GroupId);
            groups.insert(groups.end(), static_cast<size_t>(std::max(pool->AddTimes, 0)), pool->AddGroupId);
        } else {
            groups.push_back(pool->GroupId);
        }

        const int32_t seed = DrawSeed();
        std::cerr << "local-game-server: draw seed " << seed << std::endl;
        // One generator serves all picks of the request. Seeding it again for each pick would
        // repeat the same choice within a group. The order of groups is therefore part of what the
        // seed reproduces.
        Utilities::MersenneTwister random(seed);
        auto reply = Refusal(request, R::SUCCESS);
        std::vector<std::shared_ptr<HeroData>> changed;
        for (uint32_t group : groups) {
            const auto found = DrawableRows(tables, group);
            if (found.empty()) return LocalAnswers::Reply(Refusal(request, R::DATA_ERROR));
            // The weights are in the same order as the rows found, so the picked index leads back
            // to its row. Rows left out for unknown heroes have no weight here, and the others
            // share the chance among themselves.
            std::vector<int32_t> weights;
            for (const auto* row : found) weights.push_back(row->Probability);
            const int32_t picked = Utilities::Probability::CumulativeDistribution(random, weights);
            // An index outside the rows is treated as bad draw data, since it must not be used to
            // read the list.
            if (picked < 0 || picked >= static_cast<int32_t>(found.size()))
                return LocalAnswers::Reply(Refusal(request, R::DATA_ERROR));
            const uint32_t heroId = found[static_cast<size_t>(picked)]->HeroId;

            auto result = std::make_shared<DrawCardResultData>();
            result->HeroId = heroId;
            // Points at the slot in account.Heroes so that the entry can be replaced. Heroes added
            // by earlier picks of this request are found too, so the second copy in one ten-draw
            // counts as a duplicate.
            std::shared_ptr<HeroData>* held = nullptr;
            for (auto& hero : account.Heroes)
                if (hero && hero->HeroId == heroId) held = &hero;
            if (held) {
                // The hero is replaced by a changed copy, which leaves records held elsewhere as
                // they were. Only the accumulation count rises; ExceedTimes is reported as the
                // same value before and after.
                auto hero = std::make_shared<HeroData>(**held);
                result->OldExceedTimes = result->NowExceedTimes = hero->ExceedTimes;
                result->OldExceedAccumulationTimes = hero->ExceedAccumulationTimes;
                hero->ExceedAccumulationTimes += 1;
                result->NowExceedAccumulationTimes = hero->ExceedAccumulationTimes;
                result->AddExceedAccumnlationTimes = 1;
                *held = hero;
            } else {
                auto hero = std::make_shared<HeroData>(NewHeroId(static_cast<uint32_t>(account.Heroes.size())),
                                                       LocalAccountId(), heroId);
                if (const GameCore::HeroSystem::HeroSetting* row = tables.Hero->Find(heroId))
                    for (uint32_t skill : FirstSkills(*row))
                        hero->Skills.push_back(std::make_shared<Structure::HeroSkill>(skill, 1));
                result->IsNew = true;
                account.Heroes.push_back(hero);
                // The pointer is taken after push_back, which may move the whole vector.
                held = &account.Heroes.back();
            }
            // Each result keeps the hero as it stood after its own pick, so later duplicates in
            // the same request do not change it.
            result->Hero = std::make_shared<HeroData>(**held);
            reply->ResultDatas.push_back(result);
            // An earlier version of the same hero is dropped before the latest is added, so
            // UpdateHeros names each changed hero once. Ten picks of one hero give ten results but
            // a single update, with all points gained.
            std::erase_if(changed, [&](const auto& hero) { return hero->UniqueId == (*held)->UniqueId; });
            changed.push_back(*held);
        }
        for (const auto& hero : changed) reply->UpdateHeros.push_back(std::make_shared<HeroData>(*hero));
        // Only here does the account pay, after every pick has succeeded.
        account.Coin = coin;
        reply->UpdateCoin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>(*coin);
        return LocalAnswers::Reply(reply);
    });
}

}  // namespace Velmo::Testing

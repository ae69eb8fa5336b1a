// The local server's draw answers. The pools it runs, their price entries and their heroes are the
// fixture's rows (draw_card.xml, shop_item.xml, hero.xml); each draw picks with the shared core's
// weighted pick over a generator seeded afresh and written to the log, so a run can be repeated.
// A hero the account lacks joins it; a duplicate gains one accumulation point. The environment
// variable LOCAL_SERVER_DRAW_SEED, when set, gives the seed instead.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/Utilities/MersenneTwister.h"
#include "core/Utilities/Probability.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "tests/support/LocalAnswers.h"

namespace Velmo::Testing {

using namespace GameCore::HeroSystem::Protocols;
using Structure::DrawCardData;
using Structure::DrawCardResultData;
using Structure::DrawCardType;
using Structure::HeroData;

// Each call builds a fresh pool, so callers share no object. The group and shop ids here must have
// rows in draw_card.xml and shop_item.xml, or a draw on this pool is answered with DATA_ERROR.
std::vector<std::shared_ptr<DrawCardData>> FixtureDrawCards() {
    auto pool = std::make_shared<DrawCardData>();
    pool->UniqueId = 1;
    pool->GroupId = 3;
    // A multi draw takes Times picks from GroupId, then AddTimes picks from AddGroupId: here nine
    // from group 3 and one from group 4, ten in all.
    pool->Times = 9;
    pool->AddGroupId = 4;
    pool->AddTimes = 1;
    pool->OneDrawShops = {2101};
    pool->TenDrawShops = {2102};
    pool->ExtraOneDrawShops = Velmo::Array<uint32_t>(std::vector<uint32_t>());
    pool->Order = 1;
    pool->Banner = std::string("1.png");
    return {pool};
}

namespace {

// One candidate of a group. Rows keep their file order, because the weighted pick returns an index
// into that order.
struct PoolRow {
    uint32_t HeroId = 0;
    int32_t Weight = 0;
};

struct PriceRow {
    std::string CoinType;
    uint32_t Price = 0;
};

// The fixture's rows the answers read, loaded once.
struct FixtureRows {
    std::map<uint32_t, std::vector<PoolRow>> Groups;
    std::map<uint32_t, PriceRow> Prices;
    std::map<uint32_t, std::vector<uint32_t>> Skills;

    // Draw rows add up under their group, while a shop id that appears twice keeps its last row.
    FixtureRows() {
        const std::string dir = std::string(VELMO_TEST_DATA_DIR) + "/gamedata/";
        pugi::xml_document draws, shops, heroes;
        draws.load_file((dir + "draw_card.xml").c_str());
        shops.load_file((dir + "shop_item.xml").c_str());
        heroes.load_file((dir + "hero.xml").c_str());
        for (pugi::xml_node row : draws.child("root").children("draw_card"))
            Groups[row.attribute("group").as_uint()].push_back(
                {row.attribute("hero_xid").as_uint(), row.attribute("probability").as_int()});
        for (pugi::xml_node row : shops.child("root").children("shop_item"))
            Prices[row.attribute("id").as_uint()] = {row.attribute("coin_type").as_string(), row.attribute("price").as_uint()};
        for (pugi::xml_node row : heroes.child("root").children("hero")) {
            std::vector<uint32_t>& skills = Skills[row.attribute("id").as_uint()];
            for (const char* column : {"skill_a", "skill_b"}) {
                std::string text = row.attribute(column).as_string();
                // Splits a '#'-separated id list. "101#102" gives 101 from positions 0 to 3, then
                // 102 from position 4 to the end, where start becomes 8 and the loop stops. An
                // empty column never enters the loop.
                for (size_t start = 0; start < text.size();) {
                    const size_t end = std::min(text.find('#', start), text.size());
                    const uint32_t id = static_cast<uint32_t>(std::stoul(text.substr(start, end - start)));
                    // An id found in both columns is kept once, at its first place.
                    if (std::find(skills.begin(), skills.end(), id) == skills.end()) skills.push_back(id);
                    start = end + 1;
                }
            }
        }
    }
};

const FixtureRows& Rows() {
    static const FixtureRows rows;
    return rows;
}

// Echoes the request's type, pool and shop with the given result. A successful draw starts from
// the same reply, with SUCCESS, and fills in the rest.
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
        // The whole text must be one decimal number from 0 to INT32_MAX: "12x" or an empty value
        // is reported and a random seed is used instead.
        if (end != fixed && *end == '\0' && value >= 0 && value <= INT32_MAX) return static_cast<int32_t>(value);
        std::cerr << "local-game-server: LOCAL_SERVER_DRAW_SEED is not a seed: " << fixed << std::endl;
    }
    // The mask clears the top bit, so the logged seed is never negative and can be given back
    // through the variable.
    return static_cast<int32_t>(std::random_device{}() & 0x7FFFFFFF);
}

// The serial fills the last twelve digits, padded with zeros: 3 ends in 000000000003. Ids stay
// distinct as long as each call gets a new serial.
Guid NewHeroId(uint32_t serial) {
    char text[40];
    std::snprintf(text, sizeof text, "1b2c3d4e-00ff-4000-8000-%012u", serial);
    return Guid::Parse(text);
}

}  // namespace

void AddLocalAnswersGacha(LocalAnswers& answers) {
    answers.Answer<C2M_DrawCard>([](const C2M_DrawCard& request, LocalAccount& account) {
        using R = M2C_DrawCard::DrawCardResultType;
        const FixtureRows& rows = Rows();
        std::shared_ptr<DrawCardData> pool;
        // Copying the shared pointer keeps the chosen pool alive after the temporary list is gone.
        for (const auto& candidate : FixtureDrawCards())
            if (candidate->UniqueId == request.DrawCardId) pool = candidate;
        const auto price = rows.Prices.find(request.ShopId);
        if (!pool || !pool->CanDraw(request.Type, request.ShopId) || price == rows.Prices.end())
            return LocalAnswers::Reply(Refusal(request, R::DATA_ERROR));

        // The price is taken from a copy, which reaches the account only after every pick has
        // succeeded.
        auto coin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>(*account.Coin);
        const uint32_t cost = price->second.Price;
        if (price->second.CoinType == "MONEY" && coin->Money >= cost) {
            // The check above keeps this unsigned subtraction from wrapping.
            coin->Money -= cost;
        } else if (price->second.CoinType == "POINT" && uint64_t{coin->Point} + coin->FreePoint >= cost) {
            // Free points go first and Point covers the rest: a cost of 300 with 120 free points
            // takes those 120 and 180 from Point. The 64-bit sum in the check keeps two large
            // balances from wrapping.
            const uint32_t free = std::min(coin->FreePoint, cost);
            coin->FreePoint -= free;
            coin->Point -= cost - free;
        } else {
            // A price in any other coin type ends here too.
            return LocalAnswers::Reply(Refusal(request, R::COIN_NOT_ENOUGH));
        }

        std::vector<uint32_t> groups;
        if (request.Type == DrawCardType::MULTI_DRAW) {
            // A negative count is raised to zero, since the cast would otherwise turn it into a
            // huge size.
            groups.assign(static_cast<size_t>(std::max(pool->Times, 0)), pool->GroupId);
            groups.insert(groups.end(), static_cast<size_t>(std::max(pool->AddTimes, 0)), pool->AddGroupId);
        } else {
            groups.push_back(pool->GroupId);
        }

        const int32_t seed = DrawSeed();
        std::cerr << "local-game-server: draw seed " << seed << std::endl;
        // One generator serves all picks of the request, so the same seed, pool and rows give the
        // same heroes in the same order.
        Utilities::MersenneTwister random(seed);
        auto reply = Refusal(request, R::SUCCESS);
        std::vector<std::shared_ptr<HeroData>> changed;
        for (uint32_t group : groups) {
            const auto found = rows.Groups.find(group);
            if (found == rows.Groups.end()) return LocalAnswers::Reply(Refusal(request, R::DATA_ERROR));
            std::vector<int32_t> weights;
            for (const PoolRow& row : found->second) weights.push_back(row.Weight);
            const int32_t picked = Utilities::Probability::CumulativeDistribution(random, weights);
            if (picked < 0 || picked >= static_cast<int32_t>(found->second.size()))
                return LocalAnswers::Reply(Refusal(request, R::DATA_ERROR));
            const uint32_t heroId = found->second[static_cast<size_t>(picked)].HeroId;

            auto result = std::make_shared<DrawCardResultData>();
            result->HeroId = heroId;
            // Points at the slot inside account.Heroes, so a duplicate can replace the record
            // there. Adding a hero may move the slots, which is why the pointer is taken again
            // after push_back.
            std::shared_ptr<HeroData>* held = nullptr;
            for (auto& hero : account.Heroes)
                if (hero && hero->HeroId == heroId) held = &hero;
            if (held) {
                auto hero = std::make_shared<HeroData>(**held);
                // A duplicate leaves ExceedTimes alone; only the accumulation points grow.
                result->OldExceedTimes = result->NowExceedTimes = hero->ExceedTimes;
                result->OldExceedAccumulationTimes = hero->ExceedAccumulationTimes;
                hero->ExceedAccumulationTimes += 1;
                result->NowExceedAccumulationTimes = hero->ExceedAccumulationTimes;
                result->AddExceedAccumnlationTimes = 1;
                *held = hero;
            } else {
                // The hero count before the push is the serial, and the account id comes from the
                // first hero, so the account must already hold one.
                auto hero = std::make_shared<HeroData>(NewHeroId(static_cast<uint32_t>(account.Heroes.size())),
                                                       account.Heroes.front()->AccountId, heroId);
                if (const auto skills = rows.Skills.find(heroId); skills != rows.Skills.end())
                    for (uint32_t skill : skills->second) hero->Skills.push_back(std::make_shared<Structure::HeroSkill>(skill, 1));
                result->IsNew = true;
                account.Heroes.push_back(hero);
                held = &account.Heroes.back();
            }
            // Each result carries the hero as it stood after its own pick: a hero drawn twice in
            // one request shows, say, 1 point and then 2.
            result->Hero = std::make_shared<HeroData>(**held);
            reply->ResultDatas.push_back(result);
            // The earlier entry of the same hero is dropped, so UpdateHeros lists each hero once,
            // in its final state.
            std::erase_if(changed, [&](const auto& hero) { return hero->UniqueId == (*held)->UniqueId; });
            changed.push_back(*held);
        }
        for (const auto& hero : changed) reply->UpdateHeros.push_back(std::make_shared<HeroData>(*hero));
        account.Coin = coin;
        reply->UpdateCoin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>(*coin);
        return LocalAnswers::Reply(reply);
    });
}

}  // namespace Velmo::Testing

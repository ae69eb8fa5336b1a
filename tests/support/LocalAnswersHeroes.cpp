// The local server's hero answers. The fixture account holds no items and no money, so every
// request that spends some is refused with the result a server gives for what is missing; the
// ones that spend nothing (main hero, shown style) succeed and change the account's record.
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "tests/support/LocalAnswers.h"

namespace Velmo::Testing {

using namespace GameCore::HeroSystem::Protocols;
using Structure::HeroData;
using HeroPtr = std::shared_ptr<HeroData>;

// Builds the fixture account's heroes and registers the handlers that answer hero requests against
// a LocalAccount. A handler finds its hero with FindHero and fills a reply; the refusing ones
// leave the account untouched. The two that change a hero first put a fresh copy in its slot of
// account.Heroes, edit that, then send a second copy. Pointers handed out earlier keep their
// values, and the reply shares no HeroData with the account.
std::vector<HeroPtr> FixtureHeroes() {
    const Guid account = Guid::Parse("6f1c2b3a-4d5e-4f60-8a9b-0c1d2e3f4a5b");
    auto make = [&](const char* id, uint32_t heroId, int32_t level, std::initializer_list<uint32_t> skills) {
        auto hero = std::make_shared<HeroData>(Guid::Parse(id), account, heroId);
        hero->Level = level;
        for (uint32_t skill : skills) hero->Skills.push_back(std::make_shared<Structure::HeroSkill>(skill, 1));
        return hero;
    };
    auto first = make("1b2c3d4e-0001-4000-8000-000000001001", 1001, 3, {100101, 100102, 100103});
    // Just this hero starts with MAIN_HERO, so the list begins with one main hero, which
    // C2M_SetMainHero then keeps true by moving the flag.
    first->SetFlag(HeroData::HeroFlag::MAIN_HERO, true);
    first->SetFlag(HeroData::HeroFlag::INIT_HERO, true);
    return {first, make("1b2c3d4e-0002-4000-8000-000000001002", 1002, 1, {100101, 100103}),
            make("1b2c3d4e-0003-4000-8000-000000002001", 2001, 1, {200101})};
}

namespace {

// Returns the address of the list's own slot rather than the hero, so a caller can put a new
// record there. The address holds only until account.Heroes grows or shrinks. Null entries are
// skipped, and nullptr means no hero has the id.
HeroPtr* FindHero(LocalAccount& account, const Guid& id) {
    for (HeroPtr& hero : account.Heroes)
        if (hero && hero->UniqueId == id) return &hero;
    return nullptr;
}

HeroPtr Copy(const HeroPtr& hero) { return std::make_shared<HeroData>(*hero); }

}  // namespace

void AddLocalAnswersHeroes(LocalAnswers& answers) {
    answers.Answer<C2M_AddHeroExp>([](const C2M_AddHeroExp& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_AddHeroExp>();
        HeroPtr* hero = FindHero(account, request.HeroUniqueId);
        // The hero is checked first, so an unknown hero with no items gives NoHero, not DataError.
        // A known hero gets DataError for an empty CostItems and ItemNumError for one item or
        // more.
        if (!hero) reply->Result = M2C_AddHeroExp::ResultType::NoHero;
        else if (request.CostItems.size() == 0) reply->Result = M2C_AddHeroExp::ResultType::DataError;
        else reply->Result = M2C_AddHeroExp::ResultType::ItemNumError;
        return LocalAnswers::Reply(reply);
    });
    answers.Answer<C2M_HeroRankup>([](const C2M_HeroRankup& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_HeroRankup>();
        reply->Result = FindHero(account, request.HeroUniqueId) ? M2C_HeroRankup::ResultType::MaterialError
                                                                : M2C_HeroRankup::ResultType::HeroError;
        return LocalAnswers::Reply(reply);
    });
    answers.Answer<C2M_HeroSkillLevelUp>([](const C2M_HeroSkillLevelUp& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_HeroSkillLevelUp>();
        reply->SkillGroupId = request.SkillGroupId;
        reply->Result = FindHero(account, request.HeroUniqueId) ? M2C_HeroSkillLevelUp::ResultType::CoinError
                                                                : M2C_HeroSkillLevelUp::ResultType::NoHero;
        return LocalAnswers::Reply(reply);
    });
    answers.Answer<C2M_AddFavorability>([](const C2M_AddFavorability& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_AddFavorability>();
        reply->Result = FindHero(account, request.HeroUniqueId) ? M2C_AddFavorability::ResultType::NoFavorabilityItem
                                                                : M2C_AddFavorability::ResultType::HeroDataError;
        return LocalAnswers::Reply(reply);
    });
    answers.Answer<C2M_HeroUseItemExceed>([](const C2M_HeroUseItemExceed& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_HeroUseItemExceed>();
        reply->Result = FindHero(account, request.HeroUID) ? M2C_HeroUseItemExceed::ResultType::ItemError
                                                           : M2C_HeroUseItemExceed::ResultType::HeroError;
        return LocalAnswers::Reply(reply);
    });
    // The main hero moves: the old one loses the flag, the new one gains it; both records are sent.
    answers.Answer<C2M_SetMainHero>([](const C2M_SetMainHero& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_SetMainHero>();
        HeroPtr* chosen = FindHero(account, request.HeroUniqueId);
        // Must return before the loop: with chosen null no slot would match, and the loop would
        // take the flag from the current main hero.
        if (!chosen) {
            reply->Result = M2C_SetMainHero::ResultType::HeroError;
            return LocalAnswers::Reply(reply);
        }
        for (HeroPtr& hero : account.Heroes) {
            // Compares slot addresses, so one entry at most becomes main; hero must stay a
            // reference into the list for this to match.
            const bool isMain = &hero == chosen;
            // Skips null slots and heroes whose flag is already right. With 1001 as main and 1002
            // chosen, 1001 and 1002 differ and are sent, and 2001 is skipped. Choosing the current
            // main hero changes nothing and succeeds with an empty UpdateHero.
            if (!hero || hero->GetFlag(HeroData::HeroFlag::MAIN_HERO) == isMain) continue;
            hero = Copy(hero);
            hero->SetFlag(HeroData::HeroFlag::MAIN_HERO, isMain);
            reply->UpdateHero.push_back(Copy(hero));
        }
        reply->Result = M2C_SetMainHero::ResultType::Success;
        return LocalAnswers::Reply(reply);
    });
    // An unknown hero gets an empty reply, which the client's handler skips.
    answers.Answer<C2M_HeroChangeNowStyle>([](const C2M_HeroChangeNowStyle& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_HeroChangeNowStyle>();
        if (HeroPtr* hero = FindHero(account, request.HeroUniqueId)) {
            *hero = Copy(*hero);
            (*hero)->NowStyle = request.NowStlye;
            reply->UpdateHero = Copy(*hero);
        }
        return LocalAnswers::Reply(reply);
    });
}

}  // namespace Velmo::Testing

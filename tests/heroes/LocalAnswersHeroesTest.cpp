// The local server's hero answers: refusals for what the fixture account cannot pay, the main
// hero and the shown style changed in the account, and replies that keep what they said.
#include <gtest/gtest.h>

#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "tests/support/LocalAnswers.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::HeroSystem::Protocols;
using Structure::HeroData;

template <class Reply, class Request>
std::shared_ptr<const Reply> Ask(const Request& request, LocalAccount& account) {
    const LocalAnswers::AnswerFn* answer = LocalAnswers::All().Find(request);
    if (!answer) return nullptr;
    const auto steps = (*answer)(request, account);
    if (steps.size() != 1) return nullptr;
    return std::dynamic_pointer_cast<const Reply>(steps[0].Message);
}

TEST(LocalAnswersHeroesTest, RequestsThatSpendWhatTheAccountLacksAreRefused) {
    LocalAccount account;
    ASSERT_EQ(account.Heroes.size(), 3u);
    const Guid known = account.Heroes[0]->UniqueId;
    for (const Guid& hero : {known, Guid::NewGuid()}) {
        SCOPED_TRACE(hero.ToString());
        const bool isKnown = hero == known;
        C2M_AddHeroExp exp;
        exp.HeroUniqueId = hero;
        exp.CostItems.push_back(std::make_shared<AddExpCostItem>());
        auto expReply = Ask<M2C_AddHeroExp>(exp, account);
        ASSERT_TRUE(expReply);
        EXPECT_EQ(expReply->Result, isKnown ? M2C_AddHeroExp::ResultType::ItemNumError : M2C_AddHeroExp::ResultType::NoHero);
        C2M_HeroRankup rankup;
        rankup.HeroUniqueId = hero;
        auto rankupReply = Ask<M2C_HeroRankup>(rankup, account);
        ASSERT_TRUE(rankupReply);
        EXPECT_EQ(rankupReply->Result, isKnown ? M2C_HeroRankup::ResultType::MaterialError : M2C_HeroRankup::ResultType::HeroError);
        C2M_HeroSkillLevelUp skill;
        skill.HeroUniqueId = hero;
        skill.SkillGroupId = 1001;
        auto skillReply = Ask<M2C_HeroSkillLevelUp>(skill, account);
        ASSERT_TRUE(skillReply);
        EXPECT_EQ(skillReply->SkillGroupId, 1001u);
        EXPECT_EQ(skillReply->Result,
                  isKnown ? M2C_HeroSkillLevelUp::ResultType::CoinError : M2C_HeroSkillLevelUp::ResultType::NoHero);
        C2M_AddFavorability gift;
        gift.HeroUniqueId = hero;
        auto giftReply = Ask<M2C_AddFavorability>(gift, account);
        ASSERT_TRUE(giftReply);
        EXPECT_EQ(giftReply->Result, isKnown ? M2C_AddFavorability::ResultType::NoFavorabilityItem
                                             : M2C_AddFavorability::ResultType::HeroDataError);
        C2M_HeroUseItemExceed exceed;
        exceed.HeroUID = hero;
        auto exceedReply = Ask<M2C_HeroUseItemExceed>(exceed, account);
        ASSERT_TRUE(exceedReply);
        EXPECT_EQ(exceedReply->Result,
                  isKnown ? M2C_HeroUseItemExceed::ResultType::ItemError : M2C_HeroUseItemExceed::ResultType::HeroError);
    }
}

TEST(LocalAnswersHeroesTest, TheMainHeroAndTheShownStyleChangeInTheAccount) {
    LocalAccount account;
    ASSERT_TRUE(account.Heroes[0]->GetFlag(HeroData::HeroFlag::MAIN_HERO));
    const auto before = account.Heroes[0];
    C2M_SetMainHero main;
    main.HeroUniqueId = account.Heroes[2]->UniqueId;
    auto reply = Ask<M2C_SetMainHero>(main, account);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Result, M2C_SetMainHero::ResultType::Success);
    ASSERT_EQ(reply->UpdateHero.size(), 2u);
    EXPECT_FALSE(account.Heroes[0]->GetFlag(HeroData::HeroFlag::MAIN_HERO));
    EXPECT_TRUE(account.Heroes[2]->GetFlag(HeroData::HeroFlag::MAIN_HERO));
    // The record handed out before keeps what it said.
    EXPECT_TRUE(before->GetFlag(HeroData::HeroFlag::MAIN_HERO));
    C2M_SetMainHero unknown;
    unknown.HeroUniqueId = Guid::NewGuid();
    EXPECT_EQ(Ask<M2C_SetMainHero>(unknown, account)->Result, M2C_SetMainHero::ResultType::HeroError);

    C2M_HeroChangeNowStyle style;
    style.HeroUniqueId = account.Heroes[1]->UniqueId;
    style.NowStlye = Structure::NowBattleStyle::StyleB;
    auto styleReply = Ask<M2C_HeroChangeNowStyle>(style, account);
    ASSERT_TRUE(styleReply && styleReply->UpdateHero);
    EXPECT_EQ(styleReply->UpdateHero->NowStyle, Structure::NowBattleStyle::StyleB);
    EXPECT_EQ(account.Heroes[1]->NowStyle, Structure::NowBattleStyle::StyleB);
    style.HeroUniqueId = Guid::NewGuid();
    EXPECT_EQ(Ask<M2C_HeroChangeNowStyle>(style, account)->UpdateHero, nullptr);
}

}  // namespace
}  // namespace Velmo::Testing

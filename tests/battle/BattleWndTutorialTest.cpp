// The battle window's tutorial hooks: the local end reply of a tutorial battle (own heroes only,
// the three tutorial drops in order) and the hooks that pick a hero, a monster or the normal attack.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"
#include "tests/battle/BattleWndFixture.h"
#include "ui/Guide/GuideWnd.h"

namespace BattleWndTesting {
namespace {

using GameCore::BattleSystem::Model::BattleModel;
using GameCore::BattleSystem::Protocols::M2C_BattleEnd;
using GameCore::BattleSystem::Protocols::Structure::CreateBattleData;

// Checks what a tutorial battle gets from the battle window, using two fixtures. The first needs
// no open window: it builds battle data with one lent hero, hands it with a BattleModel to
// GuideBattleEndData and compares the reply with the model's own figures. The second opens a
// window up to a manual turn and calls the guide hooks on it, with and without an overlay behind
// the static GuideWnd::Instance. GData is global state, so the first fixture resets it before
// loading its settings and again when a test ends.
class BattleWndTutorialEndTest : public testing::Test {
protected:
    BattleWndTutorialEndTest() {
        GData::Reset();
        GameCore::Testing::LoadBattleData(GData::Settings());
    }
    ~BattleWndTutorialEndTest() override { GData::Reset(); }

    // The corpus's first battle with its second hero lent by another player.
    std::shared_ptr<CreateBattleData> WithBorrowedHero() {
        // Static, so the scenarios are built once however many tests call this helper. The battle
        // data copied below is a shallow copy: its hero pointers still lead to the source's
        // heroes.
        static const auto scenarios = Corpus::CorpusScenarios();
        auto data = std::make_shared<CreateBattleData>(*Corpus::MakeCreateBattleData(scenarios.front()));
        EXPECT_GE(data->Heros.size(), 2u);
        // Stores the owner for the caller too, so a test must call this helper before it passes
        // m_Account on.
        m_Account = data->Heros[0]->Hero->AccountId;
        // Both the battle hero and the hero data inside it are cloned before the account changes;
        // otherwise the new id would be written through shared pointers into the source data.
        auto lent = std::make_shared<GameCore::BattleSystem::Protocols::Structure::CreateBattleHero>(*data->Heros[1]);
        lent->Hero = std::make_shared<GameCore::HeroSystem::Protocols::Structure::HeroData>(*lent->Hero);
        lent->Hero->AccountId = Velmo::Guid::NewGuid();
        data->Heros[1] = lent;
        return data;
    }

    Velmo::Guid m_Account;
};

TEST_F(BattleWndTutorialEndTest, TheLocalReplyIsAWinWithExperienceForTheOwnHeroesOnly) {
    auto data = WithBorrowedHero();
    BattleModel model(GData::Settings(), data, {});
    const Velmo::DateTime now = Velmo::DateTime(2026, 12, 28, 9, 30, 0);
    // Level 4 and experience 120 must come back unchanged as the old values. The final false asks
    // for a reply without drops; the second tutorial's test passes true.
    const auto end = BattleWnd::GuideBattleEndData(model, *data, m_Account, now, 4, 120, false);
    EXPECT_EQ(end->Result, M2C_BattleEnd::ResultType::WIN);
    EXPECT_EQ(end->OldLevel, 4);
    EXPECT_EQ(end->OldCharacterExp, 120);
    EXPECT_EQ(end->AddCharacterExp, model.CharacterExp());
    EXPECT_EQ(end->TotalMoney, model.Money());
    EXPECT_EQ(end->StageMoney, model.Money());
    EXPECT_EQ(end->Parameter, model.Parameter());
    EXPECT_TRUE(end->DropItemDatas.empty());
    std::vector<Velmo::Guid> given;
    for (const auto& hero : end->UpdateHeros) {
        given.push_back(hero->UniqueId());
        EXPECT_EQ(hero->AddExp, static_cast<int64_t>(model.HeroExp()));
        EXPECT_EQ(hero->OldLevel, hero->Hero->Level);
        EXPECT_EQ(hero->OldExp, hero->Hero->Exp);
    }
    std::vector<Velmo::Guid> own;
    for (const auto& hero : data->Heros)
        if (hero->IsMyHero(m_Account)) own.push_back(hero->Hero->UniqueId);
    // Compares ids in order, so a lent hero that slips in, a missing own hero or a changed order
    // each fail. The size check that follows proves that exactly one hero was left out.
    EXPECT_EQ(given, own);
    EXPECT_EQ(given.size(), data->Heros.size() - 1);
    ASSERT_NE(end->UpdateStage, nullptr);
    EXPECT_EQ(end->UpdateStage->AccountId, m_Account);
    EXPECT_EQ(end->UpdateStage->StageId, model.Parameter());
    EXPECT_EQ(end->UpdateStage->WinTimes, 1u);
    EXPECT_EQ(end->UpdateStage->UpdateTime, now);
}

TEST_F(BattleWndTutorialEndTest, TheSecondTutorialListsBadgeCrystalThenExperienceItems) {
    auto data = WithBorrowedHero();
    BattleModel model(GData::Settings(), data, {});
    const auto end = BattleWnd::GuideBattleEndData(model, *data, m_Account, Velmo::DateTime(), 1, 0, true);
    ASSERT_EQ(end->DropItemDatas.size(), 3u);
    const std::pair<uint32_t, uint32_t> expected[] = {{7001, 1}, {7101, 1}, {9001, 5}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(end->DropItemDatas[i]->ItemId, expected[i].first) << i;
        EXPECT_EQ(end->DropItemDatas[i]->Amount, expected[i].second) << i;
    }
}

class BattleWndTutorialTest : public BattleWndFixture {
protected:
    // The instance pointer is static while the guide lives in this test's scene, so it is cleared
    // here, before the base fixture's members are destroyed.
    ~BattleWndTutorialTest() override { GuideWnd::Instance = nullptr; }
};

TEST_F(BattleWndTutorialTest, HooksThatFindNoTargetDoNothingAndTheNormalAttackIsSelected) {
    BattleWnd& wnd = OpenToManualTurn();
    BattleHero* shown = wnd.HeroInfoObj->Hero;
    ASSERT_NE(shown, nullptr);

    // No field hero of the tutorial's group, and no monster picked without the overlay.
    wnd.GuideSelectHero();
    wnd.GuideSelectMonster();
    // Gives anything the two hooks might have started time to show before the panel is compared.
    m_Step.frames(2);
    EXPECT_EQ(wnd.HeroInfoObj->Hero, shown);
    EXPECT_FALSE(wnd.IsSelectMode);

    // Finds the first selected button in panel order, or null when none is selected; empty button
    // entries are skipped.
    auto selectedButton = [&wnd]() -> const BattleHeroSkill* {
        for (const auto& button : wnd.HeroInfoObj->Skills)
            if (button && button->Select()) return button.get();
        return nullptr;
    };
    // A panel without a hero has no normal attack to select.
    const BattleHeroSkill* before = selectedButton();
    wnd.HeroInfoObj->Hero = nullptr;
    wnd.GuideClickNormalATK();
    EXPECT_EQ(selectedButton(), before);
    wnd.HeroInfoObj->Hero = shown;

    // From another skill's selection to the normal attack.
    ASSERT_NE(shown->NormalATK(), nullptr);
    // Moves the selection to the first skill outside the normal attack's group. Without this the
    // final check could pass merely because the normal attack was selected all along.
    for (const auto& button : wnd.HeroInfoObj->Skills)
        if (button && button->Data && button->Data->GroupId() != shown->NormalATK()->GroupId()) {
            wnd.HeroInfoObj->SelectSkill(button.get());
            break;
        }
    ASSERT_NE(selectedButton(), nullptr);
    ASSERT_NE(selectedButton()->Data->GroupId(), shown->NormalATK()->GroupId());
    wnd.GuideClickNormalATK();
    const BattleHeroSkill* selected = selectedButton();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->Data->GroupId(), shown->NormalATK()->GroupId());

    // Registration needs the overlay.
    wnd.CheckGuide();
    GuideWnd::Instance = &m_Scene.createObject("Guide").addComponent<GuideWnd>();
    wnd.CheckGuide();
    EXPECT_EQ(GuideWnd::Instance->BattleWnd.get(), &wnd);
}

}  // namespace
}  // namespace BattleWndTesting

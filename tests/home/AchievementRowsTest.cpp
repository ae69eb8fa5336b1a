// The achievement row: rewards added up by item id (money as item 111), progress figures with
// accumulation chains and the best hero's level above the target, the marks and claim button by
// the record; the personal-story row: percentage, open or locked picture and claim button by the
// best favorability, the first reward only.
#include "home/AchievementRows.h"

#include <gtest/gtest.h>

#include "engine/Rendering/Material.h"
#include "tests/engine/LiveTree.h"
#include "tests/home/AchievementFixture.h"

namespace Velmo::Testing {
namespace {

// Fills the two kinds of quest cell from rows and records and reads back their texts, pictures and
// buttons. Achievement and Story each regroup the quests, build their cell on first use and refill
// that same cell afterwards, the way a recycled list cell is used. References returned within one
// test therefore name one object, and its widgets show whatever was filled in last. A test sets up
// rows, heroes and records first and then calls the helper again to see their effect.
class AchievementRowsTest : public AchievementFixture {
protected:
    AchievementRowsTest() {
        Item(111);
        Item(121);
        Item(5001);
        Book(12, "Aria");
    }
    QuestAchievementObj& Achievement(uint32_t id) {
        // Tests set fields on a row after Quest has filed it, so the groups are rebuilt before the
        // cell reads them.
        Regroup();
        if (!m_Row) {
            Engine::SceneObject& o = m_Scene.createObject("Row");
            BuildQuestAchievementObj(o);
            m_Row = o.getComponent<QuestAchievementObj>();
        }
        // An id without a row makes Find give null, which the last test uses on purpose. The table
        // itself must exist, so at least one quest has to be added before this call.
        m_Row->SetData([this](QuestAchievementObj*) { ++m_Clicks; }, GData::Settings().Quest->Find(id));
        return *m_Row;
    }
    HeroPersonalStoryObj& Story(uint32_t id) {
        Regroup();
        if (!m_Story) {
            Engine::SceneObject& o = m_Scene.createObject("Story");
            BuildHeroPersonalStoryObj(o);
            m_Story = o.getComponent<HeroPersonalStoryObj>();
        }
        m_Story->SetData([this](HeroPersonalStoryObj*) { ++m_Clicks; }, GData::Settings().Quest->Find(id));
        return *m_Story;
    }
    // A material on the image stands for grey. An empty reference also gives false, so a false
    // result alone does not show that the picture exists.
    static bool Grey(const Engine::Ref<Engine::Image>& pic) { return pic && pic->material != nullptr; }
    // A missing object counts as hidden, just like an inactive one.
    static bool Shown(const Engine::Ref<Engine::SceneObject>& o) { return o && o->activeSelf(); }

    Engine::Ref<QuestAchievementObj> m_Row;
    Engine::Ref<HeroPersonalStoryObj> m_Story;
    // Both kinds of cell count into this one number, so a test that uses both has to compare
    // differences.
    int m_Clicks = 0;
};

TEST_F(AchievementRowsTest, RewardsAddUpByItemIdWithMoneyAsItem111AndSkipMissingRows) {
    auto& row = Quest(1, QuestType::PlayerLevel, 30);
    // Entries are split by "/" and id from amount by "#". Item 111 comes to 100 from this list
    // plus 500 money, which is 600. The 7 points become item 121 and follow the listed items,
    // which gives the order 111, 5001, 121.
    row.QuestGetItemInfo = std::string("111#100/9999#5/5001#2");
    row.GetMoney = 500;
    row.GetPoint = 7;
    QuestAchievementObj& obj = Achievement(1);
    ASSERT_EQ(obj.GetItemObjs.size(), 3u) << "the unknown item 9999 leaves no icon and no gap";
    std::vector<std::pair<uint32_t, std::string>> shown;
    for (const auto& icon : obj.GetItemObjs) shown.emplace_back(icon->ItemXml->Id, icon->Amount->text());
    EXPECT_EQ(shown, (std::vector<std::pair<uint32_t, std::string>>{{111, "600"}, {5001, "2"}, {121, "7"}}));

    Achievement(1);
    EXPECT_EQ(obj.GetItemObjs.size(), 3u) << "a refill replaces the icons";
    // The list is right straight after the refill, but the child count is taken a frame later,
    // when the replaced icons have left the scene.
    m_Clock.frames(1);
    EXPECT_EQ(ObjectAt(obj, "GetItems").childCount(), 3u);
}

TEST_F(AchievementRowsTest, ProgressFiguresAndTheClaimButtonFollowTheAccountAndTheRecord) {
    Quest(1, QuestType::PlayerLevel, 30);
    Quest(2, QuestType::PlayerLevel, 10);
    Quest(3, QuestType::DayQuestFinishAmount, 4);
    auto& link = Quest(4, QuestType::HeroLinkLevel, 5);
    // For this quest type the target is a hero book id, so 12 leads to the name Aria in the
    // condition.
    link.FinishTarget = 12;

    QuestAchievementObj& level = Achievement(1);
    EXPECT_EQ(level.FinishSchedule->text(), "12/30");
    // The account starts at level 12, and 12 of 30 fills 0.4 of the bar.
    EXPECT_FLOAT_EQ(level.FinishBar->fillAmount(), 0.4f);
    EXPECT_FALSE(Shown(level.FinishIcon));
    EXPECT_TRUE(Grey(level.GetBtnPic));
    EXPECT_FALSE(level.GetButton->interactable());

    // Level 35 is past the target of 30, and the figure is held at the target: "30/30", not
    // "35/30".
    Level(35);
    Achievement(1);
    EXPECT_EQ(level.FinishSchedule->text(), "30/30");
    EXPECT_TRUE(Shown(level.FinishIcon));
    EXPECT_FALSE(Grey(level.GetBtnPic));
    EXPECT_TRUE(level.GetButton->interactable());

    // With no record a counted quest stands at 0. Its condition text is empty although Quest gave
    // the row one.
    QuestAchievementObj& cycle = Achievement(3);
    EXPECT_EQ(cycle.FinishSchedule->text(), "0/4");
    EXPECT_EQ(cycle.QuestCondition->text(), "");
    EXPECT_FALSE(cycle.GetButton->interactable());

    QuestAchievementObj& hero = Achievement(4);
    EXPECT_FALSE(hero.GetButton->interactable());
    EXPECT_EQ(hero.QuestCondition->text(), "CondAria");
    // Favorability 5 just reaches the target of 5, so the comparison includes the target itself.
    OwnHero(12, 5);
    Achievement(4);
    EXPECT_TRUE(hero.GetButton->interactable()) << "no record: the favorability alone lights it";

    // A record decides over the account: claimed, or in progress although the level passes.
    Record(2, Status::FINISH);
    QuestAchievementObj& claimed = Achievement(2);
    EXPECT_TRUE(Shown(claimed.FinishIcon));
    EXPECT_TRUE(Shown(claimed.IsGetIcon));
    EXPECT_TRUE(Shown(claimed.GrayBackground));
    EXPECT_FALSE(claimed.GetBtnPic->sceneObject().activeSelf());
    EXPECT_EQ(claimed.FinishSchedule->text(), "10/10");
    // RECEIVE is the state in progress. The account is still at level 35 and the target is 10, yet
    // the record's state keeps the button off.
    Record(2, Status::RECEIVE);
    Achievement(2);
    EXPECT_FALSE(Shown(claimed.FinishIcon));
    EXPECT_FALSE(claimed.GetButton->interactable());
}

TEST_F(AchievementRowsTest, AChainCountsTheEarlierTargetsAndTheBestLevelMayPassTheTarget) {
    for (auto [id, num] : {std::pair{11u, 10}, {12u, 20}, {13u, 30}}) {
        auto& row = Quest(id, QuestType::DrawCradTimes, num);
        row.QuestGroupId = 7;
        row.IsAccumulationQuest = GameCore::Solution::YES;
    }
    // The middle row of the chain has a count of 5. The earlier target of 10 is added to both
    // sides, so 10 + 5 stands against 10 + 20: "15/30". Row 13 has no record and shows the earlier
    // 10 + 20 against 10 + 20 + 30: "30/60".
    Record(12, Status::RECEIVE, 5);
    EXPECT_EQ(Achievement(12).FinishSchedule->text(), "15/30");
    EXPECT_EQ(Achievement(13).FinishSchedule->text(), "30/60");

    auto& best = Quest(20, QuestType::HeroAppointLevel, 40);
    best.FinishTarget = 12;
    // Built by hand because OwnHero sets the favorability and not the level. Id 1201 is the hero
    // that Book made for book 12.
    auto hero = std::make_shared<GameCore::HeroSystem::Protocols::Structure::HeroData>(Guid::NewGuid(), Guid(), 1201);
    hero->Level = 45;
    GData::Get<HeroManager>().UpdateHero(hero);
    QuestAchievementObj& obj = Achievement(20);
    // Unlike the player level, this figure is not held at the target, while the bar still stops at
    // 1.0.
    EXPECT_EQ(obj.FinishSchedule->text(), "45/40");
    EXPECT_FLOAT_EQ(obj.FinishBar->fillAmount(), 1.0f);
}

TEST_F(AchievementRowsTest, APersonalStoryShowsTheBestFavorabilityAgainstItsLevel) {
    auto& row = Quest(30, QuestType::HeroLinkLevel, 5, QuestPlace::Adventurer);
    row.FinishTarget = 12;
    row.QuestGetItemInfo = std::string("5001#3");
    row.GetMoney = 100;
    // The title's text, filled with the row's target of 5, reads "Lv5".
    Text(3508, "Lv{0}");

    // Favorability 3 against a target of 5 gives 60%.
    OwnHero(12, 3);
    HeroPersonalStoryObj& locked = Story(30);
    EXPECT_EQ(locked.FinishSchedule->text(), "60%");
    EXPECT_FLOAT_EQ(locked.FinishBar->fillAmount(), 0.6f);
    EXPECT_EQ(locked.LinkTitle->text(), "Lv5");
    EXPECT_TRUE(Shown(locked.ClosePic));
    EXPECT_FALSE(Shown(locked.OpenPic));
    EXPECT_TRUE(Grey(locked.GetBtnPic));
    EXPECT_FALSE(locked.GetButton->interactable());
    EXPECT_FALSE(locked.ButtonText->enabled());
    // Called directly, so the button's own interactable state plays no part: the cell itself has
    // to refuse the click.
    locked.ClickObj();
    EXPECT_EQ(m_Clicks, 0);
    EXPECT_EQ(locked.GetItem->m_ItemSetting->Id, 5001u) << "only the first reward shows";

    // This adds a second hero of book 12. The better one counts, and 7 against 5 is held at 100%.
    OwnHero(12, 7);
    HeroPersonalStoryObj& open = Story(30);
    EXPECT_EQ(open.FinishSchedule->text(), "100%");
    EXPECT_TRUE(Shown(open.FinishIcon));
    EXPECT_TRUE(Shown(open.OpenPic));
    EXPECT_FALSE(Grey(open.GetBtnPic));
    EXPECT_TRUE(open.GetButton->interactable());
    open.ClickObj();
    EXPECT_EQ(m_Clicks, 1);

    Record(30, Status::FINISH);
    HeroPersonalStoryObj& claimed = Story(30);
    EXPECT_TRUE(Shown(claimed.IsGetIcon));
    EXPECT_FALSE(claimed.GetBtnPic->sceneObject().activeSelf());
    // The favorability would still pass, but the claimed record makes the cell refuse, so the
    // count stays at 1.
    claimed.ClickObj();
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(AchievementRowsTest, ACellGivenNoRowForgetsItsQuestAndKeepsTheRest) {
    Quest(1, QuestType::PlayerLevel, 30);
    auto& story = Quest(30, QuestType::HeroLinkLevel, 5, QuestPlace::Adventurer);
    story.FinishTarget = 12;
    OwnHero(12, 7);
    constexpr uint32_t NoRow = 999;

    QuestAchievementObj& row = Achievement(1);
    ASSERT_TRUE(row.QuestXml());
    // Copied, because the refill below works on the same cell and the old text is needed for
    // comparison.
    const std::string figure = row.FinishSchedule->text();
    Achievement(NoRow);
    EXPECT_EQ(row.QuestXml(), nullptr) << "a claim from the recycled cell would name the old quest";
    EXPECT_EQ(row.FinishSchedule->text(), figure);

    HeroPersonalStoryObj& storyRow = Story(30);
    ASSERT_TRUE(storyRow.QuestXml());
    ASSERT_TRUE(storyRow.GetButton->interactable());
    // With no row the cell drops its quest and leaves the widgets untouched, so the button stays
    // lit. Code that handles a click has to check QuestXml for null.
    Story(NoRow);
    EXPECT_EQ(storyRow.QuestXml(), nullptr);
    EXPECT_TRUE(storyRow.GetButton->interactable());
}

}  // namespace
}  // namespace Velmo::Testing

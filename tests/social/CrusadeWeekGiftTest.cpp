// The guild raid week reward claim, through the guild store: the earliest unclaimed week asked for,
// one claim at a time, the reward window with what the claim gave, the treasure kept while an
// earlier week is unclaimed, and a refusal or a time-out leaving the page as it was.
#include "social/CrusadeWeekGift.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "social/WeekRewardWnd.h"
#include "tests/social/CrusadeRankFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::Guilds::Protocols::C2M_GetGuildCrusadeWeekGift;
using GameCore::Guilds::Protocols::M2C_GetGuildCrusadeWeekGift;
using GameCore::QuestSystem::Protocols::Structure::GetItem;

// Finds the week to claim by walking up from week 1 and stopping before the current week, and
// checks this first without any scene. The fixture further down then runs the same choice through
// a tap on the treasure. A tap sends the claim, Deliver plays the server's answer, the store takes
// over the updated record, and the next tap asks for the week after it. The order matters: InWeek
// has to set up the guild before the first tap, and a reply counts only after the page has asked
// for something.
TEST(CrusadeWeekGiftWeeksTest, TheFirstEarlierWeekWithoutAClaimedRecordOfTheGroup) {
    using Data = GameCore::Guilds::Protocols::Structure::GuildCharacterData;
    using Record = GameCore::Guilds::Protocols::Structure::GuildCrusadePersonalRecord;
    constexpr uint32_t Group = 3;
    struct Case {
        std::vector<std::tuple<uint32_t, int32_t, int32_t>> records;  // group, week, flag
        int32_t nowWeek;
        std::optional<int32_t> week;
    };
    // In week 4 with weeks 1 and 2 claimed the answer is 3. With week 3 claimed too there is none,
    // because the current week is not offered before it is over. In week 1 there is no earlier
    // week at all.
    const Case cases[] = {
        {{{Group, 1, 1}}, 4, 2},
        {{{Group, 1, 1}, {Group, 2, 1}}, 4, 3},
        {{{Group, 1, 1}, {Group, 2, 1}, {Group, 3, 1}}, 4, std::nullopt},
        {{}, 4, 1},                              // no record of the week counts as unclaimed
        {{{Group, 1, 0}, {Group, 1, 1}}, 3, 1},  // the week's first record decides
        {{{Group + 1, 1, 1}}, 2, 1},             // another group's claim
        {{}, 1, std::nullopt},
    };
    // The records are pushed in the order of the table, which matters for the case with two
    // records of week 1: flag 0 comes first, so the later flag 1 is ignored.
    for (const auto& c : cases) {
        Data self;
        for (const auto& [group, week, flag] : c.records) {
            auto record = std::make_shared<Record>();
            record->CrusadeGroup = group;
            record->Week = week;
            record->GetFlag = flag;
            self.GuildCrusadeRecords.push_back(record);
        }
        EXPECT_EQ(CrusadeWeekGift::FirstUnclaimedWeek(&self, Group, c.nowWeek), c.week) << c.nowWeek;
    }
    // Missing character data counts as having no records, so the search stops at week 1.
    EXPECT_EQ(CrusadeWeekGift::FirstUnclaimedWeek(nullptr, Group, 3), 1);
}

// Places the claim component on the treasure object that it hides, below the page that also takes
// the reward window. Tests set the state with InWeek, tap with ClickTreasure, and read the outcome
// from AskedWeeks and RewardWnd.
class CrusadeWeekGiftTest : public CrusadeRankTest {
protected:
    CrusadeWeekGiftTest() {
        Engine::SceneObject& page = m_Scene.createObject("Page", m_Host.Canvas);
        Engine::SceneObject& treasure = m_Scene.createObject("Treasure", &page);
        m_Gift = &treasure.addComponent<CrusadeWeekGift>();
        m_Gift->Treasure = &treasure;
        m_Gift->RewardParent = &page;
        m_Page = &page;
    }

    // The player in a guild at `week` of the group, having claimed these weeks.
    void InWeek(int32_t week, std::vector<int32_t> claimed) {
        auto me = Member(Me, "Me");
        // The last argument is the claim flag. The 100 damage has no part in choosing the week.
        for (int32_t w : claimed) Record(*me, Group, w, 100, 1);
        auto guild = Join({}, me);
        // The group's progress record is where the current week comes from; without one, a tap
        // asks for nothing.
        auto progress = std::make_shared<GameCore::Guilds::Protocols::Structure::GuildCrusadeData>();
        progress->GuildId = GuildId;
        progress->CrusadeGroup = Group;
        progress->Week = week;
        guild->GuildCrusadeDatas.push_back(progress);
        // Called last, when the guild already holds the claims and the progress.
        m_Gift->SetData(Period(Group, -1, 6));
    }
    // The success reply for `week`, giving these items.
    static M2C_GetGuildCrusadeWeekGift Gave(int32_t week, std::vector<std::pair<uint32_t, uint32_t>> items) {
        M2C_GetGuildCrusadeWeekGift reply;
        reply.Error = M2C_GetGuildCrusadeWeekGift::ErrorType::Success;
        // The returned record with GetFlag 1 is what marks the week as claimed in the store.
        // Without it the next tap would ask for the same week again.
        reply.UpdateRecord = std::make_shared<PersonalRecord>();
        reply.UpdateRecord->AccountId = Me;
        reply.UpdateRecord->GuildId = GuildId;
        reply.UpdateRecord->CrusadeGroup = Group;
        reply.UpdateRecord->Week = week;
        reply.UpdateRecord->GetFlag = 1;
        for (const auto& [id, amount] : items) {
            auto item = std::make_shared<GetItem>();
            item->ItemId = id;
            item->Amount = amount;
            reply.GetItems.push_back(item);
        }
        return reply;
    }
    // Lists the weeks in the order they were sent, so a test can check the sequence and the number
    // of claims together.
    std::vector<int32_t> AskedWeeks() const {
        std::vector<int32_t> weeks;
        for (const auto& sent : m_Host.SentOf<C2M_GetGuildCrusadeWeekGift>()) weeks.push_back(sent->Week);
        return weeks;
    }
    // Gives null when no reward window is under the page.
    GuildCrusadegetRewardWnd* RewardWnd() const {
        return m_Page->getComponentInChildren<GuildCrusadegetRewardWnd>(true);
    }

    Engine::SceneObject* m_Page = nullptr;
    Engine::Ref<CrusadeWeekGift> m_Gift;
};

TEST_F(CrusadeWeekGiftTest, AGuildInWeekFourWhosePlayerClaimedWeekOneClaimsWeekTwoThenThree) {
    InWeek(4, {1});
    m_Gift->ClickTreasure();
    ASSERT_EQ(AskedWeeks(), (std::vector<int32_t>{2}));
    const auto sent = m_Host.SentOf<C2M_GetGuildCrusadeWeekGift>()[0];
    EXPECT_EQ(sent->CrusadeGroup, Group);
    EXPECT_EQ(sent->GuildId, GuildId);
    // Set from the tap until an answer or a time-out. While it is set, further taps send nothing.
    EXPECT_TRUE(m_Gift->IsClickTreasure());
    m_Gift->ClickTreasure();
    EXPECT_EQ(AskedWeeks().size(), 1u) << "a second tap while the claim is in flight";

    // Only the first pair makes a reward line. The others fail one check each: item id 0, amount
    // 0, and id 999, which has no item row.
    Deliver(Gave(2, {{RewardItem, 3}, {0, 5}, {RewardItem, 0}, {999, 1}}));
    EXPECT_FALSE(m_Gift->IsClickTreasure());
    GuildCrusadegetRewardWnd* wnd = RewardWnd();
    ASSERT_TRUE(wnd);
    EXPECT_EQ(wnd->Week->text(), "Week 2 reward");
    ASSERT_EQ(wnd->GetItems.size(), 1u) << "no item, no amount, no item row: left out";
    EXPECT_EQ(wnd->GetItems[0]->ItemXml->Id, RewardItem);
    EXPECT_EQ(wnd->GetItems[0]->Amount->text(), "3");
    BackKey();
    EXPECT_FALSE(RewardWnd());
    // Weeks 1 and 2 are now claimed and the guild is in week 4, so week 3 keeps the treasure on
    // the page.
    EXPECT_TRUE(m_Gift->Treasure->activeSelf()) << "week 3 is still unclaimed";

    m_Gift->ClickTreasure();
    EXPECT_EQ(AskedWeeks(), (std::vector<int32_t>{2, 3}));
    Deliver(Gave(3, {{RewardItem, 1}}));
    ASSERT_TRUE(RewardWnd());
    RewardWnd()->CloseWnd();
    // The window is closed by a direct call here, so one frame is run before the treasure is
    // checked.
    m_Clock.frames(1);
    EXPECT_FALSE(m_Gift->Treasure->activeSelf());
    m_Gift->ClickTreasure();
    EXPECT_EQ(AskedWeeks().size(), 2u) << "every earlier week claimed: nothing to ask for";
}

TEST_F(CrusadeWeekGiftTest, ARefusalShowsTheStoresTextAndLetsThePlayerTapAgain) {
    InWeek(3, {});
    m_Gift->ClickTreasure();
    M2C_GetGuildCrusadeWeekGift refused;
    refused.Error = M2C_GetGuildCrusadeWeekGift::ErrorType::CrusadeFinishJoinGuild;
    // The refusal carries no updated record, so week 1 stays unclaimed and the second tap asks for
    // it again.
    Deliver(refused);
    EXPECT_EQ(AlertText(), "joined after the start");
    EXPECT_FALSE(RewardWnd());
    EXPECT_FALSE(m_Gift->IsClickTreasure());
    m_Gift->ClickTreasure();
    EXPECT_EQ(AskedWeeks(), (std::vector<int32_t>{1, 1}));
}

TEST_F(CrusadeWeekGiftTest, ATimeOutOnlyLiftsTheMaskAndALateAnswerStillShowsWhatItGave) {
    InWeek(2, {});
    m_Gift->ClickTreasure();
    // The mask may have been lifted before this point, so the test compares with the count taken
    // here and not with a fixed number.
    const int lifts = m_Host.MaskLifts;
    // Runs the time-out callback of the first message by hand instead of letting the time pass.
    m_Host.Sends[0].OnTimeout();
    EXPECT_EQ(m_Host.MaskLifts, lifts + 1);
    EXPECT_FALSE(m_Gift->IsClickTreasure());
    EXPECT_FALSE(AlertWnd::Instance);
    // The in-flight flag is already down, yet the answer must still open the window. That flag
    // alone therefore cannot decide whether a reply belongs to this page.
    Deliver(Gave(1, {{RewardItem, 2}}));
    EXPECT_TRUE(RewardWnd());
}

TEST_F(CrusadeWeekGiftTest, NothingIsAskedInWeekOneWithoutProgressOrForAnotherPagesClaim) {
    // Week 1 has no earlier week, so the tap must stay silent.
    InWeek(1, {});
    m_Gift->ClickTreasure();
    Join({});  // no progress in the group
    m_Gift->ClickTreasure();
    EXPECT_TRUE(m_Host.Sends.empty());
    // Compare the late answer above: there the page had asked before the reply came, here it has
    // not, so the same reply opens nothing.
    Deliver(Gave(1, {{RewardItem, 2}}));
    EXPECT_FALSE(RewardWnd()) << "this page asked for nothing";
}

}  // namespace
}  // namespace Velmo::Testing

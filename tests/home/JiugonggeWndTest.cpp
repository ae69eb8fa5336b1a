// The nine-grid window: when a claim leaves (after the task's animation alone, or after the
// animation of the reward the claim reaches, the last one included), a refused or empty reply
// that frees the window again, the guild task while the guild is locked, and the two roads of the
// go button: the map jump that hands the window over and takes its back-key entry off once, and
// the others that close it under the loading mask.
#include "home/JiugonggeWnd.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "gamecore/GameSettingRowIndexes.h"
#include "gamecore/JiugonggeSystem/JiugonggeQuestSetting.h"
#include "gamecore/JiugonggeSystem/Protocols/JiugonggeProtocols.h"
#include "home/JiugonggeHandle.h"
#include "home/JiugonggeManager.h"
#include "home/QuestManager.h"
#include "tests/engine/LiveTree.h"
#include "tests/stages/FatigueFixture.h"
#include "ui/Escape/EscapeEntry.h"

namespace Velmo::Testing {
namespace {

using GameCore::JiugonggeSystem::JiugonggeQuestSetting;
using GameCore::JiugonggeSystem::JiugonggeRewardSetting;
using GameCore::JiugonggeSystem::JiugonggeType;
using GameCore::JiugonggeSystem::Protocols::C2M_GetJigonggeQuestReward;
using GameCore::JiugonggeSystem::Protocols::M2C_GetJigonggeQuestReward;
using QuestRecord = GameCore::JiugonggeSystem::JiugonggeBase::QuestRecord;
using RewardRecord = GameCore::JiugonggeSystem::JiugonggeBase::RewardRecord;

// The parameter for opening the guild is set to this stage, which keeps the guild locked for every
// test of the fixture.
constexpr uint32_t Group = 1, LockedGuildStage = 90001;

// Opens the window over a table of nine tasks and three rewards in one group. Claims go out
// through the scripted network, and replies are handed straight to m_Handle. Each test fills the
// store with Records first and then calls Open, as the window builds its view from the store.
class JiugonggeWndTest : public FatigueFixture {
protected:
    JiugonggeWndTest() : m_Handle(m_Router) {
        GData::Install<JiugonggeManager>();
        GData::Install<QuestManager>();
        QuestManager::ShowPrompt = nullptr;
        SetParameters({{GameCore::ParameterDefine::Open_Guild_Stage_Id, static_cast<int32_t>(LockedGuildStage)}});
        Text(JiugonggeWnd::GuildLockedText, "Guild locked");
        ItemRow(5001, GameCore::ItemSystem::ItemFeature::NormalItem, 0);
        // The group indexes are shared by the whole process, so they are emptied here and again in
        // the destructor; rows left behind would show up in the group of the next test.
        auto& indexes = GameCore::GameSettingContext::IndexesInUse();
        indexes.Clear();
        // Nine tasks, out of id order in the table: the window sorts them.
        const JiugonggeType types[] = {JiugonggeType::CLICK_DAYOFWEEK_BTN, JiugonggeType::DRAW_CARD,
                                       JiugonggeType::ENTER_GUILD};
        for (uint32_t id : {9u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
            auto row = std::make_shared<JiugonggeQuestSetting>();
            row->Id = id;
            row->GroupId = Group;
            // The remainder picks the type: 1, 4 and 7 draw a card, 2, 5 and 8 enter the guild, 3,
            // 6 and 9 click the day of week button. The jump tests depend on this for tasks 1, 2
            // and 9.
            row->QuestType = types[id % 3];
            row->QuestPic = "quest" + std::to_string(id);
            row->GetItem = 5001;
            AddRow(GData::Settings().JiugonggeQuest, row);
            // The same row object goes into the table and into the group index, so both lookups
            // agree.
            indexes.JiugonggeQuestGroups[Group].push_back(row);
        }
        // The rewards get ids 103, 106 and 109. Keeping the id apart from the finish amount shows
        // up any code that mixes the two.
        for (int32_t finish : {3, 6, 9}) {
            auto row = std::make_shared<JiugonggeRewardSetting>();
            row->Id = RewardId(finish);
            row->GroupId = Group;
            row->FinishAmount = finish;
            row->GetItem = 5001;
            row->ItemAmount = 1;
            AddRow(GData::Settings().JiugonggeReward, row);
            indexes.JiugonggeRewardGroups[Group].push_back(row);
        }
    }
    ~JiugonggeWndTest() override {
        // The reference turns null once the window is destroyed, so a test that closed it itself
        // skips this.
        if (m_Wnd) Engine::destroy(&m_Wnd->sceneObject());
        // A step of no length lets the destroyed window go before the indexes are cleared.
        m_Scene.step(0.0f);
        GameCore::GameSettingContext::IndexesInUse().Clear();
    }

    static EscapeManager& Stack() { return *GData::gameMainObject->Escape; }
    static uint32_t RewardId(int32_t finish) { return 100 + static_cast<uint32_t>(finish); }
    static JiugonggeManager& Store() { return GData::Get<JiugonggeManager>(); }
    // Records of the tasks done: those claimed and those waiting; and the rewards granted.
    static void Records(const std::set<uint32_t>& claimed, const std::set<uint32_t>& waiting,
                        const std::set<int32_t>& granted = {}) {
        // The store merges loads: each case starts from an empty one.
        GData::Install<JiugonggeManager>();
        std::vector<std::shared_ptr<QuestRecord>> quests;
        // The number is the claim flag: tasks in claimed get 1, tasks in waiting get 0, which
        // means done with the reward still to take. A task in neither set gets no record and is
        // not done.
        for (const auto& [ids, taken] : {std::pair{claimed, 1}, std::pair{waiting, 0}})
            for (uint32_t id : ids) {
                auto record = std::make_shared<QuestRecord>();
                record->JiugonggeQuestId = id;
                record->_IsGetReward = taken;
                quests.push_back(record);
            }
        std::vector<std::shared_ptr<RewardRecord>> rewards;
        for (int32_t finish : granted) {
            auto record = std::make_shared<RewardRecord>();
            record->JiugonggeRewardId = RewardId(finish);
            rewards.push_back(record);
        }
        Store().LoadJiugongge(quests, rewards);
    }
    void Open() {
        // The callbacks only record what the window asks for: closings and updates are counted,
        // jumps are kept by task id with 0 for a null row, and the window handed over is kept as a
        // pointer.
        Engine::Routine create = JiugonggeWnd::Create(
            *GData::MainCanvas, [this] { ++m_Closed; }, [this] { ++m_Updated; },
            [this](const JiugonggeQuestSetting* row) { m_Jumps.push_back(row ? row->Id : 0); },
            [this](JiugonggeWnd* wnd) { m_HandedOver = wnd; });
        (void)m_Network->startRoutine(std::move(create));
        // Create is a routine, so the window is under the canvas only after it has had frames to
        // run.
        m_Clock.frames(2);
        m_Wnd = GData::MainCanvas->getComponentInChildren<JiugonggeWnd>();
        ASSERT_TRUE(m_Wnd);
    }
    JiugonggeQuestObj& Quest(uint32_t id) const {
        return *ObjectAt(*m_Wnd, "Panel/QuestPart/Quest" + std::to_string(id)).getComponent<JiugonggeQuestObj>();
    }
    // Takes the finish amount and not the id: Reward(3) looks up the object named Reward103.
    JiugonggeRewardObj& Reward(int32_t finish) const {
        return *ObjectAt(*m_Wnd, "Panel/RewardPart/Reward" + std::to_string(RewardId(finish)))
                    .getComponent<JiugonggeRewardObj>();
    }
    size_t Claims() const { return Sent<C2M_GetJigonggeQuestReward>().size(); }
    bool Blocked() const { return m_Wnd->NoneBg->activeSelf(); }
    // Claims task `id` and steps until the request leaves; the seconds that took.
    float ClaimAndWait(uint32_t id) {
        // Sent requests pile up through a test, so a new claim is seen as a rise over this count
        // and not as a count of one.
        const size_t before = Claims();
        Quest(id).ClickGetReward();
        float waited = 0.0f;
        // The limit ends the loop when no claim leaves. The result is then about 3 seconds, far
        // outside the times the tests accept.
        while (Claims() == before && waited < 3.0f) {
            m_Clock.frames(1);
            waited += 0.1f;
        }
        return waited;
    }
    void Reply(M2C_GetJigonggeQuestReward::ResultType result, std::vector<uint32_t> items) {
        M2C_GetJigonggeQuestReward reply;
        reply.Result = result;
        auto record = std::make_shared<QuestRecord>();
        // Answers the latest claim sent, so at least one must have left before this is called;
        // back() on an empty list is undefined.
        record->JiugonggeQuestId = Sent<C2M_GetJigonggeQuestReward>().back()->JigonggeQuestId;
        // The record is marked claimed whatever the result is. A refused reply therefore shows
        // that the store ignores it, since the stamp would appear otherwise.
        record->SetGetReward();
        reply.UpdateJiugonggeQuest = record;
        for (uint32_t item : items) {
            auto got = std::make_shared<GameCore::QuestSystem::Protocols::Structure::GetItem>();
            got->ItemId = item;
            got->Amount = 1;
            reply.GetItems.push_back(got);
        }
        Deliver(m_Handle, reply);
        m_Clock.frames(1);
    }

    // Declared before m_Handle, which is constructed with it.
    Network::Protocols::ProtocolRouter<> m_Router;
    JiugonggeHandle m_Handle;
    Engine::Ref<JiugonggeWnd> m_Wnd;
    int m_Closed = 0, m_Updated = 0;
    std::vector<uint32_t> m_Jumps;
    // A plain pointer, unlike m_Wnd: it does not turn null when the window goes, so it may be used
    // only until the window is closed.
    JiugonggeWnd* m_HandedOver = nullptr;
};

TEST_F(JiugonggeWndTest, EachTaskShowsItsPictureAndClaimedBackgroundAndEachRewardItsItemIcon) {
    Records({}, {});
    Open();
    // Task 9 is the first row in the table and task 1 the second, so a window that paired pictures
    // with places by table order would fail here.
    for (uint32_t id : {1u, 9u}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Quest(id).QuestPic->spriteName(), "quest" + std::to_string(id));
        EXPECT_EQ(Quest(id).IsGetBackground->spriteName(), "quest" + std::to_string(id) + "b");
    }
    EXPECT_EQ(Reward(3).ItemPic->spriteName(), "i5001");
}

TEST_F(JiugonggeWndTest, AClaimLeavesAfterTheTaskAloneOrAfterTheRewardItReachesToo) {
    // A reward plays when the claim brings the count to its number and it was not granted before.
    // In the third case the sixth claim meets both 3 and 6 with nothing granted, and only the
    // reward for 3 plays.
    const struct {
        const char* name;
        std::set<uint32_t> claimed;
        std::set<int32_t> granted;
        uint32_t claim;
        int32_t animatedReward;  // 0: none
        bool lastStamp;
    } cases[] = {
        {"the third claim reaches the reward for 3", {1, 2}, {}, 3, 3, false},
        {"a fourth claim reaches nothing", {1, 2, 3}, {3}, 4, 0, false},
        {"the reward for 3 never granted is reached again after five", {1, 2, 3, 4, 5}, {}, 6, 3, false},
        {"the ninth claim plays the last reward", {1, 2, 3, 4, 5, 6, 7, 8}, {3, 6}, 9, 9, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Records(c.claimed, {c.claim}, c.granted);
        Open();
        // Only claimed tasks are counted; the one waiting to be claimed is not in the number yet.
        EXPECT_EQ(LabelAt(*m_Wnd, "Panel/FinishQuestAmount"), std::to_string(c.claimed.size()));
        const float waited = ClaimAndWait(c.claim);
        // Each animation takes about 0.7 seconds and they run one after the other, so a claim that
        // reaches a reward leaves at 1.4. The margin covers the 0.1 second frames in which the
        // wait is measured.
        EXPECT_NEAR(waited, c.animatedReward ? 1.4f : 0.7f, 0.15f);
        ASSERT_EQ(Claims() > 0 ? Sent<C2M_GetJigonggeQuestReward>().back()->JigonggeQuestId : 0u, c.claim);
        // The request has left but its reply has not come, so the window must still be blocked.
        EXPECT_TRUE(Blocked());
        if (c.animatedReward == 3) {
            EXPECT_TRUE(Reward(3).NewParticle);
            EXPECT_TRUE(Reward(3).IsGetPic->sceneObject().activeSelf());
        }
        EXPECT_FALSE(Reward(6).NewParticle);
        EXPECT_EQ(m_Wnd->GetPic->sceneObject().activeSelf(), c.lastStamp);
        // A second claim while this one runs is ignored.
        const size_t claims = Claims();
        // Calls the window directly, past the blocking cover, so it is the window's own guard that
        // is tested.
        m_Wnd->ClickQuestObjGetReward(&Quest(c.claim));
        // Longer than both animations together, so a second claim that had been started would have
        // been sent by now.
        m_Clock.advance(2.0f);
        EXPECT_EQ(Claims(), claims);
        Reply(M2C_GetJigonggeQuestReward::ResultType::Success, {5001});
        Engine::destroy(&m_Wnd->sceneObject());
        m_Clock.frames(2);
    }
}

TEST_F(JiugonggeWndTest, ARefusedOrEmptyReplyFreesTheWindowAndTheStampsFollowTheStore) {
    const struct {
        const char* name;
        M2C_GetJigonggeQuestReward::ResultType result;
        bool claimed;
    } cases[] = {{"refused", M2C_GetJigonggeQuestReward::ResultType::AlreadyGet, false},
                 {"granted without items", M2C_GetJigonggeQuestReward::ResultType::Success, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With nothing claimed, one claim brings the count to 1, short of the first reward at 3,
        // so only the task's own animation runs.
        Records({}, {4, 5});
        Open();
        // The counter belongs to the fixture and would carry over the update of the case before.
        m_Updated = 0;
        ClaimAndWait(4);
        ASSERT_TRUE(Blocked());
        Reply(c.result, {});
        EXPECT_FALSE(Blocked());
        EXPECT_FALSE(m_Wnd->IsSendProtocol);
        EXPECT_FALSE(MaskUp());
        EXPECT_EQ(Quest(4).IsGetPic->sceneObject().activeSelf(), c.claimed);
        EXPECT_EQ(m_Updated, c.claimed ? 1 : 0);
        // The window claims again.
        EXPECT_GT(ClaimAndWait(5), 0.0f);
        EXPECT_EQ(Sent<C2M_GetJigonggeQuestReward>().back()->JigonggeQuestId, 5u);
        // The refusal leaves its alert open, and it must not stand over the window of the next
        // case.
        AlertWnd::Delete();
        Engine::destroy(&m_Wnd->sceneObject());
        m_Clock.frames(2);
    }
}

TEST_F(JiugonggeWndTest, TheTimeOutFreesTheWindow) {
    Records({}, {4});
    Open();
    ClaimAndWait(4);
    m_Clock.advance(Kit::ReplyTimeoutSecs + 0.5f);
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(m_Wnd->IsSendProtocol);
    // No reply means no record in the store, so the stamp drawn by the animation has to go again.
    EXPECT_FALSE(Quest(4).IsGetPic->sceneObject().activeSelf());
}

TEST_F(JiugonggeWndTest, TheGuildTaskWhileTheGuildIsLockedShowsItsTextAndStays) {
    Records({}, {});
    Open();
    // Guards the setup: if the types were dealt out differently, task 2 would no longer test the
    // guild lock.
    ASSERT_EQ(GData::Settings().JiugonggeQuest->Find(2)->QuestType, JiugonggeType::ENTER_GUILD);
    Quest(2).JumpWnd();
    m_Clock.frames(2);
    EXPECT_EQ(AlertBody(), "Guild locked");
    EXPECT_TRUE(m_Wnd);
    EXPECT_TRUE(m_Jumps.empty());
    EXPECT_FALSE(MaskUp());
}

TEST_F(JiugonggeWndTest, TheMapJumpHandsTheWindowOverAndTakesItsBackKeyEntryOffOnce) {
    const size_t before = Stack().ActionStack.size();
    EscapeEntry home;
    home.Push([] {});
    Records({}, {});
    Open();
    ASSERT_EQ(Stack().ActionStack.size(), before + 2);
    Quest(9).JumpWnd();  // a map task
    EXPECT_EQ(m_HandedOver, m_Wnd.get());
    EXPECT_EQ(m_Jumps, std::vector<uint32_t>{9});
    // The window's entry goes at the jump, not at the close, and the stack is locked so the back
    // key does nothing while the window waits to be closed.
    EXPECT_EQ(Stack().ActionStack.size(), before + 1);
    EXPECT_TRUE(Stack().Locked());
    m_Clock.frames(1);
    ASSERT_TRUE(m_Wnd);
    // The home window closes it once its cloud covers the screen: the home entry stays.
    m_HandedOver->CloseWnd();
    m_Clock.frames(1);
    EXPECT_FALSE(m_Wnd);
    // The count must not drop again. A second removal on closing would take the home entry, which
    // is now on top.
    EXPECT_EQ(Stack().ActionStack.size(), before + 1);
    EXPECT_TRUE(home.Pushed());
    EXPECT_FALSE(Stack().Locked());
    EXPECT_EQ(m_Closed, 1);
}

TEST_F(JiugonggeWndTest, AnotherJumpClosesTheWindowUnderTheLoadingMaskThenJumps) {
    Records({}, {});
    Open();
    Quest(1).JumpWnd();  // a draw task
    m_Clock.frames(5);
    // The close callback and the jump both come without a hand-over, and the mask is still up
    // after the jump.
    EXPECT_EQ(m_Jumps, std::vector<uint32_t>{1});
    EXPECT_EQ(m_Closed, 1);
    EXPECT_FALSE(m_Wnd);
    EXPECT_TRUE(MaskUp());
}

}  // namespace
}  // namespace Velmo::Testing

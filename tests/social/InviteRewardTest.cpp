// The invitation rewards and screen: which rows a tab lists in which order, a row's conditions and
// amount, the claim of one row or of the tab (with its refusals, time-out and reply), the share
// link's label, copy and share address, and the screen's opening, default hero and closing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "equipment/ItemManager.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/StringSettingBase.h"
#include "social/InviteRewardManager.h"
#include "social/InviteRewardOverlay.h"
#include "social/InviteRewardWnd.h"
#include "team/SupportManager.h"
#include "tests/app/GameDataRows.h"
#include "tests/social/SocialFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::FriendSystem::InviteRewardSetting;
using GameCore::FriendSystem::RewardCondition;
using GameCore::FriendSystem::Protocols::C2M_GetInviteReward;
using GameCore::FriendSystem::Protocols::M2C_GetInviteReward;
using GameCore::FriendSystem::Protocols::Structure::InviteeData;
using GameCore::FriendSystem::Protocols::Structure::InviteRewardData;

constexpr uint32_t MoneyItem = 9001;
constexpr uint32_t PlainItem = 9002;

// Fixture for the reward rows, the reward list, the share panel and the screen. A test first fills
// the setting tables and the stores with the static builders. It then reads rows through
// InviteRewardInfo or builds the list with RewardList, and judges the outcome by the sends, mask
// lifts, back-key lock and alert text that the base fixture records.
class InviteRewardTest : public SocialTest {
protected:
    // The base constructor has already installed the host, so only the stores and rows of this
    // feature are added here. The rows come after the Reset, and the three stores are installed
    // before it, so a new store or row belongs in the matching half.
    InviteRewardTest() {
        GData::Install<InviteRewardManager>();
        GData::Install<ItemManager>();
        GData::Install<SupportManager>();
        GData::Reset();
        auto& settings = GData::Settings();
        // Each text is the letter T and its own id, so an alert's wording tells which id was
        // looked up: "T719" can only come from text 719.
        for (uint32_t id : {712u, 713u, 719u, 720u, 722u, 723u, 709u}) Text(id, "T" + std::to_string(id));
        // The placeholder takes the row's parameter, so a row that needs 1 invitee reads "invite
        // 1".
        Text(InviteRewardObj::InvitePeopleTextId, "invite {0}");
        auto money = std::make_shared<GameCore::ItemSystem::ItemSetting>();
        money->Id = MoneyItem;
        money->Name = "Gold";
        money->ItemFeature = GameCore::ItemSystem::ItemFeature::Money;
        // The factor for the money item: a row that gives 5 of it is shown as 5 x 1000 = 5000.
        money->Parameter1 = 1000;
        AddRow(settings.Item, money);
        auto plain = std::make_shared<GameCore::ItemSystem::ItemSetting>();
        plain->Id = PlainItem;
        plain->Name = "Potion";
        AddRow(settings.Item, plain);
        auto book = std::make_shared<GameCore::HeroSystem::HeroBookSetting>();
        // This row lets the screen find its default hero when it is opened with a null book.
        // Without it there would be no setting behind the default id.
        book->Id = InviteRewardOverlay::DefaultHeroBook;
        AddRow(settings.HeroBook, book);
        auto coin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
        GData::CoinManager().UpdateCoinData(coin);
    }
    // ClaimReplies is static and points at this fixture's m_Replies. This body runs before the
    // members are destroyed, so the pointer is cleared while its target still exists and the next
    // test does not inherit a dangling one.
    ~InviteRewardTest() override { InviteRewardWnd::ClaimReplies = nullptr; }

    static void Text(uint32_t id, std::string text) {
        auto row = std::make_shared<GameCore::StringSetting>();
        row->id = id;
        row->text = std::move(text);
        AddRow(GData::Settings().String, row);
    }
    // The item and amount default to one plain item, so tests about order or conditions give just
    // the first three values. Rows keep the order of these calls, and several expectations below
    // depend on it.
    static void Row(uint32_t id, RewardCondition condition, uint32_t parameter, uint32_t item = PlainItem,
                    uint32_t amount = 1) {
        auto row = std::make_shared<InviteRewardSetting>();
        row->Id = id;
        row->Condition = condition;
        row->Parameter = parameter;
        row->ItemId = item;
        row->ItemAmount = amount;
        AddRow(GData::Settings().InviteReward, row);
    }
    static InviteRewardManager& Store() { return GData::Get<InviteRewardManager>(); }
    // Builds records that carry an id alone, since being listed in the store is what marks a
    // reward as claimed. A row with that id need not exist yet.
    static void Claimed(std::vector<uint32_t> ids) {
        std::vector<std::shared_ptr<InviteRewardData>> records;
        for (uint32_t id : ids) {
            auto record = std::make_shared<InviteRewardData>();
            record->InviteRewardId = id;
            records.push_back(record);
        }
        Store().LoadInviteReward(records);
    }
    // Invitees past the stage at these levels (plus one who has not passed).
    static void Invitees(std::vector<int32_t> levels) {
        std::vector<std::shared_ptr<InviteeData>> invitees;
        for (int32_t level : levels) {
            auto invitee = std::make_shared<InviteeData>();
            invitee->Level = level;
            invitee->HavePassStage = true;
            invitees.push_back(invitee);
        }
        // HavePassStage keeps its default here. If this invitee were counted, the number of
        // invitees would be one too high and the highest level would be 99, so the cases that
        // expect a row to be out of reach would fail.
        auto stuck = std::make_shared<InviteeData>();
        stuck->Level = 99;
        invitees.push_back(stuck);
        Store().LoadInviteeData(invitees);
    }
    // An empty inviter stands for an account that nobody invited. The level is the account's own,
    // which the InviteeLevel condition compares, not the level of an invitee.
    static void Account(std::string inviter, int32_t level) {
        auto account = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
        account->InviterId = std::move(inviter);
        account->Level = level;
        GData::Character().SetData(account);
    }
    static std::vector<uint32_t> Ids(const std::vector<InviteRewardInfo>& infos) {
        std::vector<uint32_t> ids;
        for (const auto& info : infos) ids.push_back(info.Id());
        return ids;
    }

    // Call this after the rows, invitees and claims are loaded. The reply source is in place
    // before Initialize runs, and replies raised on m_Replies then reach the window. Claims work
    // straight after it returns, but the tests step one frame before they read the visible cells.
    InviteRewardWnd& RewardList() {
        Engine::SceneObject& root = m_Scene.createObject("Rewards", m_Host.Canvas);
        BuildInviteRewardWnd(root);
        m_List = root.getComponent<InviteRewardWnd>();
        InviteRewardWnd::ClaimReplies = &m_Replies;
        m_List->Initialize();
        return *m_List;
    }
    // Takes the ids of the latest claim request, not of all of them. The result is empty both when
    // nothing was sent and when a request had no ids, so tests that must tell these apart check
    // the size of m_Host.Sends as well.
    std::vector<uint32_t> SentIds() const {
        const auto sent = m_Host.SentOf<C2M_GetInviteReward>();
        return sent.empty()
                   ? std::vector<uint32_t>{}
                   : std::vector<uint32_t>(sent.back()->InviteRewardIds.begin(), sent.back()->InviteRewardIds.end());
    }

    // Stands in for the network's reply event: a test raises a reply here by hand, whether or not
    // a request was sent before it.
    Platform::EventSource<const M2C_GetInviteReward&> m_Replies;
    Engine::Ref<InviteRewardWnd> m_List;
};

// ---- rows -----------------------------------------------------------------------------------------

TEST_F(InviteRewardTest, ATabListsClaimableThenPendingThenClaimedById) {
    // Two invitees count, so parameters 1 and 2 are reached while 3 and 5 are not.
    Invitees({5, 7});
    Row(10, RewardCondition::InvitePeopleAmount, 3);  // pending
    Row(8, RewardCondition::InvitePeopleAmount, 1);   // claimed
    Row(4, RewardCondition::InvitePeopleAmount, 2);   // claimable
    Row(2, RewardCondition::InvitePeopleAmount, 1);   // claimed
    Row(6, RewardCondition::InvitePeopleAmount, 5);   // pending
    Row(3, RewardCondition::InvitePeopleAmount, 1);   // claimable
    // Belongs to another condition and is reached too, so it would show up in the result if the
    // tab did not filter by condition.
    Row(20, RewardCondition::InviteLevel, 1);
    // Rows 8 and 2 are also reached, yet they must land in the last group: a claimed row is not
    // listed as claimable again.
    Claimed({8, 2});
    // Claimable rows 4 and 3 and pending rows 10 and 6 stay in the order they were added. Just the
    // claimed group goes by id: 8 was added, and claimed, before 2, but 2 comes first.
    EXPECT_EQ(Ids(InviteRewardInfo::ForCondition(RewardCondition::InvitePeopleAmount)),
              (std::vector<uint32_t>{4, 3, 10, 6, 2, 8}));
}

TEST_F(InviteRewardTest, EachConditionAgainstTheInviteesTheInviterAndTheLevel) {
    struct Case {
        RewardCondition condition;
        uint32_t parameter;
        std::vector<int32_t> invitees;  // levels of those past the stage
        std::string inviter;
        int32_t level;
        bool claimable;
    };
    // The cases sit on the boundaries. Two invitees meet 2 but not 3, and level 20 meets 20 while
    // 19 does not. InviteLevel looks at the highest level, so {12, 30} meets 30. InviteeLevel also
    // needs an inviter, so level 50 without one is refused. None asks for nothing.
    const Case cases[] = {
        {RewardCondition::InvitePeopleAmount, 2, {3, 4}, "", 1, true},
        {RewardCondition::InvitePeopleAmount, 3, {3, 4}, "", 1, false},
        // Without an invitee past the stage the highest level counts as 1.
        {RewardCondition::InviteLevel, 1, {}, "", 1, true},
        {RewardCondition::InviteLevel, 2, {}, "", 1, false},
        {RewardCondition::InviteLevel, 30, {12, 30}, "", 1, true},
        {RewardCondition::Invitee, 0, {}, "0123456789", 1, true},
        {RewardCondition::Invitee, 0, {}, "", 1, false},
        {RewardCondition::InviteeLevel, 20, {}, "0123456789", 20, true},
        {RewardCondition::InviteeLevel, 20, {}, "0123456789", 19, false},
        {RewardCondition::InviteeLevel, 20, {}, "", 50, false},
        {RewardCondition::None, 0, {}, "", 1, true},
    };
    for (const auto& c : cases) {
        // Every case reuses id 1, so the table is dropped first. Otherwise the rows of earlier
        // cases with the same condition would remain and the size check below would fail.
        GData::Settings().InviteReward = nullptr;
        Row(1, c.condition, c.parameter);
        // Loading replaces the earlier invitees. The case with no invitees and level 2 relies on
        // this, because levels 3 and 4 from the case before it would otherwise meet the condition.
        Invitees(c.invitees);
        Account(c.inviter, c.level);
        const auto infos = InviteRewardInfo::ForCondition(c.condition);
        ASSERT_EQ(infos.size(), 1u);
        EXPECT_EQ(infos[0].CanGetReward(), c.claimable)
            << static_cast<int>(c.condition) << " " << c.parameter << " " << c.inviter << " " << c.level;
    }
    Claimed({1});  // the None row above, once claimed
    // The rows are asked for again after the claim. The same row was claimable in the last case,
    // so a claim outweighs a condition that is still met.
    EXPECT_FALSE(InviteRewardInfo::ForCondition(RewardCondition::None)[0].CanGetReward());
}

TEST_F(InviteRewardTest, ACellShowsAMoneyItemTimesItsParameterAndAClaimedRowsWord) {
    Invitees({1});
    Row(1, RewardCondition::InvitePeopleAmount, 1, MoneyItem, 5);
    Row(2, RewardCondition::InvitePeopleAmount, 1, PlainItem, 5);
    // The claimed row sorts behind the claimable one, which is why it is read from cells[1] below.
    Claimed({2});
    InviteRewardWnd& list = RewardList();
    m_Clock.frames(1);
    const auto cells = list.Scroller->visibleCells();
    ASSERT_EQ(cells.size(), 2u);
    const auto* money = cells[0].cell->getComponent<InviteRewardObj>();
    // The row gives 5 and the item's parameter is 1000, so the cell shows the product. The plain
    // item below also gives 5 but has no scaling feature, so its amount is shown as it is.
    EXPECT_EQ(money->ItemAmount->text(), "5000");
    EXPECT_EQ(money->ItemName->text(), "Gold");
    EXPECT_EQ(money->Comment->text(), "invite 1");
    // The button and the claimed word exclude each other: a claimable row shows an enabled button
    // and hides the word, and a claimed row does the reverse.
    EXPECT_TRUE(money->GetBtn->sceneObject().activeSelf());
    EXPECT_TRUE(money->GetBtn->interactable());
    EXPECT_FALSE(money->HaveGetWord->activeSelf());
    const auto* claimed = cells[1].cell->getComponent<InviteRewardObj>();
    EXPECT_EQ(claimed->ItemAmount->text(), "5");
    EXPECT_FALSE(claimed->GetBtn->sceneObject().activeSelf());
    EXPECT_TRUE(claimed->HaveGetWord->activeSelf());
}

// The invitation cell's own rule scales crusade points as well as money and free points.
TEST_F(InviteRewardTest, ACellScalesMoneyFreePointsAndCrusadePointsByTheItemsParameter) {
    using Feature = GameCore::ItemSystem::ItemFeature;
    constexpr uint32_t FreePointItem = 9003, CrusadePointItem = 9004;
    for (auto [id, feature, parameter] :
         {std::tuple{FreePointItem, Feature::FreePoint, 10}, std::tuple{CrusadePointItem, Feature::CrusadePoint, 100}}) {
        auto row = std::make_shared<GameCore::ItemSystem::ItemSetting>();
        row->Id = id;
        row->ItemFeature = feature;
        row->Parameter1 = parameter;
        AddRow(GData::Settings().Item, row);
    }
    // Every row gives 5, so the shown text exposes the factor: 5 x 1000 = 5000, 5 x 10 = 50, 5 x
    // 100 = 500, and a bare 5 for the plain item.
    const struct {
        uint32_t item;
        const char* shown;
    } cases[] = {{MoneyItem, "5000"}, {FreePointItem, "50"}, {CrusadePointItem, "500"}, {PlainItem, "5"}};
    Invitees({1});
    // One invitee reaches all of these rows and none is claimed, so they share one group and keep
    // the order they were added in. That makes cells[i] the cell of cases[i], which the item id
    // check below confirms before the amount is compared.
    for (uint32_t i = 0; i < std::size(cases); ++i)
        Row(i + 1, RewardCondition::InvitePeopleAmount, 1, cases[i].item, 5);
    InviteRewardWnd& list = RewardList();
    m_Clock.frames(1);
    const auto cells = list.Scroller->visibleCells();
    ASSERT_EQ(cells.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].item);
        const auto* cell = cells[i].cell->getComponent<InviteRewardObj>();
        ASSERT_TRUE(cell->Info);
        ASSERT_EQ(cell->Info->ItemId(), cases[i].item);
        EXPECT_EQ(cell->ItemAmount->text(), cases[i].shown);
    }
}

// ---- claims ---------------------------------------------------------------------------------------

TEST_F(InviteRewardTest, ClaimingTheTabSendsEveryClaimableIdInOneRequestAndNoneSaysSo) {
    // With two invitees, rows 1 and 3 are reached, while row 2 needs nine. Row 4 belongs to the
    // level tab and must stay out of a claim made on the people tab.
    Invitees({1, 1});
    Row(1, RewardCondition::InvitePeopleAmount, 1);
    Row(2, RewardCondition::InvitePeopleAmount, 9);
    Row(3, RewardCondition::InvitePeopleAmount, 2);
    Row(4, RewardCondition::InviteLevel, 50);
    InviteRewardWnd& list = RewardList();
    list.GetAllReward();
    EXPECT_EQ(SentIds(), (std::vector<uint32_t>{1, 3}));
    EXPECT_TRUE(list.Lock());
    EXPECT_TRUE(Stack().Locked());
    list.GetAllReward();  // in flight: nothing more
    EXPECT_EQ(m_Host.Sends.size(), 1u);

    // Changing tabs is still possible while the claim is in flight. The button of the open tab is
    // the disabled one.
    list.ClickInviteLevelTab();
    EXPECT_FALSE(list.InviteLevelTab->interactable());
    EXPECT_TRUE(list.InvitePeopleTab->interactable());
    m_Host.Sends[0].OnTimeout();  // the time-out lifts the mask and frees the back key
    EXPECT_FALSE(list.Lock());
    EXPECT_FALSE(Stack().Locked());
    EXPECT_EQ(m_Host.MaskLifts, 1);
    // The level tab holds just row 4, which needs level 50 while the highest invitee is at level
    // 1. The refusal is therefore made locally, with an alert and no request.
    list.GetAllReward();
    EXPECT_EQ(m_Host.Sends.size(), 1u);
    EXPECT_EQ(AlertText(), "T719");
    // Row 4 again, claimed by itself this time. A single row out of reach has its own text, 720,
    // where the whole tab uses 719.
    list.GetReward(&list.InviteRewardInfos[0]);
    EXPECT_EQ(AlertText(), "T720");
    EXPECT_EQ(m_Host.Sends.size(), 1u);
}

TEST_F(InviteRewardTest, ASuccessfulClaimUpdatesTheStoresRebuildsTheRowsAndShowsWhatCame) {
    Invitees({1});
    Row(1, RewardCondition::InvitePeopleAmount, 1, MoneyItem, 5);
    Row(2, RewardCondition::InvitePeopleAmount, 1);
    InviteRewardWnd& list = RewardList();
    list.GetAllReward();
    ASSERT_EQ(SentIds(), (std::vector<uint32_t>{1, 2}));

    // The reply brings the claim records and the items separately. The first go to the invitation
    // store and the second to the item store, so both stores are checked afterwards.
    M2C_GetInviteReward reply;
    reply.Result = M2C_GetInviteReward::ResultType::Success;
    for (uint32_t id : {1u, 2u}) {
        auto record = std::make_shared<InviteRewardData>();
        record->InviteRewardId = id;
        reply.UpdateInviteRewardDatas.push_back(record);
    }
    auto item = std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>();
    item->UniqueId = Guid::NewGuid();
    item->ItemId = PlainItem;
    item->Amount = 1;
    reply.UpdateItems.push_back(item);
    // The reply is handled within this call, so the checks below need no frame in between.
    m_Replies.Raise(reply);
    EXPECT_FALSE(Stack().Locked());
    EXPECT_TRUE(Store().HaveGetReward(1));
    EXPECT_TRUE(Store().HaveGetReward(2));
    ASSERT_TRUE(GData::Get<ItemManager>().GetItem(PlainItem));
    // HaveGetReward is read from the list's own rows, not from the store, so this fails if the
    // store is updated but the rows are not rebuilt.
    for (const auto& info : list.InviteRewardInfos) EXPECT_TRUE(info.HaveGetReward) << info.Id();

    // Refusals leave the rows as they are.
    for (auto [result, text] : {std::pair{M2C_GetInviteReward::ResultType::NoRewardCanGet, "T719"},
                                std::pair{M2C_GetInviteReward::ResultType::DataError, "T723"}}) {
        M2C_GetInviteReward refusal;
        refusal.Result = result;
        m_Replies.Raise(refusal);
        EXPECT_EQ(AlertText(), text);
        // Removes the alert so that the next refusal has to raise its own, and the text of the
        // previous one cannot be read by mistake.
        AlertWnd::Delete();
    }
}

// ---- the share panel ------------------------------------------------------------------------------

TEST_F(InviteRewardTest, TheLinkLabelShowsUpTo31CharactersWholeAndElseItsStartAndDots) {
    const std::string exactly31(31, 'a');
    EXPECT_EQ(InviteShareWnd::LabelText(exactly31), exactly31);
    // One character past the limit, 32 in all, keeps the first 29 and adds three dots.
    EXPECT_EQ(InviteShareWnd::LabelText(exactly31 + "b"), std::string(29, 'a') + "...");
    EXPECT_EQ(InviteShareWnd::LabelText(""), "");
}

TEST_F(InviteRewardTest, TheLinkIsBuiltCopiedAndSharedOnlyAsAWebAddress) {
    auto support = std::make_shared<GameCore::SupportSystem::SupportBase::SupportRecord>();
    support->InviteId = "0123456789";
    GData::Get<SupportManager>().SetSupportData(support);
    Engine::SceneObject& root = m_Scene.createObject("Share");
    auto& share = root.addComponent<InviteShareWnd>();
    // The label is wired by hand because the window is added to a bare object and not built from a
    // prefab. Initialize writes the link into it.
    share.ShareUrlText = &m_Scene.createObject("Url", &root).addComponent<Engine::Label>();

    share.Initialize();  // no row: nothing
    EXPECT_EQ(share.ShareUrl, "");
    SetEnvironmentVariable(GameCore::EnvironmentVariableDefine::InvitePageUrl, "https://example.test/i?id={0}");
    share.Initialize();
    EXPECT_EQ(share.ShareUrl, "https://example.test/i?id=0123456789");
    // The part before the id has 26 characters, so 29 leaves room for three digits of it. The
    // whole link has 36, which is over the limit of 31. ShareUrl keeps it whole, and that is what
    // gets copied.
    EXPECT_EQ(share.ShareUrlText->text(), "https://example.test/i?id=012...");
    share.CopyUrl();
    EXPECT_EQ(m_Device->Clipboard(), share.ShareUrl);
    EXPECT_EQ(AlertText(), "T722");

    SetEnvironmentVariable(GameCore::EnvironmentVariableDefine::ShareToTwitterUrl, "https://share.test/?t={0}&u={1}");
    Text(InviteShareWnd::ShareMessageTextId, "Join me!");
    share.ShareToTwitter();
    // The link goes in unescaped, the message escaped.
    ASSERT_EQ(m_Device->OpenedUrls().size(), 1u);
    // In the message the space becomes %20 and the exclamation mark %21, while the colon, slashes
    // and question mark of the link stay as they are.
    EXPECT_EQ(m_Device->OpenedUrls()[0], "https://share.test/?t=Join%20me%21&u=https://example.test/i?id=0123456789");
    // None of these formats may open anything, so the count stays at 1. The first two have another
    // scheme, the third starts with the message text instead of an address, and the last has a
    // placeholder that is never closed.
    for (const char* format : {"javascript:alert({1})", "intent://{1}", "{0}{1}", "https:{1"}) {
        SetEnvironmentVariable(GameCore::EnvironmentVariableDefine::ShareToTwitterUrl, format);
        share.ShareToTwitter();
        EXPECT_EQ(m_Device->OpenedUrls().size(), 1u) << format;
    }
}

// ---- the screen -----------------------------------------------------------------------------------

class InviteScreenTest : public InviteRewardTest {
protected:
    // Runs the opening routine for four frames and then looks for the screen under its parent. The
    // result is null when no screen was made. The callback counts how often the screen reports
    // that it was left.
    InviteRewardOverlay* Open(const GameCore::HeroSystem::HeroBookSetting* book) {
        Engine::SceneObject& parent = m_Scene.createObject("MainCanvas");
        (void)m_Host.RoutineHost->startRoutine(InviteRewardOverlay::Create(parent, book, [this] { ++m_Backs; }));
        m_Clock.frames(4);
        return parent.getComponentInChildren<InviteRewardOverlay>();
    }
    int m_Backs = 0;
};

TEST_F(InviteScreenTest, OpensOnTheShareTabWithTheDefaultHeroAndTwoBackKeysCloseItOnce) {
    Invitees({3, 4});
    InviteRewardOverlay* screen = Open(nullptr);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->HeroBook);
    EXPECT_EQ(screen->HeroBook->Id, 10099u);
    EXPECT_EQ(screen->InvitePeopleAmount->text(), "2");
    EXPECT_EQ(screen->RuleText->text(), "T709");
    EXPECT_TRUE(screen->ShareWnd->sceneObject().activeSelf());
    EXPECT_FALSE(screen->RuleWnd->activeSelf());
    EXPECT_FALSE(screen->RewardWnd->sceneObject().activeSelf());
    EXPECT_FALSE(screen->ShareBtn->interactable());
    EXPECT_FALSE(Stack().Locked());
    // Opening lifts the loading mask exactly once, and the failed opening in the next test must do
    // the same, or the mask would stay over the game.
    EXPECT_EQ(m_Host.MaskLifts, 1);
    screen->ClickReward();
    EXPECT_TRUE(screen->RewardWnd->sceneObject().activeSelf());
    EXPECT_FALSE(screen->ShareWnd->sceneObject().activeSelf());

    // The reference turns false once the screen is destroyed, so the end of the screen can be
    // checked without touching the raw pointer again.
    const Engine::Ref<InviteRewardOverlay> held(screen);
    screen->Close();
    screen->Close();
    // Steps a frame as well. Two calls to Close and one back key must still run the callback just
    // once.
    BackKey();
    EXPECT_EQ(m_Backs, 1);
    EXPECT_FALSE(held);
}

TEST_F(InviteScreenTest, AMissingAssetLiftsTheLoadingMaskAndLeavesNoScreen) {
    Engine::AssetCatalogue::instance().remove(InviteRewardOverlay::Path);
    InviteRewardOverlay* screen = Open(nullptr);
    // The catalogue is shared by the whole process, so the prefab is put back before the checks,
    // and later tests can open the screen whatever the outcome here.
    Engine::AssetCatalogue::instance().registerPrefab(InviteRewardOverlay::Path, BuildInviteRewardOverlay);
    EXPECT_FALSE(screen);
    EXPECT_EQ(m_Host.MaskLifts, 1);
    // The callback belongs to leaving an opened screen, so a failed opening must not run it.
    EXPECT_EQ(m_Backs, 0);
}

}  // namespace
}  // namespace Velmo::Testing

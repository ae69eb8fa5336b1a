// The friend window's pages and cards: the invite id checks before a search, the request checks,
// the list layouts and orders, the request page's reject and cancel, the recommendations that leave
// out related players, the time texts and the cards' hero look.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/System/TimeSpan.h"
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "social/AddFriendWnd.h"
#include "social/FriendExtensions.h"
#include "social/FriendListWnd.h"
#include "social/InviteManagerWnd.h"
#include "social/PlayerCard.h"
#include "social/RecommendFriendWnd.h"
#include "tests/social/FriendPagesFixture.h"
#include "ui/Kit/Request.h"
#include "ui/Pagers/FilterWnd.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::FriendSystem::Protocols;
using namespace Friends;

// Opens each friend page on its own root, works it by calling the methods that its buttons use,
// and compares the resulting entries, texts and sent messages. The helpers turn the entry list
// into plain vectors, so order and layout can be checked in one comparison. No server answers
// here: a test that needs the result of a request changes the store itself and then calls the
// page's refresh method. Player names such as "P03" follow the last digits of the invite id.
class FriendPagesTest : public FriendPagesFixture {
protected:
    static std::vector<float> EntryHeights(const FriendPage& page) {
        std::vector<float> ys;
        for (const auto& entry : page.m_FriendObjLists) ys.push_back(entry->transform().localPosition().y);
        return ys;
    }
    static std::vector<std::string> Names(const FriendPage& page) {
        std::vector<std::string> names;
        for (const auto& entry : page.m_FriendObjLists) names.push_back(entry->PlayerName->text());
        return names;
    }
    static float ContentHeight(const FriendPage& page) { return page.m_FriendObjTrans->transform().size().y; }
    // Expected heights of n entries: the first at -83 and each next one 154 lower, so three
    // entries lie at -83, -237 and -391.
    static std::vector<float> Rows(size_t n) {
        std::vector<float> ys;
        for (size_t i = 0; i < n; ++i) ys.push_back(-83.0f - 154.0f * static_cast<float>(i));
        return ys;
    }
};

TEST_F(FriendPagesTest, ATypedInviteIdIsCheckedInOrderBeforeAnythingIsSent) {
    struct Case {
        const char* input;
        std::optional<uint32_t> refusal;
    };
    // Each row passes the checks before the one that refuses it: empty, not a number, not ten
    // characters, own id. "12345abcde" has the right length but fails as a number, while
    // "123456789" is a number but one character short. A sign counts as a character, so
    // "+123456789" is ten long and passes.
    const Case cases[] = {
        {"", 3233},
        {"12345abcde", 3234},
        {"99999999999999999999", 3234},  // beyond 64 bits
        {"+-12345678", 3234},
        {"123456789", 3235},
        {"12345678901", 3235},
        {" 12345678", 3235},   // white space parses but counts
        {"1000000001", 3259},  // the player's own
        {"+123456789", std::nullopt},
        {"-123456789", std::nullopt},
        {"2000000002", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(AddFriendWnd::CheckInviteId(c.input, Own), c.refusal);
    }

    // The same checks through the page: a refused id alerts and sends nothing, an accepted one
    // goes out.
    AddFriendWnd& page = Open<AddFriendWnd>(BuildAddFriendWnd, "AddFriendWnd");
    page.SetData();
    EXPECT_EQ(page.m_InviteText->text(), Own);
    EXPECT_EQ(page.m_Placeholder->text(), "string#3210");
    page.m_InputField->setText("12345678901");
    page.SelectFriend();
    EXPECT_EQ(AlertBody(), "string#3235");
    EXPECT_TRUE(SentOf<C2M_SelectFriend>().empty());
    page.m_InputField->setText("+123456789");
    page.SelectFriend();
    ASSERT_EQ(SentOf<C2M_SelectFriend>().size(), 1u);
    EXPECT_EQ(*SentOf<C2M_SelectFriend>()[0]->FriendInviteId, "+123456789");  // as typed
}

TEST_F(FriendPagesTest, AFriendRequestIsRefusedForAPendingRequestAndForOneselfButNotForAFriend) {
    Add("2000000002", State::Sent);
    Add("3000000003", State::Friend);
    Add("4000000004", State::Received);
    AddFriendWnd& page = Open<AddFriendWnd>(BuildAddFriendWnd, "AddFriendWnd");
    page.SetData();
    struct Case {
        const char* id;
        const char* alert;
    };
    // Only a request already sent and the player's own id are refused here. A friend and a player
    // who has asked first both pass, which leaves two messages out of four clicks.
    const Case cases[] = {
        {"2000000002", "string#3285"}, {"1000000001", "string#3250"}, {"3000000003", ""}, {"4000000004", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        AlertWnd::Delete();
        page.ClickApplyBtn(Player(c.id));
        EXPECT_EQ(AlertBody(), c.alert);
        // Marks the apply request as answered before the next case, since the recording host never
        // brings a reply.
        Kit::Request::Arrived(M2C_ApplyFriend::StaticType());
    }
    // The server answers a friend's request with AlreadyFriend; a received one it can accept.
    const auto sent = SentOf<C2M_ApplyFriend>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(*sent[0]->FriendInviteId, "3000000003");
    EXPECT_TRUE(sent[0]->NeedShowErrorMessage);
}

TEST_F(FriendPagesTest, TheSearchResultCardSendsTheRequestAndClosesAndASuccessEmptiesTheInput) {
    AddFriendWnd& page = Open<AddFriendWnd>(BuildAddFriendWnd, "AddFriendWnd");
    page.SetData();
    page.m_InputField->setText("2000000002");
    auto found = Player("2000000002", 33);
    // The result opens as a card below the page and puts one entry on the back stack.
    page.SetSelectResult(found);
    auto* card = page.sceneObject().getComponentInChildren<SelectFriendResult>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->PlayerLevel->text(), "string#3212 33");
    EXPECT_EQ(m_Host.Stack->ActionStack.size(), 1u);
    card->ClickOkBtn();
    // The card is removed with the next scene step, so the lookup below would come too early
    // without it.
    m_Scene.step(0.0f);
    EXPECT_FALSE(page.sceneObject().getComponentInChildren<SelectFriendResult>());
    EXPECT_TRUE(m_Host.Stack->ActionStack.empty());
    ASSERT_EQ(SentOf<C2M_ApplyFriend>().size(), 1u);
    // The request carries the level of the player found, 33, and not that of the account, which is
    // 1.
    EXPECT_EQ(SentOf<C2M_ApplyFriend>()[0]->FriendLevel, 33);
    page.ClearApplyResult();
    EXPECT_EQ(page.m_InputField->text(), "");
}

TEST_F(FriendPagesTest, TheFriendListGrowsPastThreeEntriesAndSortsStablyByTheChosenKey) {
    FriendListWnd& list = Open<FriendListWnd>(BuildFriendListWnd, "FriendListWnd");
    list.SetData();
    // The smallest content height; it stays the same for up to three entries, as the next check
    // with three friends shows.
    EXPECT_EQ(ContentHeight(list), 470.0f);
    EXPECT_TRUE(list.NoFriendWord->activeSelf());
    EXPECT_EQ(list.m_FriendNum->text(), "string#3217 0,30");

    const DateTime day = DateTime(2025, 1, 10, 0, 0, 0, 0, DateTimeKind::Utc);
    // The three friends are chosen so that the keys give different orders: by login P03, P02, P04;
    // by level P03 first with P02 and P04 equal at 20; by friendship date P03, P04, P02.
    Add("2000000002", State::Friend, 20, Now.AddHours(-5), {}, day.AddDays(2));
    Add("2000000003", State::Friend, 5, Now.AddHours(-9), {}, day);
    Add("2000000004", State::Friend, 20, Now.AddMinutes(-90), {}, day.AddDays(1));
    Add("2000000005", State::Sent, 1);  // a pending request is not a friend
    list.SetFriendObj();
    EXPECT_EQ(ContentHeight(list), 470.0f);
    EXPECT_EQ(list.m_FriendNum->text(), "string#3217 3,30");
    // Earliest last login first.
    EXPECT_EQ(Names(list), (std::vector<std::string>{"P03", "P02", "P04"}));

    Add("2000000006", State::Friend, 40, Now, {}, day.AddDays(3));
    // A friend without summary sorts as tick 0 and level 0, and shows nothing of its own.
    auto unknown = Relation("2000000007", State::Friend);
    Store().UpdateFriend(unknown);
    list.SetFriendObj();
    // Five entries are two more than fit, so the height is 470 + 2 * 154 = 778.
    EXPECT_EQ(ContentHeight(list), 470.0f + 2 * 154.0f);
    EXPECT_EQ(EntryHeights(list), Rows(5));
    for (const auto& entry : list.m_FriendObjLists) EXPECT_EQ(entry->transform().localPosition().x, -5.0f);

    // Key 1 is the level. In ascending order the friend without a summary comes first with 0 and
    // P06 with 40 comes last.
    list.SortChange(1);
    EXPECT_EQ(list.SortText->text(), "string#3287");
    EXPECT_EQ(Names(list).back(), "P06");
    // P02 stays ahead of P04 although the direction changed. Simply turning the sorted list round
    // would swap these two.
    list.ClickReverseBtn();  // the highest level first, equal levels in the store's order
    EXPECT_EQ(Names(list)[0], "P06");
    EXPECT_EQ(Names(list)[1], "P02");
    EXPECT_EQ(Names(list)[2], "P04");

    // Back to ascending order before the next key is chosen, because the direction is kept when
    // the key changes.
    list.ClickReverseBtn();
    list.SortChange(2);
    // The friend without a date comes first, so P03 with the earliest real date is at index 1.
    // With this key the entry shows the date in place of the login age.
    EXPECT_EQ(Names(list)[1], "P03");
    EXPECT_EQ(list.m_FriendObjLists[1]->LoginTime->text(), "string#3248 2025/01/10");
    list.SortChange(0);
    // By login again, the latest comes last: P06 logged in at Now, which reads as 0 seconds.
    EXPECT_EQ(list.m_FriendObjLists[4]->LoginTime->text(), "string#3230 0");
}

TEST_F(FriendPagesTest, TheSortPopupOffersThreeOptionsOnTheListAndTwoOnTheRecommendations) {
    FriendListWnd& list = Open<FriendListWnd>(BuildFriendListWnd, "FriendListWnd");
    list.SetData();
    list.ClickSelectSort();
    ASSERT_TRUE(list.m_FilterWnd);
    EXPECT_EQ(list.m_FilterWnd->TitleText->text(), "string#5235");
    EXPECT_EQ(list.m_FilterWnd->FilterUnits.size(), 3u);

    RecommendFriendWnd& recommend = Open<RecommendFriendWnd>(BuildRecommendFriendWnd, "RecommendFriendWnd");
    recommend.SetData();
    recommend.ClickSelectSort();
    ASSERT_TRUE(recommend.m_FilterWnd);
    // The recommendations offer only the first two keys. The third sorts by the relation's date,
    // and a player who is merely recommended has no relation.
    EXPECT_EQ(recommend.Options, (std::vector<std::string>{"string#3286", "string#3287"}));
    EXPECT_EQ(recommend.m_FilterWnd->FilterUnits.size(), 2u);
}

TEST_F(FriendPagesTest, TheElementBallIsRememberedAndSharedByThePages) {
    auto row = std::make_shared<GameCore::HeroSystem::HeroSetting>();
    row->Id = 77;
    row->SubGroupID = 7;
    row->Rank = GameCore::HeroSystem::RankType::SR;
    AddRow(GData::Settings().Hero, row);
    Store().UpdateFriend(Relation("2000000002", State::Friend));
    auto info = Player("2000000002");
    auto hero = std::make_shared<ShowSupportHero>();
    // Has to equal the element chosen below: the card shows the hero whose support type matches
    // the selected ball.
    hero->SupportType = 3;
    hero->HeroId = 77;
    hero->HeroLevel = 40;
    info->HeroInfos.push_back(hero);
    Store().UpdateFriendInfo(info);

    FriendListWnd& list = Open<FriendListWnd>(BuildFriendListWnd, "FriendListWnd");
    list.SetData();
    FriendObj& entry = *list.m_FriendObjLists[0];
    // The page starts on another element, so the card shows no hero although the player has one.
    EXPECT_TRUE(entry.NoHeroWord->sceneObject().activeSelf());
    EXPECT_EQ(entry.RankBackground->spriteName(), "NoHeroBg");
    // Updates the cards already in the list. The reference taken above is read again afterwards,
    // so this test relies on the entries not being rebuilt.
    list.SetElement(3);
    // The fallback of -1 makes a missing key fail the check instead of passing by chance.
    EXPECT_EQ(m_Prefs->GetInt(FriendPage::m_AttribteKey, -1), 3);
    EXPECT_FALSE(entry.NoHeroWord->sceneObject().activeSelf());
    EXPECT_EQ(entry.HeroLevel->text(), "string#3212 40");
    EXPECT_EQ(entry.RankBackground->spriteName(), "SR");
    EXPECT_TRUE(list.m_SelectBalls[3]->activeSelf());
    EXPECT_FALSE(list.m_SelectBalls[0]->activeSelf());

    // A page opened later takes the element from the preferences and needs no call to SetElement.
    InviteManagerWnd& requests = Open<InviteManagerWnd>(BuildInviteManagerWnd, "InviteManagerWnd");
    requests.SetData();
    EXPECT_EQ(requests.m_AttributeTarget, 3);
}

TEST_F(FriendPagesTest, TheRequestPageListsOneDirectionAtATimeAndRejectsOrCancelsByWhoAsked) {
    const DateTime day = DateTime(2025, 2, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    // Stored with the later request first, so that sorting by request time has to change the
    // order.
    auto fromB = Add("3000000003", State::Received, 10, {}, day.AddDays(1));
    auto fromA = Add("3000000002", State::Received, 10, {}, day);
    auto toC = Add("4000000004", State::Sent);
    Add("2000000009", State::Friend);

    InviteManagerWnd& page = Open<InviteManagerWnd>(BuildInviteManagerWnd, "InviteManagerWnd");
    page.SetData();
    EXPECT_TRUE(page.Prompt->activeSelf());
    // The page opens on the requests received; the one sent and the friend are not listed.
    EXPECT_EQ(page.m_FriendObjLists.size(), 2u);
    // This page has its own base height: 303 for two entries, and one row of 154 more for the
    // third, which gives the 457 checked at the end.
    EXPECT_EQ(ContentHeight(page), 303.0f);
    EXPECT_EQ(EntryHeights(page), Rows(2));
    FriendObj& received = *page.m_FriendObjLists[0];
    EXPECT_TRUE(received.AgreeBtn->activeSelf());
    EXPECT_EQ(received.DeleteWord->text(), "string#3275");
    EXPECT_EQ(received.DeleteBtn->transform().localPosition().y, -35.0f);

    page.SortChange(2);  // by request time, the date shown
    // A asked one day before B and moves to the front, so index 1 below is B's request.
    EXPECT_EQ(page.m_FriendObjLists[0]->Data, fromA);
    EXPECT_EQ(page.m_FriendObjLists[0]->LoginTime->text(), "string#3248 2025/02/01");

    page.StartDeleteFriend(*page.m_FriendObjLists[1]);
    // Ends the first delete request, since no reply comes from the host. The store is untouched,
    // so B's request stays in it.
    Kit::Request::Arrived(M2C_DeleteFriend::StaticType());
    // False switches to the requests sent by the player, where the accept button is hidden and the
    // delete button reads as a cancel.
    page.ClickInviteBtn(false);
    ASSERT_EQ(page.m_FriendObjLists.size(), 1u);
    FriendObj& sent = *page.m_FriendObjLists[0];
    EXPECT_FALSE(sent.AgreeBtn->activeSelf());
    EXPECT_EQ(sent.DeleteWord->text(), "string#3219");
    page.StartDeleteFriend(sent);
    const auto deletes = SentOf<C2M_DeleteFriend>();
    ASSERT_EQ(deletes.size(), 2u);
    // The page derives the type from the direction of the relation: a received request is
    // rejected, a sent one is cancelled.
    EXPECT_EQ(deletes[0]->RemoveType, C2M_DeleteFriend::DeleteType::REJECT_INVITE);
    EXPECT_EQ(deletes[0]->FriendUID, fromB->UniqueId);
    EXPECT_EQ(deletes[1]->RemoveType, C2M_DeleteFriend::DeleteType::CANCEL_INVITE);
    EXPECT_EQ(deletes[1]->FriendUID, toC->UniqueId);

    // Plays the server's part by taking the cancelled request out of the store. The sent list is
    // then empty and shows its own text.
    Store().DeleteFriend(toC->UniqueId);
    page.SetFriendObj();
    EXPECT_EQ(page.m_NoInviteText->text(), "string#3239");

    Add("3000000005", State::Received);
    page.ClickInviteBtn(true);
    // Three requests are received now: A, B, which was rejected only in a message, and the new
    // one. That gives 303 + 154 = 457.
    EXPECT_EQ(ContentHeight(page), 457.0f);
}

TEST_F(FriendPagesTest, RejectingAsksFirstWhileDeletingAFriendGoesStraightToTheCard) {
    Add("3000000002", State::Received, 17);
    InviteManagerWnd& page = Open<InviteManagerWnd>(BuildInviteManagerWnd, "InviteManagerWnd");
    page.SetData();
    // Opens a yes/no box and sends nothing until it is confirmed.
    page.m_FriendObjLists[0]->DeleteFriend();
    EXPECT_TRUE(SentOf<C2M_DeleteFriend>().empty());
    // The box is opened on the alert canvas and not below the page, so the canvas children are
    // searched for it.
    AlertYesNoWnd* box = nullptr;
    for (size_t i = 0; i < m_Host.Canvas->childCount(); ++i)
        if (auto* b = m_Host.Canvas->child(i).getComponent<AlertYesNoWnd>()) box = b;
    ASSERT_TRUE(box);
    // Name and level fill the text, so a player can see whose request is about to be rejected.
    EXPECT_EQ(box->CommentText->text(), "string#3277 P02,17");
    box->ClickYesBtn();
    ASSERT_EQ(SentOf<C2M_DeleteFriend>().size(), 1u);

    Add("2000000003", State::Friend);
    FriendListWnd& list = Open<FriendListWnd>(BuildFriendListWnd, "FriendListWnd");
    list.SetData();
    list.m_FriendObjLists[0]->DeleteFriend();
    // On the friend list the same call opens a card below the page instead of the yes/no box, and
    // the message goes out from the card's own button.
    auto* card = list.sceneObject().getComponentInChildren<DeleteFriendWnd>();
    ASSERT_TRUE(card);
    card->ClickOkBtn();
    const auto deletes = SentOf<C2M_DeleteFriend>();
    // The list still holds the earlier rejection at index 0, so the deletion of the friend is at
    // index 1.
    ASSERT_EQ(deletes.size(), 2u);
    EXPECT_EQ(deletes[1]->RemoveType, C2M_DeleteFriend::DeleteType::DELETE_FRIEND);
}

TEST_F(FriendPagesTest, AcceptAndDeleteTakeTheFirstRelationNamingThePlayer) {
    // A request each way with the same player: the first one the store holds is taken.
    auto first = Add("3000000002", State::Sent);
    Add("3000000002", State::Received);
    InviteManagerWnd& page = Open<InviteManagerWnd>(BuildInviteManagerWnd, "InviteManagerWnd");
    page.SetData();
    page.m_FriendObjLists[0]->ClickArgeeBtn();
    ASSERT_EQ(SentOf<C2M_ArgeeFriend>().size(), 1u);
    EXPECT_EQ(SentOf<C2M_ArgeeFriend>()[0]->FriendUniqueId, first->UniqueId);
}

TEST_F(FriendPagesTest, RecommendationsLeaveOutRelatedPlayersAndLoseTheirApplyButtonOnceAsked) {
    Add("3000000003", State::Received);
    Add("4000000004", State::Sent);
    Add("2000000002", State::Friend);
    // Five players are loaded and three of them have a relation in some state, so two remain. The
    // page orders them by login, earliest first: P06 from ten minutes ago, then P05 from one
    // minute ago.
    const std::vector<FriendManager::SimpleInfoPtr> recommended = {
        Player("5000000005", 9, Now.AddMinutes(-1)), Player("3000000003"), Player("4000000004"), Player("2000000002"),
        Player("5000000006", 50, Now.AddMinutes(-10))};
    Store().LoadRecommendFriend(recommended);

    RecommendFriendWnd& page = Open<RecommendFriendWnd>(BuildRecommendFriendWnd, "RecommendFriendWnd");
    page.SetData();
    EXPECT_EQ(Names(page), (std::vector<std::string>{"P06", "P05"}));
    EXPECT_EQ(page.FriendAmount->text(), "string#3217 1,30");
    EXPECT_TRUE(page.m_FriendObjLists[0]->ApplyBtn->activeSelf());

    page.ClickApplyBtn(recommended[0]);
    ASSERT_EQ(SentOf<C2M_ApplyFriend>().size(), 1u);
    // Puts the sent request into the store by hand, as the server's answer would.
    Store().UpdateFriend(Relation("5000000005", State::Sent));
    page.ApplyFriendCallBack();
    // After an apply the entry stays and only its button goes, so the list does not move under the
    // player's finger. The related player is left out at the next refresh, which is why the list
    // then holds P06 alone.
    EXPECT_EQ(page.m_FriendObjLists.size(), 2u);
    EXPECT_FALSE(page.m_FriendObjLists[1]->ApplyBtn->activeSelf());
    EXPECT_TRUE(page.m_FriendObjLists[0]->ApplyBtn->activeSelf());
    page.RefreshCallBack();
    EXPECT_EQ(Names(page), (std::vector<std::string>{"P06"}));
}

TEST_F(FriendPagesTest, TheTimeSinceALoginReadsInTheLargestWholeUnit) {
    struct Case {
        TimeSpan ago;
        const char* text;
    };
    // Fractions are cut off and not rounded: 90 seconds read as 1 minute, 150 minutes as 2 hours
    // and 49 hours as 2 days. A login less than a second ago or slightly in the future reads as 0
    // seconds.
    const Case cases[] = {
        {TimeSpan::FromSeconds(90), "string#3207 1"},  {TimeSpan::FromSeconds(30), "string#3230 30"},
        {TimeSpan::FromMinutes(59), "string#3207 59"}, {TimeSpan::FromMinutes(150), "string#3206 2"},
        {TimeSpan::FromHours(49), "string#3231 2"},    {TimeSpan::FromMilliseconds(400), "string#3230 0"},
        {TimeSpan::FromSeconds(-30), "string#3230 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FriendExtensions::LoginTimeText(Now - c.ago), c.text);
    }
}

TEST_F(FriendPagesTest, ACardShowsTheEmptyFrameWithoutAHeroAndTheNoHeroFrameForAnUnknownRank) {
    auto row = std::make_shared<GameCore::HeroSystem::HeroSetting>();
    row->Id = 77;
    row->BaseGroupID = 7;
    // The hero row exists but its rank has no frame of its own. This separates the frame, which
    // falls back to NoHeroBg, from the picture and the level, which are still shown.
    row->Rank = GameCore::HeroSystem::RankType::None;
    AddRow(GData::Settings().Hero, row);

    SelectFriendResult& card = Open<SelectFriendResult>(BuildSelectFriendResult, "SelectFriendResult");
    card.SetData(Player("2000000002"));
    // Without any hero the frame is the same as in the second case. Only the word, the hidden
    // picture and the empty level tell the two apart.
    EXPECT_EQ(card.HeroBg->spriteName(), "NoHeroBg");
    EXPECT_TRUE(card.NoHeroWord->sceneObject().activeSelf());
    EXPECT_FALSE(card.HeroPic->sceneObject().activeSelf());
    EXPECT_EQ(card.HeroLevel->text(), "");

    auto info = Player("2000000003");
    auto hero = std::make_shared<ShowSupportHero>();
    hero->HeroId = 77;
    hero->HeroLevel = 12;
    info->HeroInfos.push_back(hero);
    // A second card on a root of its own, so nothing left over from the first card can make these
    // checks pass.
    SelectFriendResult& other = Open<SelectFriendResult>(BuildSelectFriendResult, "SelectFriendResult");
    other.SetData(info);
    EXPECT_EQ(other.HeroBg->spriteName(), "NoHeroBg");
    EXPECT_TRUE(other.HeroPic->sceneObject().activeSelf());
    EXPECT_FALSE(other.NoHeroWord->sceneObject().activeSelf());
    EXPECT_EQ(other.HeroLevel->text(), "string#3212 12");
}

}  // namespace
}  // namespace Velmo::Testing

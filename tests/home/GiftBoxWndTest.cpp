// The gift box window: which gifts each view lists and which the counter counts, claim-all's
// first 20 in display order without hero gifts, its two texts when it takes nothing, the cell's
// title strip in either view, and a close from two places at once.
#include "home/GiftBoxWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gamecore/GiftBoxSystem/Protocols/GiftBoxProtocols.h"
#include "home/GiftBoxManager.h"
#include "home/QuestManager.h"
#include "tests/engine/LiveTree.h"
#include "tests/stages/FatigueFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::GiftBoxSystem::Protocols::C2M_GetAllGift;
using GameCore::GiftBoxSystem::Protocols::Structure::GiftBoxData;
using GameCore::ItemSystem::ItemFeature;
using GameCore::ItemSystem::ItemType;

// Three items get a row in the fixture, one for each kind the window treats differently. The
// fourth id is left without one, to test a gift whose item is unknown.
constexpr uint32_t Stone = 5001, Badge = 6001, HeroGift = 8101, NoRow = 9999;

// Fills a gift store with Load, opens the window over it with Open, and checks the window's own
// list, its labels and the requests it sends. Gifts are dated relative to Now, so their age is
// under the test's control.
class GiftBoxWndTest : public FatigueFixture {
protected:
    GiftBoxWndTest() {
        GData::Install<GiftBoxManager>();
        GData::Install<QuestManager>();
        Text(GiftBoxWnd::OnlyHeroGiftsText, "Heroes one by one");
        Text(GiftBoxWnd::NoGiftText, "No gift");
        Item(Stone, ItemType::UpgradeMaterial, ItemFeature::NormalItem);
        Item(Badge, ItemType::Badge, ItemFeature::NormalItem);
        Item(HeroGift, ItemType::Special, ItemFeature::GetHero);
        Store().LoadSystemGift({});
    }
    ~GiftBoxWndTest() override {
        if (m_Wnd) Engine::destroy(&m_Wnd->sceneObject());
        AlertWnd::Delete();
        m_Scene.step(0.0f);
    }

    static GiftBoxManager& Store() { return GData::Get<GiftBoxManager>(); }
    // Name and icon are derived from the id, so item 5001 has the icon "i5001". Badges take theirs
    // from a folder of their own.
    static void Item(uint32_t id, ItemType type, ItemFeature feature) {
        auto row = std::make_shared<GameCore::ItemSystem::ItemSetting>();
        row->Id = id;
        row->ItemType = type;
        row->ItemFeature = feature;
        row->Name = "N" + std::to_string(id);
        row->Icon = "i" + std::to_string(id);
        row->FolderName = type == ItemType::Badge ? "Badge" : "Item";
        AddRow(GData::Settings().Item, row);
    }
    // The age decides the place in the list. Gifts made with the default hour share one creation
    // time, so tests that care about order pass their own.
    static std::shared_ptr<GiftBoxData> Gift(uint32_t itemId, TimeSpan createdBefore = TimeSpan::FromHours(1)) {
        auto gift = std::make_shared<GiftBoxData>();
        gift->UniqueId = Guid::NewGuid();
        gift->ItemId = itemId;
        gift->Amount = 1;
        gift->CreateTime = Now - createdBefore;
        return gift;
    }
    // Installs a new store first, so no gift from an earlier case stays behind. Both loads are
    // given, because the box counts as loaded only once both have come.
    static void Load(const std::vector<std::shared_ptr<GiftBoxData>>& gifts) {
        GData::Install<GiftBoxManager>();
        Store().LoadSystemGift({});
        Store().LoadGift(gifts, {});
    }
    // Creation is a routine that takes some frames and does not hand the window back, so it is
    // started and the window is then looked up under the canvas.
    void Open() {
        Engine::Routine create = GiftBoxWnd::Create(
            *GData::MainCanvas, [this] { ++m_Closed; }, [] {}, [](bool) {}, nullptr);
        (void)m_Network->startRoutine(std::move(create));
        m_Clock.frames(3);
        m_Wnd = GData::MainCanvas->getComponentInChildren<GiftBoxWnd>();
        ASSERT_TRUE(m_Wnd);
    }
    // Looks in the list of the view that is open at the moment, so the answer changes when the
    // window switches to the records.
    bool Listed(const std::shared_ptr<GiftBoxData>& gift) const {
        return std::any_of(m_Wnd->GiftBoxDatas.begin(), m_Wnd->GiftBoxDatas.end(),
                           [&](const auto& shown) { return shown->UniqueId == gift->UniqueId; });
    }

    Engine::Ref<GiftBoxWnd> m_Wnd;
    int m_Closed = 0;
};

TEST_F(GiftBoxWndTest, EachViewListsItsGiftsAndTheCounterCountsTheUnclaimedUnexpired) {
    const DateTime none{};
    const TimeSpan hour = TimeSpan::FromHours(1);
    // The last three flags say whether the gift is listed in the claim view, whether it is listed
    // in the records, and whether the counter counts it. They are separate because they differ: a
    // gift without its item row is counted but not listed, and a claimed gift needs a delete time
    // still to come to show in the records.
    const struct {
        const char* name;
        uint32_t item;
        DateTime getTime, deleteTime, expireTime;
        bool claimable, record, counted;
    } cases[] = {
        {"no times", Stone, none, none, none, true, false, true},
        {"to be deleted now", Stone, none, Now, none, false, false, true},
        {"to be deleted later", Stone, none, Now + hour, none, false, false, true},
        {"deleted before now", Stone, none, Now - hour, none, true, false, true},
        {"expiring later", Stone, none, none, Now + hour, true, false, true},
        {"expiring now", Stone, none, none, Now, false, false, false},
        {"an item without its row", NoRow, none, none, none, false, false, true},
        {"claimed, deleted later", Stone, Now - hour, Now + hour, none, false, true, false},
        {"claimed, never deleted", Stone, Now - hour, none, none, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto gift = Gift(c.item);
        gift->GetTime = c.getTime;
        gift->DeleteTime = c.deleteTime;
        gift->ExpireTime = c.expireTime;
        Load({gift});
        Open();
        // The server clock runs on with the frames: the list and count again at exactly Now.
        GData::SetServerTime(Now);
        m_Wnd->CreateGiftObj();
        m_Wnd->SetAmount();
        EXPECT_EQ(Listed(gift), c.claimable);
        // The store holds a single gift, so the counter reads 1 or 0.
        EXPECT_EQ(LabelAt(*m_Wnd, "Panel/CanGetAmount"), c.counted ? "1" : "0");
        m_Wnd->ClickRecordBtn(true);
        EXPECT_EQ(Listed(gift), c.record);
        // The old window has to be gone before the next case opens its own, since Open takes the
        // first one it finds under the canvas.
        Engine::destroy(&m_Wnd->sceneObject());
        m_Clock.frames(1);
    }
}

TEST_F(GiftBoxWndTest, ClaimAllTakesTheFirstTwentyInDisplayOrderPassingOverHeroGifts) {
    // Stored newest first; the list shows oldest first, a hero gift among the first.
    std::vector<std::shared_ptr<GiftBoxData>> gifts;
    // The loop value is the age in minutes, so index 0 holds the gift of 25 minutes and index 24
    // the one of 1 minute.
    for (int i = 25; i >= 1; --i) gifts.push_back(Gift(Stone, TimeSpan::FromMinutes(i)));
    // At 24 and a half minutes the hero gift belongs between the gifts of 25 and 24 minutes. It is
    // stored last, so finding it at position 1 proves that the window sorts by age.
    auto hero = Gift(HeroGift, TimeSpan::FromMinutes(24) + TimeSpan::FromSeconds(30));
    gifts.push_back(hero);
    Load(gifts);
    Open();
    ASSERT_EQ(m_Wnd->GiftBoxDatas.size(), 26u);
    EXPECT_EQ(m_Wnd->GiftBoxDatas[1]->UniqueId, hero->UniqueId);
    m_Wnd->ClickGetAllBtn();
    m_Clock.frames(3);
    const auto sent = Sent<C2M_GetAllGift>();
    ASSERT_EQ(sent.size(), 1u);
    std::vector<Guid> expected;
    // Runs from 25 down to 6, which is 20 gifts at indexes 0 to 19. The hero gift at position 1 is
    // passed over without using up one of the 20 places, so the gift of 6 minutes still gets in.
    for (int i = 25; i > 5; --i) expected.push_back(gifts[static_cast<size_t>(25 - i)]->UniqueId);
    EXPECT_EQ(std::vector<Guid>(sent[0]->Gifts.begin(), sent[0]->Gifts.end()), expected);
}

TEST_F(GiftBoxWndTest, ClaimAllThatTakesNothingSaysWhy) {
    const struct {
        const char* name;
        GiftBoxWnd::BoxType tab;
        const char* text;
    } cases[] = {{"a tab of hero gifts only", GiftBoxWnd::BoxType::Another, "Heroes one by one"},
                 {"an empty tab", GiftBoxWnd::BoxType::ConsumeItem, "No gift"}};
    // The badge belongs to neither tab tried here. It could be claimed, so a claim-all that looked
    // beyond the selected tab would send a request and fail the last check.
    Load({Gift(HeroGift), Gift(Badge)});
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_Wnd->ClickSelectBtn(static_cast<int32_t>(c.tab));
        m_Wnd->ClickGetAllBtn();
        m_Clock.frames(2);
        EXPECT_EQ(AlertBody(), c.text);
        // The alert is closed before the next tab is tried, so that the text read there is its
        // own.
        CloseAlert();
    }
    EXPECT_TRUE(Sent<C2M_GetAllGift>().empty());
}

TEST_F(GiftBoxWndTest, TheTitleStripIsWideBesideTheClaimButtonAndNarrowInTheRecords) {
    auto open = Gift(Stone);
    auto taken = Gift(Stone);
    // The claim time moves this gift out of the claim view, and the delete time a day ahead keeps
    // it in the records. Each view therefore has exactly one gift to show.
    taken->GetTime = DateTime(2025, 2, 3, 4, 5, 6, 0, DateTimeKind::Utc);
    taken->DeleteTime = Now + TimeSpan::FromDays(1);
    Load({open, taken});
    Open();
    // Fetches the cell again at each use, because switching the view fills the list anew. With no
    // cell at all, at() throws instead of reading past the end.
    auto cell = [this] { return m_Wnd->Scroller->sceneObject().getComponentsInChildren<GiftBoxObj>().at(0); };
    EXPECT_EQ(cell()->TitleBg->transform().size(), (Engine::Vector2{488.0f, 32.0f}));
    EXPECT_TRUE(cell()->GetBtn->activeSelf());
    m_Wnd->ClickRecordBtn(true);
    EXPECT_EQ(cell()->TitleBg->transform().size(), (Engine::Vector2{323.0f, 32.0f}));
    EXPECT_FALSE(cell()->GetBtn->activeSelf());
    // The claim time appears with the same clock reading it was given, with spaces around the
    // colons.
    EXPECT_EQ(cell()->GetTime->text(), "2025/02/03 04 : 05 : 06");
}

// The asset's atlases and tab skins: each gift's icon from the atlas its kind takes it from, and
// every tab with its caption.
TEST_F(GiftBoxWndTest, EachGiftShowsItsIconAndEveryTabItsCaption) {
    const uint32_t captions[] = {9601, 9602, 9603, 9604, 9605, 9606};
    // The captions are put in place before the window opens, each made from its own id, so a tab
    // with the wrong caption can be told from one with none.
    for (uint32_t id : captions) Text(id, "T" + std::to_string(id));
    Load({Gift(Stone), Gift(Badge), Gift(HeroGift)});
    Open();
    std::vector<std::string> icons;
    // Cells that hold no gift are left out, since the scroller may have more cells than there are
    // gifts.
    for (const GiftBoxObj* cell : m_Wnd->Scroller->sceneObject().getComponentsInChildren<GiftBoxObj>())
        if (cell->Gift()) icons.push_back(std::to_string(cell->Gift()->ItemId) + " " + cell->ItemPic->spriteName());
    // The three gifts have the same creation time, so the test sorts the lines and does not rely
    // on their order on screen.
    std::sort(icons.begin(), icons.end());
    EXPECT_EQ(icons, (std::vector<std::string>{"5001 i5001", "6001 i6001", "8101 i8101"}));
    std::vector<std::string> tabs;
    // Reads one group of tabs after the other, so the captions must run from 9601 to 9606 across
    // both. A missing tab or label adds "(none)" and keeps the later ones in their places.
    for (const auto& group : {m_Wnd->Tabs, m_Wnd->GetTabs})
        for (const auto& tab : group) tabs.push_back(tab && tab->Word ? tab->Word->text() : "(none)");
    EXPECT_EQ(tabs, (std::vector<std::string>{"T9601", "T9602", "T9603", "T9604", "T9605", "T9606"}));
}

TEST_F(GiftBoxWndTest, TheBackKeyAndTheCloseButtonInOneFrameCloseOnce) {
    Load({});
    Open();
    m_Wnd->CloseWnd();
    // No frame passes between the two calls, so the window still exists for the second. That one
    // must not reach the close callback again, which is why the counter has to be 1.
    m_Wnd->CloseWnd();
    m_Clock.frames(1);
    EXPECT_FALSE(m_Wnd);
    EXPECT_EQ(m_Closed, 1);
}

}  // namespace
}  // namespace Velmo::Testing

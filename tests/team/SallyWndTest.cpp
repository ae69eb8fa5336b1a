// The sortie window with its two pages: the AP text and bar, the support page's refresh limit and
// the friends its reply brings onto the carousel, the road from a chosen support to the battle
// request (and the record of an interrupted battle it deletes first), the alerts that stop a
// sortie, the AP refill and its choices, the hero picker placed over the team page, and the close
// when the battle is being created.
#include "team/SallyWnd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/Managers/CoinManager.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "battle/BattleProtocolHandle.h"
#include "engine/UI/Pointer.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/FatigueSystem/FatigueBase/CharacterFatigueManagerBase.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "gamecore/StringSettingBase.h"
#include "equipment/ItemManager.h"
#include "equipment/UseItemWnd.h"
#include "gamecore/FatigueSystem/Protocols/FatigueProtocols.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "platform/EventSource.h"
#include "stages/StageManager.h"
#include "app/Screens/WindowCreators.h"
#include "team/EditSupportWnd.h"
#include "team/EditTeamSelectWnd.h"
#include "team/TeamWindows.h"
#include "ui/Items/SelectItemWnd.h"
#include "ui/Guide/GuideWnd.h"
#include "tests/team/SallyFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::BattleSystem::Protocols::C2M_CreateBattle;
using GameCore::BattleSystem::Protocols::C2M_GetSupport;

// Drives the real window by clicks and clock frames: Open builds it on the support page,
// GoToTeamPage moves on with the chosen support, and ClickSally runs the checks that end in an
// alert, an AP refill or a battle request. Outcomes are read from the sent messages, the alerts
// and the stored preferences. The stage's own supports and the tutorial have to be set up before
// Open, whereas AP and the team may change under an open page. AP, the refill event and the guide
// instance are static, so each has to be set or put back around a test.
constexpr uint32_t Stage = 5001;

// An AP store whose answers are two numbers that a test sets directly; time and the other
// arguments are ignored, so AP never regenerates while the clock runs.
struct FakeFatigue final : GameCore::FatigueSystem::FatigueBase::ICharacterFatigueManagerBase, ClientStore {
    static constexpr StoreSlot Slot = StoreSlot::FatigueManager;
    static inline int32_t AP = 0, MaxAP = 50;
    // Stays null. It is a member because Data returns a reference, which needs an object that
    // outlives the call.
    std::shared_ptr<GameCore::FatigueSystem::FatigueBase::FatigueRecord> Record;

    bool DataLoaded() const override { return true; }
    void ResetDataLoaded() override {}
    const std::shared_ptr<GameCore::FatigueSystem::FatigueBase::FatigueRecord>& Data() const override { return Record; }
    Guid AccountId() const override { return Guid(); }
    void LoadFatigueData(std::shared_ptr<GameCore::FatigueSystem::FatigueBase::FatigueRecord>) override {}
    void UpdateFatigueData(std::shared_ptr<GameCore::FatigueSystem::FatigueBase::FatigueRecord>) override {}
    int32_t GetAP(DateTime, int32_t) const override { return AP; }
    int32_t GetMaxAP(int32_t) const override { return MaxAP; }
    // At or above the maximum counts as full, so 60 of 50 is full, and so is 50 of 50.
    bool APIsFull(DateTime, int32_t) const override { return AP >= MaxAP; }
    uint32_t GetFastPassTimes(DateTime, uint32_t) const override { return 0; }
    bool FastPassTimesIsFull(DateTime) const override { return false; }
};

class SallyWndTest : public SallyFixture {
protected:
    SallyWndTest() {
        GData::Install<FakeFatigue>();
        // Static values survive from the test before, so every test starts again from 40 of 50:
        // enough for the stage's cost of 6, yet not full.
        FakeFatigue::AP = 40;
        FakeFatigue::MaxAP = 50;
        stage = std::make_shared<GameCore::StageSystem::StageSetting>();
        stage->Id = Stage;
        stage->CostAP = 6;
        // Gives the stage an opening story, which the test of the created battle relies on.
        stage->StartDialog = 1;
        AddRow(GData::Settings().Stage, stage);
        // The AP text is built from this row: colour, current AP, maximum. With 40 of 50 it reads
        // "<color=#4FEAFC>40</color>/50".
        auto text = std::make_shared<GameCore::StringSetting>();
        text->id = TeamSelect::APFormatText;
        text->text = "<color=#{0}>{1}</color>/{2}";
        AddRow(GData::Settings().String, text);
        EightTeams();
        // One lender without a friendship and no stage supports: Ann is the candidate that Open
        // leaves selected unless a test changes this.
        GData::Get<FriendManager>().UpdateBattleSupport(std::vector{Lender("Ann", "inv-ann")}, {});
        // The hook is static, so the held value is put back in the destructor; without that, later
        // tests would subscribe to this fixture's event.
        m_HeldSeam = TeamSelect::SubscribeAddAPResponse;
        // Routes the page's handler into RefillAnswered and returns the matching unsubscribe
        // function. A test can then play the refill's reply by raising the event, with no server
        // message.
        TeamSelect::SubscribeAddAPResponse = [](std::function<void()> handler) -> std::function<void()> {
            const auto id = RefillAnswered.Subscribe(std::move(handler));
            return [id] { RefillAnswered.Unsubscribe(id); };
        };
    }

    // Only later subscriptions notice the restored hook. A page that is still open keeps the
    // unsubscribe function it was given, which works on the static event.
    ~SallyWndTest() override { TeamSelect::SubscribeAddAPResponse = m_HeldSeam; }

    // Creation is a routine, so frames have to pass before the window can be found on the canvas.
    // The model is kept in m_Info because the window writes the chosen support into that same
    // object, where tests read it.
    SallyWnd& Open() {
        m_Info = std::make_shared<SallyInfo>(
            SallyInfo::BattleKind::NORMAL, Stage, 0, [this] { ++m_Backs; }, 0);
        m_Network->startRoutine(SallyWnd::Create(*GData::MainCanvas, m_Info));
        m_Clock.frames(8);
        auto* wnd = GData::MainCanvas->getComponentInChildren<SallyWnd>();
        EXPECT_NE(wnd, nullptr);
        return *wnd;
    }
    // Puts a hero into team 0 so that it can sortie.
    static void HeroInTeamZero() {
        // Edits a clone and hands it back through UpdateEditTeam, so the store receives a changed
        // team as it would from an editor. The second entry has an empty id and so names no hero
        // of the player's.
        auto team = GData::Get<EditTeamManager>().GetEditTeam(0)->Clone();
        team->EditDatas = {std::make_shared<GameCore::EditTeamSystem::Protocols::Structure::EditData>(0, Guid::NewGuid()),
                           std::make_shared<GameCore::EditTeamSystem::Protocols::Structure::EditData>(2, Guid())};
        GData::Get<EditTeamManager>().UpdateEditTeam(team);
    }
    // Entering needs a chosen support, hence the check first. The frames give the window time to
    // swap its pages before the team page is used.
    void GoToTeamPage(SallyWnd& wnd) {
        ASSERT_TRUE(wnd.SupportSelectPage && wnd.SupportSelectPage->SelectSupport);
        wnd.SupportSelectPage->ClickEnter();
        m_Clock.frames(6);
        ASSERT_TRUE(wnd.TeamSelectPage && wnd.TeamSelectPage->sceneObject().activeSelf());
    }

    // The same object as the row in the settings, so a change made before Open reaches the window
    // without a second AddRow.
    std::shared_ptr<GameCore::StageSystem::StageSetting> stage;
    std::shared_ptr<SallyInfo> m_Info;
    // Counts the runs of the back action passed to the model, so a test can tell one run from none
    // or two.
    int m_Backs = 0;
    // The AP store's refill reply, as the page hears it; outlives the pages that unsubscribe from it.
    static inline Platform::EventSource<> RefillAnswered;
    decltype(TeamSelect::SubscribeAddAPResponse) m_HeldSeam;
};

TEST_F(SallyWndTest, APTextColourAndBar) {
    struct Case {
        int32_t ap, max;
        std::string text;
        float fill;
    };
    // The warning colour needs AP strictly above the maximum: 60 of 50 has it, 50 of 50 does not,
    // and 3 of 0 does. The fill is AP divided by the maximum and capped at 1, so 20 of 50 gives
    // 0.4 and 60 of 50 gives 1 instead of 1.2. A maximum of 0 gives a full bar, which avoids the
    // division.
    const Case cases[] = {
        {60, 50, "<color=#FF0000>60</color>/50", 1.0f}, {50, 50, "<color=#4FEAFC>50</color>/50", 1.0f},
        {20, 50, "<color=#4FEAFC>20</color>/50", 0.4f}, {3, 0, "<color=#FF0000>3</color>/0", 1.0f},
        {0, 0, "<color=#4FEAFC>0</color>/0", 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TeamSelect::APText(c.ap, c.max), c.text);
        EXPECT_FLOAT_EQ(TeamSelect::APFill(c.ap, c.max), c.fill);
    }
}

TEST_F(SallyWndTest, ARefreshWithinThirtySecondsGivesAlert203) {
    SallyWnd& wnd = Open();
    SupportSelect& page = *wnd.SupportSelectPage;
    m_Clock.advance(30.0f);
    page.ClickRefreshSupport();
    EXPECT_EQ(Sent<C2M_GetSupport>().size(), 1u);
    m_Clock.advance(29.0f);
    page.ClickRefreshSupport();
    EXPECT_EQ(Sent<C2M_GetSupport>().size(), 1u);
    EXPECT_EQ(AlertBody(), "string#203");
    CloseAlert();
    // Now 30.5 seconds after the accepted press but only 1.5 after the refused one. The request
    // goes out, so a refused press must not restart the wait.
    m_Clock.advance(1.5f);
    page.ClickRefreshSupport();
    EXPECT_EQ(Sent<C2M_GetSupport>().size(), 2u);
}

TEST_F(SallyWndTest, FriendsReachTheCarouselOnlyWithTheRefreshsReplyAndATapOnTheirCardChoosesThem) {
    // The text form of a support: hero row and three numbers joined by "#", here "6001#10#1#1". It
    // has to be in the row before Open, because the model takes its supports from the stage.
    stage->SupportNPCInfo = std::to_string(HeroRow) + "#10#1#1";
    // Removes the lender the constructor added, leaving the stage's support as the sole candidate.
    GData::Get<FriendManager>().UpdateBattleSupport({}, {});
    SallyWnd& wnd = Open();
    SupportSelect& page = *wnd.SupportSelectPage;
    SupportList& list = *page.SupportListObj;
    // Finds a card by where it stands, since cards slide while keeping their identity. Half a unit
    // of tolerance absorbs rounding, and null means that no card stands there. The centre is 0 and
    // the next card to the right is 250.
    auto cardAt = [&list](float x) -> SupportHeroUnit* {
        for (const auto& unit : list.Units)
            if (unit && std::fabs(unit->PositionX() - x) < 0.5f) return unit.get();
        return nullptr;
    };
    ASSERT_TRUE(cardAt(250.0f));
    EXPECT_EQ(cardAt(250.0f)->Index, 0) << "the stage's own support alone fills every card";
    const std::string npc = page.SupportName->text();

    m_Clock.advance(30.0f);
    page.ClickRefreshSupport();
    ASSERT_EQ(Sent<C2M_GetSupport>().size(), 1u);
    // The store is filled before the event is raised because the event carries no data: whoever
    // hears it has to read the new lenders from the store.
    GData::Get<FriendManager>().UpdateBattleSupport(std::vector{Lender("Ann", "inv-ann")}, {});
    BattleProtocolHandle::GetSupportAction.Raise();
    m_Clock.advance(0.5f);
    SupportHeroUnit* right = cardAt(250.0f);
    ASSERT_TRUE(right);
    // Two candidates now: the stage's support keeps index 0 in the centre, and Ann, index 1, takes
    // the card beside it.
    EXPECT_EQ(right->Index, 1);
    EXPECT_EQ(page.SupportName->text(), npc) << "the centre card keeps the stage's support";

    ASSERT_TRUE(Engine::Pointer::tap(right->sceneObject()));
    m_Clock.advance(0.2f);
    // The card that was tapped has itself travelled from 250 to 0; the choice is not made by
    // refilling the centre card.
    EXPECT_FLOAT_EQ(right->PositionX(), 0.0f);
    EXPECT_EQ(page.SupportName->text(), "Ann");
    ASSERT_TRUE(page.SelectSupport);
    EXPECT_EQ(page.SelectSupport->Name, "Ann");
}

TEST_F(SallyWndTest, ASortieSendsTheTeamWithTheChosenSupportAndTheWindowClosesWhenTheBattleIsCreated) {
    HeroInTeamZero();
    m_Prefs->SetString(PlayerPrefsManager::AccountKey("BattleRecord"), "orders");
    SallyWnd& wnd = Open();
    ASSERT_TRUE(wnd.SupportSelectPage->SelectSupport);
    EXPECT_EQ(wnd.SupportSelectPage->SelectSupport->Name, "Ann");
    GoToTeamPage(wnd);
    // Entering the team page is what writes the support into the model. The page must then show
    // that very hero object, not a second one built from the same lender.
    ASSERT_TRUE(m_Info->SelectHero);
    TeamSelect& page = *wnd.TeamSelectPage;
    EXPECT_EQ(page.APValue->text(), "<color=#4FEAFC>40</color>/50");
    EXPECT_EQ(page.StageAP->text(), "string#951 6");
    ASSERT_TRUE(page.EditTeamObj);
    EXPECT_EQ(page.EditTeamObj->SelectSupportHero, m_Info->SelectHero->Hero);

    // Taken right before the press, so a rise of exactly one shows a single commit. Two commits
    // would leave a moment in which only one of the changes was stored.
    const int saves = m_Prefs->SaveCount();
    page.ClickSally();
    EXPECT_EQ(m_Prefs->SaveCount(), saves + 1) << "the old record and the team commit together";
    // Pressed again with no frame in between, so the first press has to mark the page as
    // connecting before it returns, not when the request leaves.
    page.ClickSally();
    m_Clock.frames(3);
    const auto sent = Sent<C2M_CreateBattle>();
    ASSERT_EQ(sent.size(), 1u) << "a second press while connecting does nothing";
    EXPECT_EQ(sent[0]->Team, 0);
    EXPECT_EQ(Velmo::StrOrEmpty(sent[0]->FriendInviteId), "inv-ann");
    EXPECT_FALSE(m_Prefs->HasKey(PlayerPrefsManager::AccountKey("BattleRecord")))
        << "the interrupted battle's orders go before the request is answered";
    page.ClickBack();
    EXPECT_TRUE(page.sceneObject().activeSelf()) << "back is ignored while connecting";

    // Joins the router only now, so that the refusal below reaches the battle handler and through
    // it the page.
    BattleProtocolHandle battles(m_Network->ProtocolRouter());
    auto refused = std::make_shared<GameCore::BattleSystem::Protocols::M2C_CreateBattle>();
    refused->Result = GameCore::BattleSystem::Protocols::CreateBattleResultType::AP_NOT_ENOUGH;
    Receive(refused);
    // A refusal has to undo everything the press set up: the connecting state, the mask and the
    // ignored back button. The window itself stays open for another try.
    EXPECT_FALSE(page.Connecting);
    EXPECT_FALSE(MaskUp());
    EXPECT_EQ(AlertBody(), "string#211");
    CloseAlert();

    // A stage with an opening story tells the screens the battle is being created before the story.
    GData::Install<StageManager>();
    // The parameter ties the created battle to the stage row that has the opening story. No
    // request is pending any more, so the window closes on the news of the battle and not on its
    // own connecting state.
    auto created = std::make_shared<GameCore::BattleSystem::Protocols::Structure::CreateBattleData>();
    created->Parameter = Stage;
    MainScreen::CheckBattleBeforDialog(created);
    m_Clock.frames(2);
    EXPECT_EQ(GData::MainCanvas->getComponentInChildren<SallyWnd>(), nullptr);
}

TEST_F(SallyWndTest, ASortieWhoseCommitIsRefusedGoesOutAndTheNextCommitSavesItsRecord) {
    HeroInTeamZero();
    const std::string record = PlayerPrefsManager::AccountKey("BattleRecord");
    const std::string team = PlayerPrefsManager::AccountKey("Team");
    m_Prefs->SetString(record, "orders");
    // Commits the record first, so that the saved copy differs from the working one once the
    // sortie deletes it.
    m_Prefs->Save();
    SallyWnd& wnd = Open();
    GoToTeamPage(wnd);
    TeamSelect& page = *wnd.TeamSelectPage;
    m_Prefs->RefuseSaves = true;
    // The click has to swallow the failed save, because the request is not to depend on it.
    EXPECT_NO_THROW(page.ClickSally());
    m_Clock.frames(3);
    EXPECT_EQ(Sent<C2M_CreateBattle>().size(), 1u) << "the sortie goes out";
    EXPECT_TRUE(page.Connecting);
    // The saved state is still the one from before the press: the old record is there and the team
    // is not. Both changes remain pending in memory.
    EXPECT_TRUE(m_Prefs->Saved().Has(record));
    EXPECT_FALSE(m_Prefs->Saved().Has(team));
    m_Prefs->RefuseSaves = false;
    // A commit writes everything pending, so the deletion and the team land together without the
    // sortie repeating them.
    EXPECT_TRUE(PlayerPrefsManager::Commit());
    EXPECT_FALSE(m_Prefs->Saved().Has(record));
    EXPECT_TRUE(m_Prefs->Saved().Has(team));
}

TEST_F(SallyWndTest, ATapOnASlotOfTheTeamPageOpensTheHeroPickerOverThatPage) {
    // Members are initialised before the constructor's body runs, so the copies hold the hooks as
    // they were before Register replaces them. The destructor puts them back even when a failed
    // ASSERT leaves the test early; otherwise later tests would open real windows.
    struct Registered {
        decltype(Team::OpenHeroPicker) team = Team::OpenHeroPicker;
        decltype(EditSupportWnd::OpenHeroPicker) support = EditSupportWnd::OpenHeroPicker;
        decltype(WindowCreators::EditTeamWnd) editor = WindowCreators::EditTeamWnd;
        decltype(WindowCreators::SallyWnd) sortie = WindowCreators::SallyWnd;
        Registered() { TeamWindows::Register(); }
        ~Registered() {
            Team::OpenHeroPicker = team;
            EditSupportWnd::OpenHeroPicker = support;
            WindowCreators::EditTeamWnd = editor;
            WindowCreators::SallyWnd = sortie;
        }
    } registered;
    SallyWnd& wnd = Open();
    GoToTeamPage(wnd);
    TeamSelect& page = *wnd.TeamSelectPage;
    ASSERT_TRUE(page.EditTeamObj && page.EditTeamObj->TeamDragObj);
    Team& centre = *page.EditTeamObj->TeamDragObj->Teams[1];
    // Asks for the picker directly on the first hero slot of the centre team, as a tap on that
    // slot would.
    centre.ResetEditHero(*centre.TeamHeros[0]);
    m_Clock.frames(10);
    ASSERT_TRUE(centre.m_EditTeamSelectWnd);
    // The parent matters, not just the existence of the picker: as a child of the page it is drawn
    // over that page and goes away with it.
    EXPECT_TRUE(centre.m_EditTeamSelectWnd->sceneObject().isChildOf(page.sceneObject()));
}

TEST_F(SallyWndTest, ASortieStopsWithoutAHeroOrWithoutAP) {
    SallyWnd& wnd = Open();
    GoToTeamPage(wnd);
    // AP is 40 against a cost of 6, so only the empty team can stop this press.
    wnd.TeamSelectPage->ClickSally();
    EXPECT_EQ(AlertBody(), "string#3143") << "the support marker alone is no team";
    CloseAlert();
    HeroInTeamZero();
    // One short of the cost of 6. The team is valid by now, so AP is the remaining reason to stop.
    FakeFatigue::AP = 5;
    wnd.TeamSelectPage->ClickSally();
    EXPECT_EQ(AlertBody(), "string#211") << "AP short and nothing to refill it with";
    EXPECT_TRUE(Sent<C2M_CreateBattle>().empty());
}

TEST_F(SallyWndTest, ShortAPLeadsThroughTheItemChoiceToTheRefillRequest) {
    auto apRow = std::make_shared<GameCore::ItemSystem::ItemSetting>();
    apRow->Id = 720;
    apRow->ItemFeature = GameCore::ItemSystem::ItemFeature::AP;
    // One potion restores 10 AP, the number behind the amount suggested further down.
    apRow->Parameter1 = 10;
    AddRow(GData::Settings().Item, apRow);
    GData::Install<ItemManager>();
    auto potion = std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>();
    potion->UniqueId = Guid::NewGuid();
    potion->ItemId = 720;
    potion->Amount = 3;
    GData::Get<ItemManager>().LoadItem(std::vector{potion}, {});
    HeroInTeamZero();
    SallyWnd& wnd = Open();
    GoToTeamPage(wnd);

    FakeFatigue::AP = 50;
    FakeFatigue::MaxAP = 50;
    // Works on a copy, so the new cost stays in this model and the settings row keeps its own.
    // Casting away const is allowed because the copy itself was created non-const.
    m_Info->StageXml = std::make_shared<GameCore::StageSystem::StageSetting>(*m_Info->StageXml);
    // A cost above the maximum is the way to be short of AP while AP is full: 50 of 50 does not
    // cover 60. The press then has to report full AP instead of offering a refill.
    std::const_pointer_cast<GameCore::StageSystem::StageSetting>(m_Info->StageXml)->CostAP = 60;
    wnd.TeamSelectPage->ClickSally();
    EXPECT_EQ(AlertBody(), "string#907") << "AP already full";
    CloseAlert();

    FakeFatigue::AP = 5;
    std::const_pointer_cast<GameCore::StageSystem::StageSetting>(m_Info->StageXml)->CostAP = 6;
    wnd.TeamSelectPage->ClickSally();
    m_Clock.frames(3);
    // Looked up on the alert canvas, which is separate from the main canvas that holds the sortie
    // window.
    auto* picker = GData::AlertCanvas->getComponentInChildren<SelectItemWnd>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->TitleText->text(), "string#508");
    auto cells = picker->sceneObject().getComponentsInChildren<ItemObj>();
    ItemObj* cell = nullptr;
    // Compares the item object itself, so the picker has to list the record from the store and not
    // a copy of it.
    for (ItemObj* c : cells)
        if (c->Data == potion) cell = c;
    ASSERT_TRUE(cell);
    picker->ClickItem(cell);
    m_Clock.frames(3);
    auto* use = GData::AlertCanvas->getComponentInChildren<UseItemWnd>();
    ASSERT_TRUE(use && use->Info);
    EXPECT_EQ(use->Info->Feature, UseItemInfo::InfoFeature::AddAP);
    // At 5 of 50 there are 45 AP missing, which four potions would not fill, but only three are
    // held. The stock sets the limit, and 3 times 10 brings AP to 35.
    EXPECT_EQ(use->Info->SelectNumber, 3u) << "three potions fill the missing 45 AP best";
    use->ClickEnter();
    m_Clock.frames(30);
    const auto sent = Sent<GameCore::FatigueSystem::Protocols::C2M_AddAP>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->ItemUniqueId, potion->UniqueId);
    // The refill does not send the sortie by itself; it takes another press.
    EXPECT_TRUE(Sent<C2M_CreateBattle>().empty());
    // No reply is given on purpose, so the wait runs out and the mask has to lift without one.
    m_Clock.advance(10.5f);
    EXPECT_FALSE(MaskUp()) << "a refill that times out lifts its mask";

    // The refill's reply shows the new AP at once, and the sortie then goes through.
    FakeFatigue::AP = 35;
    // Runs the handler the page subscribed through the replaced hook. AP was set to 35 just
    // before, since the handler reads the store.
    RefillAnswered.Raise();
    EXPECT_EQ(wnd.TeamSelectPage->APValue->text(), "<color=#4FEAFC>35</color>/50");
    wnd.TeamSelectPage->ClickSally();
    m_Clock.frames(3);
    EXPECT_EQ(Sent<C2M_CreateBattle>().size(), 1u);
}

// The sortie's refill list holds the points entry whenever the shop sells AP for points, short of
// the price or not: the entry's own use dialog refuses what the points do not cover.
TEST_F(SallyWndTest, TheRefillListHoldsThePointsEntryWheneverTheShopSellsAPForPoints) {
    constexpr uint32_t Shop = 302;
    struct Case {
        const char* name;
        uint32_t points;
        bool shopRow;
        GameCore::ItemSystem::ItemFeature pointFeature;
        bool offered;
    };
    using Feature = GameCore::ItemSystem::ItemFeature;
    const Case cases[] = {
        {"points cover the price", 100, true, Feature::FreePoint, true},
        {"points short of the price", 99, true, Feature::FreePoint, true},
        {"no shop entry", 1000, false, Feature::FreePoint, false},
        {"item 2 is not points", 1000, true, Feature::AP, false},
    };
    // Tells the page which shop row sells AP. The row itself exists only in the cases that add it.
    SetParameters({{GameCore::ParameterDefine::Add_AP_Shop_Id, static_cast<int32_t>(Shop)}});
    auto apRow = std::make_shared<GameCore::ItemSystem::ItemSetting>();
    apRow->Id = 720;
    apRow->ItemFeature = Feature::AP;
    GData::Install<ItemManager>();
    const auto potion =
        std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>(Guid::NewGuid(), Guid(), 720u, 1u);
    GData::Get<ItemManager>().LoadItem(std::vector{potion}, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the whole table, so a row from the case before cannot linger. In the case without
        // a shop entry it stays null, and the list has to be built without it.
        GData::Settings().ShopItem = nullptr;
        if (c.shopRow) {
            auto shop = std::make_shared<GameCore::ShopSystem::ShopItemSetting>();
            shop->Id = Shop;
            shop->Price = 100;
            AddRow(GData::Settings().ShopItem, shop);
        }
        // Rebuilt for each case because the points row changes its feature: a leftover row would
        // share its id with the new one.
        GData::Settings().Item = nullptr;
        AddRow(GData::Settings().Item, apRow);
        auto point = std::make_shared<GameCore::ItemSystem::ItemSetting>();
        point->Id = TeamSelect::PointItemId;
        point->ItemFeature = c.pointFeature;
        AddRow(GData::Settings().Item, point);
        auto coins = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
        // The price is 100, so the first two cases stand exactly at it and one below it; both are
        // offered.
        coins->Point = c.points;
        GData::CoinManager().UpdateCoinData(coins);

        const auto choices = TeamSelect::GetAddAPItem();
        // The held potion is there in every case and comes first, so only a second entry depends
        // on the shop.
        ASSERT_EQ(choices.size(), c.offered ? 2u : 1u);
        EXPECT_EQ(choices[0], potion);
        if (c.offered) {
            EXPECT_EQ(choices[1]->ItemId, TeamSelect::PointItemId);
            // The points entry stands for a currency and not for a held item, hence no amount and
            // no unique id; the item id alone identifies it.
            EXPECT_EQ(choices[1]->Amount, 0u);
            EXPECT_TRUE(choices[1]->UniqueId.IsEmpty());
        }
    }
}

TEST_F(SallyWndTest, WhileATutorialRunsTheWindowRegistersWithItAndItsStepsChooseTheSupport) {
    // Replaces the real step with a counter, so the tutorial's own progress does not run and each
    // call from the window can be counted.
    struct CountingGuide final : GuideWnd {
        int Steps = 0;
        void NextGuide() override { ++Steps; }
    };
    auto& guide = m_Scene.createObject("GuideWnd").addComponent<CountingGuide>();
    GuideWnd::Instance = &guide;
    // The tutorial offers the stage's own supports only.
    stage->SupportNPCInfo = std::to_string(HeroRow) + "#10#1#1";
    SallyWnd& wnd = Open();
    EXPECT_EQ(guide.SallyWnd.get(), &wnd);
    // Opening the window is the first step, before a support has been chosen.
    EXPECT_EQ(guide.Steps, 1);
    EXPECT_FALSE(wnd.GuideGetSupportInfo());
    wnd.GuideSupportSelect();
    m_Clock.frames(6);
    EXPECT_EQ(guide.Steps, 2) << "the chosen support is a step";
    EXPECT_EQ(wnd.GuideGetSupportInfo(), m_Info->SelectHero);
    // Cleared before Close, so the guide's reference to the window has to become empty without the
    // window reaching the guide through the instance.
    GuideWnd::Instance = nullptr;
    wnd.Close();
    m_Clock.frames(1);
    EXPECT_FALSE(guide.SallyWnd);
}

TEST_F(SallyWndTest, BackFromTheSupportPageRunsTheSortiesBackActionAndCloses) {
    SallyWnd& wnd = Open();
    // On the first page, back leaves the sortie altogether. One press runs the back action exactly
    // once, and the frame after it lets the window disappear.
    wnd.SupportSelectPage->ClickBack();
    m_Clock.frames(1);
    EXPECT_EQ(m_Backs, 1);
    EXPECT_EQ(GData::MainCanvas->getComponentInChildren<SallyWnd>(), nullptr);
}

}  // namespace
}  // namespace Velmo::Testing

// The rank-up tab: before and after, what blocks a rank-up (level, materials, money), the
// no-further-rank notice, the confirmation text by rank, the request with its reply, failure and
// time-out, the effect ending in the summary, the voice by the new rank and the material slots.
#include "heroes/HeroRankupWnd.h"

#include <gtest/gtest.h>

#include "app/Preferences/PlayerPrefsManager.h"
#include "gamecore/HeroSystem/VoiceSetting.h"
#include "gamecore/ItemSystem/ItemSourceSetting.h"
#include "gamecore/ParameterDefine.h"
#include "tests/engine/LiveTree.h"
#include "tests/heroes/HeroPanelFixture.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Kit/Subscriptions.h"

namespace Velmo::Testing {
namespace {

using GameCore::HeroSystem::DemandMaterialSetting;
using GameCore::HeroSystem::RankType;
using GameCore::HeroSystem::Protocols::C2M_HeroRankup;
using GameCore::HeroSystem::Protocols::M2C_HeroRankup;
using GameCore::ItemSystem::ItemFeature;
using ItemData = GameCore::ItemSystem::Protocols::Structure::ItemData;

// The constructor fills the setting tables and builds one panel. A test then sets stock and money,
// opens a hero through Open or Ready, and reads the panel's labels and objects by path. Confirmed
// requests are looked up in m_Client, and Reply feeds an answer back, which reaches the panel
// through the event wired in the constructor. Nothing moves on by itself: time-outs, effects and
// the removal of a closed box need m_Clock to be stepped.
class HeroRankupWndTest : public HeroPanelTest {
protected:
    HeroRankupWndTest() {
        using P = GameCore::ParameterDefine;
        // The five caps all differ, so a cap read from a label also tells which rank it was taken
        // from.
        SetParameters({{P::N_Hero_Max_Level, 5},
                       {P::R_Hero_Max_Level, 10},
                       {P::SR_Hero_Max_Level, 20},
                       {P::SSR_Hero_Max_Level, 30},
                       {P::UR_Hero_Max_Level, 40}});
        // Heroes 200 to 204 form one chain from N to UR, each row naming the next hero id and then
        // its demand row. Only 201 uses demand 1, which costs money and materials; 200, 202 and
        // 203 use demand 2, which asks for nothing. The last number, where given, is the cost that
        // the summary prints. Hero 204 ends the chain with next id 0.
        HeroRow(200, RankType::N, 201, 2);
        HeroRow(201, RankType::R, 202, 1, 3);
        HeroRow(202, RankType::SR, 203, 2, 5);
        HeroRow(203, RankType::SSR, 204, 2, 8);
        HeroRow(204, RankType::UR, 0, 2);
        HeroRow(206, RankType::R, 999, 1);   // names a next rank that does not exist
        HeroRow(207, RankType::R, 202, 99);  // its demand row is missing
        // Two real materials are followed by two edge cases: item 0 with an amount of 5, and item
        // 33 with an amount of 0. The first test checks that the former gets no slot and the
        // latter does.
        Demand(1, 1000, {{31, 2}, {32, 1}, {0, 5}, {33, 0}});
        Demand(2, 0, {});
        ItemRow(31, ItemFeature::NormalItem);
        ItemRow(32, ItemFeature::NormalItem);
        ItemRow(33, ItemFeature::NormalItem);
        // Only item 31 gets a source row. Item 32 stays without one, so that the tap test has a
        // material that opens nothing.
        auto source = std::make_shared<GameCore::ItemSystem::ItemSourceSetting>();
        source->Id = 31;
        AddRow(GData::Settings().ItemSource, source);
        // The level label stands on the canvas outside the panel. Open passes it to SetData, and
        // the panel writes the level text into it.
        Engine::SceneObject& level = m_Scene.createObject("HeroLevel", m_Canvas);
        m_Level = &level.addComponent<Engine::Label>();
        m_Panel = &Panel<HeroRankupWnd>(BuildHeroRankupWnd);
        m_Panel->CloseDialogAction = [this] { ++m_DialogCloses; };
        m_Panel->OpenSourceWndAction = [this](const SourceMaterialInfo& info) { m_Sources.push_back(info); };
        // This carries the rank-up event to the panel. The success test depends on it: after
        // Reply, the redraw, the summary text and the effect all come from HeroRankupCallback.
        m_Events.Listen(HeroProtocolHandle::HeroRankupAction, [this] { m_Panel->HeroRankupCallback(); });
    }

    static void Demand(uint32_t id, uint32_t money, std::vector<std::pair<uint32_t, uint32_t>> materials) {
        auto row = std::make_shared<DemandMaterialSetting>();
        row->Id = id;
        row->CostMoney = money;
        // Padding to four pairs fills the missing ones with {0, 0}, so the fixed indexes below are
        // valid for a short or empty list. Demand(2, 0, {}) therefore becomes four slots of item
        // 0. Anything after a fourth pair would be cut off.
        materials.resize(4);
        row->NeedItemA = materials[0].first;
        row->Item_A_Amount = materials[0].second;
        row->NeedItemB = materials[1].first;
        row->Item_B_Amount = materials[1].second;
        row->NeedItemC = materials[2].first;
        row->Item_C_Amount = materials[2].second;
        row->NeedItemD = materials[3].first;
        row->Item_D_Amount = materials[3].second;
        AddRow(GData::Settings().DemandMaterial, row);
    }
    // Replaces what the player owns.
    static void Owned(std::vector<std::pair<uint32_t, uint32_t>> amounts) {
        // Every stack gets a new unique id, so two entries with the same item id would be two
        // separate stacks.
        std::vector<std::shared_ptr<ItemData>> items;
        for (const auto& [id, amount] : amounts)
            items.push_back(std::make_shared<ItemData>(Guid::NewGuid(), Guid(), id, amount));
        GData::Get<ItemManager>().LoadItem(std::span<const std::shared_ptr<ItemData>>(items), {});
    }
    void Open(const HeroPtr& hero, bool canOpenSource = true) { m_Panel->SetData(hero, m_Level, canOpenSource); }
    std::string Text(std::string_view path) { return LabelAt(*m_Panel, path); }
    bool Shown(std::string_view path) { return ObjectAt(*m_Panel, path).activeSelf(); }
    bool ButtonOn() { return At<Engine::Button>(*m_Panel, "RankupBtn").interactable(); }
    // This is null while no box stands under the alert canvas, which is how the tests see that a
    // click was refused.
    static AlertYesNoWnd* YesNo() { return GData::AlertCanvas->getComponentInChildren<AlertYesNoWnd>(); }
    // A hero at its cap with everything the rank-up asks.
    HeroPtr Ready(uint32_t heroId, int32_t level) {
        // The stock matches demand 1 exactly, and 1500 money leaves 500 after its cost of 1000.
        // Both are set before Open, since opening draws the panel from them. The level is up to
        // the caller: the source-window test passes 5 for a cap of 10, so that only the level
        // blocks the rank-up.
        Owned({{31, 2}, {32, 1}});
        SetMoney(1500);
        HeroPtr hero = AddHero(heroId, level);
        Open(hero);
        return hero;
    }

    Engine::Label* m_Level = nullptr;
    HeroRankupWnd* m_Panel = nullptr;
    int m_DialogCloses = 0;
    std::vector<SourceMaterialInfo> m_Sources;
    Kit::Subscriptions m_Events;
};

TEST_F(HeroRankupWndTest, TheErrorLinesAndTheButtonFollowLevelMaterialsAndMoney) {
    struct Case {
        const char* name;
        int32_t level;
        uint32_t owned31;
        uint32_t money;
        std::string error;
        bool moneyRed;
        bool can;
    };
    // Hero 201 has a cap of 10 and needs two of item 31 and 1000 money. Each case moves one or two
    // of these just under the limit, such as 999 money or one piece of item 31. Level and
    // materials give error lines, level first and joined by a line break. Missing money gives no
    // line and only turns the price red.
    const Case cases[] = {
        {"below the cap", 5, 2, 1000, "string#5286", false, false},
        {"one material short", 10, 1, 1000, "string#5454", false, false},
        {"both short", 9, 0, 1000, "string#5286\nstring#5454", false, false},
        {"money short", 10, 2, 999, "", true, false},
        {"everything there", 10, 2, 1000, "", false, true},
    };
    // The mark on the button is compared with c.can below, so the prompt preference has to be on
    // before the panel is opened.
    PlayerPrefsManager::SetOpenPrompt(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Owned({{31, c.owned31}, {32, 1}});
        SetMoney(c.money);
        Open(AddHero(201, c.level));
        EXPECT_EQ(Text("NeedItemArea/Error"), c.error);
        // The green channel is enough to tell the two colours apart: it is 0 in the red price and
        // 1 in the normal one.
        EXPECT_EQ(At<Engine::Label>(*m_Panel, "NeedItemArea/NeedMoney").color.g, c.moneyRed ? 0.0f : 1.0f);
        EXPECT_EQ(Text("NeedItemArea/NeedMoney"), "1000");
        EXPECT_EQ(Text("NeedItemArea/TotalMoney"), std::to_string(c.money));
        EXPECT_EQ(ButtonOn(), c.can);
        EXPECT_EQ(m_Panel->CheckCanRankup(), c.can);
        EXPECT_EQ(Shown("RankupBtn/Prompt"), c.can);
        // A blocked button carries a material on its image, and a usable one carries none.
        EXPECT_EQ(At<Engine::Image>(*m_Panel, "RankupBtn").material == nullptr, c.can);
        // Below the cap the level is red: level 9 reads "string#5294 FF0000,9,10", and level 10
        // changes the colour to 00FFFF.
        EXPECT_EQ(m_Level->text(), std::string("string#5294 ") + (c.level < 10 ? "FF0000" : "00FFFF") + "," +
                                       std::to_string(c.level) + ",10");
        // The slot shows owned before needed. With one piece of item 31 it reads "string#3319
        // FF0000,1,2", and with two the colour becomes 000000.
        EXPECT_EQ(Text("NeedItemArea/CostItem0/Num"), std::string("string#3319 ") + (c.owned31 < 2 ? "FF0000" : "000000") +
                                                          "," + std::to_string(c.owned31) + ",2");
    }
    // These values come from the hero's row and the next one, not from the level or stock, so
    // checking them once after the loop covers the cases above. Text 5290 stands for R and 5291
    // for SR.
    EXPECT_EQ(Text("Info/BeforeRank"), "string#5290");
    EXPECT_EQ(Text("Info/AfterRank"), "string#5291");
    EXPECT_EQ(Text("Info/BeforeMaxLevel"), "10");
    EXPECT_EQ(Text("Info/AfterMaxLevel"), "20");
    EXPECT_TRUE(Shown("Info/RankArrow"));
    // A material of item 0 demands nothing and has no slot; one of amount 0 still shows.
    EXPECT_TRUE(Shown("NeedItemArea/CostItem1"));
    EXPECT_FALSE(Shown("NeedItemArea/CostItem2"));
    EXPECT_TRUE(Shown("NeedItemArea/CostItem3"));
}

TEST_F(HeroRankupWndTest, WithoutAFurtherRankTheNoticeShowsTheRankAndCap) {
    struct Case {
        const char* name;
        uint32_t heroId;
        int32_t level;
        std::string rank, cap, levelColour;
    };
    // There are three ways to have no further rank: next id 0, a next id without a row, and a
    // missing demand row. The second case also shows that a level below the cap is drawn FFFFFF
    // here, and not FF0000 as it is when a rank-up is possible later.
    const Case cases[] = {
        {"UR at its cap", 204, 40, "string#5293", "40", "00FFFF"},
        {"next rank missing", 206, 3, "string#5290", "10", "FFFFFF"},
        {"demand row missing", 207, 10, "string#5290", "10", "00FFFF"},
    };
    // Everything a rank-up asks is there, so only the missing rank can grey the button.
    Owned({{31, 2}, {32, 1}});
    SetMoney(1500);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(AddHero(c.heroId, c.level));
        EXPECT_FALSE(Shown("NeedItemArea"));
        EXPECT_TRUE(Shown("NeedItemAreaMax"));
        EXPECT_EQ(Text("NeedItemAreaMax/MaxRank"), c.rank);
        EXPECT_EQ(Text("NeedItemAreaMax/URMaxLevel"), c.cap);
        for (const char* empty : {"Info/BeforeRank", "Info/AfterRank", "Info/BeforeMaxLevel", "Info/AfterMaxLevel"})
            EXPECT_EQ(Text(empty), "");
        EXPECT_FALSE(Shown("Info/RankArrow"));
        EXPECT_FALSE(Shown("Info/LevelArrow"));
        EXPECT_EQ(m_Level->text(), "string#5294 " + c.levelColour + "," + std::to_string(c.level) + "," + c.cap);
        EXPECT_FALSE(ButtonOn());
        EXPECT_FALSE(m_Panel->CheckCanRankup());
    }
    // Calling the handler directly bypasses the greyed button, so this shows that the handler
    // itself refuses to open a box.
    m_Panel->ClickRankupBtn();
    EXPECT_EQ(YesNo(), nullptr);
}

TEST_F(HeroRankupWndTest, TheConfirmationNamesBothRanksAndTheMoneyWithTheExtraLineAboveR) {
    struct Case {
        uint32_t heroId;
        int32_t level;
        std::string text;
    };
    const Case cases[] = {
        {200, 5, "string#5295 Hero200,string#5289,string#5290,1500,1500"},
        {201, 10, "string#5295 Hero201,string#5290,string#5291,1500,500"},
        {202, 20, "string#5295 Hero202,string#5291,string#5292,1500,1500\nstring#5296"},
        {203, 30, "string#5295 Hero203,string#5292,string#5293,1500,1500\nstring#5296"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heroId);
        Ready(c.heroId, c.level);
        m_Panel->ClickRankupBtn();
        AlertYesNoWnd* box = YesNo();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->CommentText->text(), c.text);
        EXPECT_EQ(box->TitleText->text(), "string#5305");
        box->ClickNoBtn();
        // The closed box is gone only after a frame. Without this step the next round's YesNo
        // could still find the old one.
        m_Clock.frames(1);
    }
    // Four rounds answered with No give four close calls, and none of them may send a request.
    EXPECT_EQ(m_DialogCloses, 4);
    EXPECT_TRUE(m_Client->SentOf<C2M_HeroRankup>().empty());
}

TEST_F(HeroRankupWndTest, YesSendsOnceAndATimeOutClearsTheFlag) {
    HeroPtr hero = Ready(201, 10);
    m_Panel->ClickRankupBtn();
    YesNo()->ClickYesBtn();
    m_Clock.frames(1);
    ASSERT_EQ(m_Client->SentOf<C2M_HeroRankup>().size(), 1u);
    EXPECT_EQ(m_Client->SentOf<C2M_HeroRankup>()[0]->HeroUniqueId, hero->UniqueId);
    EXPECT_TRUE(m_Panel->Sending());
    m_Panel->ClickRankupBtn();  // outstanding: no second box
    EXPECT_EQ(YesNo(), nullptr);
    // No reply is fed in, so after 10.5 seconds the request has timed out. The flag must be
    // cleared or the button would stay dead, and m_Alerts shows that the panel raised no alert of
    // its own.
    m_Clock.advance(10.5f);
    EXPECT_FALSE(m_Panel->Sending());
    EXPECT_EQ(m_Alerts, std::vector<uint32_t>{});
}

TEST_F(HeroRankupWndTest, ARefusalAlertsAndLeavesThePanelAsItWas) {
    Ready(201, 10);
    m_Panel->ClickRankupBtn();
    YesNo()->ClickYesBtn();
    m_Clock.frames(1);
    auto refusal = std::make_shared<M2C_HeroRankup>();
    refusal->Result = M2C_HeroRankup::ResultType::MoneyError;
    Reply(refusal);
    EXPECT_EQ(m_Alerts, std::vector<uint32_t>{5302});
    // A refusal has to release the waiting mask and the sending flag just as a success does,
    // because a click is ignored while a request counts as outstanding.
    EXPECT_EQ(m_MaskCloses, 1);
    EXPECT_FALSE(m_Panel->Sending());
    EXPECT_EQ(Text("Info/BeforeRank"), "string#5290");
    EXPECT_FALSE(Locked());
}

TEST_F(HeroRankupWndTest, SuccessRedrawsThePanelPlaysTheEffectAndTheSummaryComesAtItsEnd) {
    // Both rounds run on the same panel, so the second also shows that the first left no lock,
    // effect or flag behind.
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "played out");
        HeroPtr hero = Ready(201, 10);
        m_Panel->ClickRankupBtn();
        YesNo()->ClickYesBtn();
        m_Clock.frames(1);
        auto reply = std::make_shared<M2C_HeroRankup>();
        // The reply keeps the unique id and changes the hero id from 201 to 202: a rank-up turns
        // the same owned hero into the next row's hero.
        reply->UpdateHero = std::make_shared<HeroData>(hero->UniqueId, hero->AccountId, 202);
        reply->UpdateHero->Level = 10;
        reply->UpdateCoin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
        reply->UpdateCoin->Money = 500;
        Reply(reply);

        // The summary still names Hero201, although the panel already holds hero 202. After the
        // name come the new rank, the old and new rank, the caps 10 and 20, and the costs 3 and 5
        // from the two rows.
        EXPECT_EQ(m_Panel->AlertWord, "string#5297 Hero201,string#5291,string#5290,string#5291,10,20,3,5");
        EXPECT_EQ(m_Panel->NowHero->HeroId, 202u);
        EXPECT_EQ(Text("Info/BeforeRank"), "string#5291");
        EXPECT_EQ(Text("NeedItemArea/TotalMoney"), "500");
        EXPECT_TRUE(Locked());
        EXPECT_TRUE(Shown("EffectMask"));
        EXPECT_EQ(ObjectAt(*m_Panel, "EffectPart").childCount(), 1u);
        if (skip) {
            // No time passes after the tap, so the skip must unlock input and open the summary
            // within the tap itself.
            m_Hand.tap(ObjectAt(*m_Panel, "EffectMask"));
        } else {
            // The effect is still running after 3.0 seconds and has ended by 3.6, which brackets
            // its length without fixing it exactly.
            m_Clock.advance(3.0f);
            EXPECT_EQ(AlertWnd::Instance.get(), nullptr);
            m_Clock.advance(0.6f);
        }
        EXPECT_FALSE(Locked());
        EXPECT_FALSE(Shown("EffectMask"));
        EXPECT_FALSE(m_Panel->EffectRunning());
        ASSERT_NE(AlertWnd::Instance.get(), nullptr);
        EXPECT_EQ(AlertComment(), m_Panel->AlertWord);
        EXPECT_EQ(AlertWnd::Instance->TitleText->text(), "string#5306");
        // The alert must go before the next round, or its check for a summary would be met by this
        // one.
        AlertWnd::Delete();
        m_Clock.frames(1);
    }
}

TEST_F(HeroRankupWndTest, WithoutTheNextRanksRowTheSummaryLeavesOutItsCapAndCost) {
    HeroPtr hero = AddHero(206, 10);
    Open(hero);
    // The callback is called directly, with no request or reply before it. The rank names still go
    // from R to SR although row 999 does not exist, while the new cap and new cost stay empty. The
    // old cost is 0 because row 206 was given none.
    m_Panel->HeroRankupCallback();
    EXPECT_EQ(m_Panel->AlertWord, "string#5297 Hero206,string#5291,string#5290,string#5291,10,,0,");
    EXPECT_TRUE(Locked());
    m_Hand.tap(ObjectAt(*m_Panel, "EffectMask"));
    EXPECT_FALSE(Locked());
    ASSERT_NE(AlertWnd::Instance.get(), nullptr);
    EXPECT_EQ(AlertComment(), m_Panel->AlertWord);
}

TEST_F(HeroRankupWndTest, TheVoiceIsPickedByTheNewRankFromTheLinesInTextOrder) {
    std::vector<std::shared_ptr<GameCore::HeroSystem::VoiceSetting>> rows;
    // The order b, a, c is deliberately unsorted: picking by position in the given list would
    // return voice_b for N instead of voice_a.
    for (const char* p : {"b", "a", "c"}) {
        rows.push_back(std::make_shared<GameCore::HeroSystem::VoiceSetting>());
        rows.back()->Parameter2 = p;
        rows.back()->FileName = std::string("voice_") + p;
    }
    // These are plain pointers into rows, which owns the settings and has to outlive them.
    const std::vector<HeroManager::Voice> voices{rows[0].get(), rows[1].get(), rows[2].get()};
    struct Case {
        RankType rank;
        const char* file;
    };
    const Case cases[] = {{RankType::N, "voice_a"},
                          {RankType::SR, "voice_a"},
                          {RankType::SSR, "voice_b"},
                          {RankType::UR, "voice_c"},
                          {RankType::None, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rank));
        const auto voice = HeroRankupWnd::RankUpVoice(voices, c.rank);
        // A null voice is turned into "none" on both sides, since a string cannot be built from a
        // null pointer.
        EXPECT_EQ(voice ? Velmo::StrOrEmpty(voice->FileName) : std::string("none"), c.file ? c.file : "none");
    }
    // UR takes the third line in sorted order, so with only two lines there is nothing to return.
    EXPECT_EQ(HeroRankupWnd::RankUpVoice({rows[0].get(), rows[1].get()}, RankType::UR), nullptr);
}

TEST_F(HeroRankupWndTest, ATapOnAMaterialWithASourceOpensTheSourceWindow) {
    HeroPtr hero = Ready(201, 5);
    m_Hand.tap(ObjectAt(*m_Panel, "NeedItemArea/CostItem0"));
    m_Hand.tap(ObjectAt(*m_Panel, "NeedItemArea/CostItem1"));  // no source row
    ASSERT_EQ(m_Sources.size(), 1u);
    EXPECT_EQ(m_Sources[0].SourceOpenType, SourceMaterialInfo::SourceType::HERO_RANKUP);
    EXPECT_EQ(m_Sources[0].HeroUID, hero->UniqueId);
    EXPECT_EQ(m_Sources[0].ItemXml->Id, 31u);
    EXPECT_TRUE(Shown("NeedItemArea/CostItem0/Magnifier"));
    Open(hero, false);
    EXPECT_FALSE(Shown("NeedItemArea/CostItem0/Magnifier"));

    // What changed while the source window was open shows when it closes.
    hero->Level = 10;
    // The panel holds the same hero object, but it redraws only when told to. Level 10 meets the
    // cap and Ready has already supplied the rest, so the button comes on.
    m_Panel->UpdateMaterial();
    EXPECT_TRUE(ButtonOn());
}

}  // namespace
}  // namespace Velmo::Testing

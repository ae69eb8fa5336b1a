// The home window's red dots and badges: the expedition dot against its finish time and idle
// heroes, the support-slot dot, the crystal-combination dot, the gift badge's count and overflow
// text, the friend requests, the banners not yet seen, the claimable quests, and the switch that
// hides the first five.
#include "home/MainWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Stores/IGuildManager.h"
#include "gamecore/EditTeamSystem/Protocols/Structure/EditTeamData.h"
#include "gamecore/ItemSystem/CrystalCombineSetting.h"
#include "gamecore/ParameterSetting.h"
#include "gamecore/StageSystem/Protocols/Structure/StageData.h"
#include "gamecore/SupportSystem/Protocols/Structure/SupportData.h"
#include "gamecore/BannerSystem/Structure/BannerData.h"
#include "gamecore/GiftBoxSystem/Protocols/Structure/GiftBoxData.h"
#include "home/BannerManager.h"
#include "home/GiftBoxManager.h"
#include "home/QuestManager.h"
#include "gamecore/QuestSystem/QuestSetting.h"
#include "stages/ExploreManager.h"
#include "stages/StageManager.h"
#include "team/EditTeamManager.h"
#include "team/SupportManager.h"
#include "tests/app/GameDataRows.h"
#include "tests/engine/LiveTree.h"
#include "tests/heroes/HeroPanelFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::HeroSystem::Element;

// The guild store's answers the guild dot reads, set by each case.
class GuildAnswers final : public IGuildManager {
public:
    // The store reports itself loaded from the start, so the guild dot depends on the answers
    // below and not on a pending load.
    bool IsLoad() const override { return true; }
    void SetIsLoad(bool) override {}
    void Setup(::Network&) override {}
    bool CheckCanSupportMember() const override { return CanSupport; }
    bool CheckCanApplicationMember() const override { return JoinRequests; }
    std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildCrusadeOpenData> NowOpenCrusade() const override {
        return Open;
    }
    GuildCharacterPtr Self() const override { return Member; }

    // With these defaults there is no support to give, no request, no open raid and no member
    // record, so the guild dot is off until a case changes something.
    bool CanSupport = false, JoinRequests = false;
    std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildCrusadeOpenData> Open;
    GuildCharacterPtr Member;
};

class HomePromptsTest : public HeroPanelTest {
protected:
    // The server time that the tests measure against. Finish, expiry and refresh times are placed
    // relative to it, so no result depends on the real clock.
    static inline const DateTime Noon{2025, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc};

    HomePromptsTest() {
        GData::Install<GuildAnswers>();
        GData::Install<EditTeamManager>();
        GData::Install<ExploreManager>();
        GData::Install<StageManager>();
        GData::Install<SupportManager>();
        GData::Install<GiftBoxManager>();
        GData::Install<BannerManager>();
        GData::Install<QuestManager>();
        // The stores and the server time are in place before the window is created, because the
        // window reads them while it opens.
        GData::SetServerTime(Noon);
        (void)m_Host.Stack->startRoutine(MainWnd::Create(*m_Canvas));
        m_Clock.frames(4);
        // This stays null if the window did not open, so the tests that use it begin by asserting
        // it.
        m_Wnd = MainWnd::Instance.get();
    }

    static HeroPtr Owned(uint32_t heroId, Element element = Element::LAND) {
        // The settings row is added on the first call for an id. A later call with the same id
        // adds another hero but keeps the first element, whatever is passed.
        if (!GData::Settings().Hero || !GData::Settings().Hero->Find(heroId)) {
            auto row = std::make_shared<GameCore::HeroSystem::HeroSetting>();
            row->Id = heroId;
            row->Element = element;
            AddRow(GData::Settings().Hero, row);
        }
        return AddHero(heroId, 1);
    }
    static void Away(DateTime finish) {
        auto data = std::make_shared<ExploreManager::ExploreData>();
        data->UniqueId = Guid::NewGuid();
        data->Team = 1;
        data->ExploreId = 1;
        data->FinishTime = finish;
        GData::Get<ExploreManager>().UpdateExplore(data);
    }
    // A mark that is missing counts as not shown. The mark's own switch is read, so a hidden
    // parent does not change the answer.
    bool Shown(const MainWnd::ObjectRef& mark) const { return mark && mark->activeSelf(); }

    MainWnd* m_Wnd = nullptr;
};

// The expedition finishes at noon. At 11:59 the dot stays off although hero 11 is idle, because a
// running expedition takes precedence; at exactly 12:00 it is on. With no expedition the idle hero
// alone lights it. The menu dot follows in each case.
TEST_F(HomePromptsTest, TheExpeditionDotWaitsForTheFinishAndOtherwiseForAnIdleHero) {
    ASSERT_NE(m_Wnd, nullptr);
    Owned(11);
    struct Case {
        const char* name;
        bool away;
        TimeSpan before;
        bool shown;
    };
    for (const Case& c :
         {Case{"a minute before the end, idle heroes", true, TimeSpan::FromMinutes(1), false},
          Case{"at the end", true, TimeSpan(), true}, Case{"no expedition, an idle hero", false, TimeSpan(), true}}) {
        SCOPED_TRACE(c.name);
        // Loading an empty list removes the expedition of the previous case, which would otherwise
        // decide the result for the last one.
        GData::Get<ExploreManager>().LoadExplore({});
        if (c.away) Away(Noon);
        GData::SetServerTime(Noon - c.before);
        m_Wnd->UpdateExplorePrompt();
        EXPECT_EQ(Shown(m_Wnd->ExplorePrompt), c.shown);
        EXPECT_EQ(Shown(m_Wnd->MenuPrompt), c.shown);
    }
}

// No expedition is stored, so the dot depends on idle heroes alone. Hero 11 is ruled out by the
// team and hero 12 by a non-zero ExploreId; hero 13 has neither and turns the dot on.
TEST_F(HomePromptsTest, AHeroInATeamOrOnAnExpeditionIsNotIdle) {
    ASSERT_NE(m_Wnd, nullptr);
    const HeroPtr inTeam = Owned(11);
    auto team = std::make_shared<GameCore::EditTeamSystem::Protocols::Structure::EditTeamData>();
    team->Team = 0;
    team->EditDatas.push_back(
        std::make_shared<GameCore::EditTeamSystem::Protocols::Structure::EditData>(1, inTeam->UniqueId));
    GData::Get<EditTeamManager>().UpdateEditTeam(team);
    const HeroPtr exploring = Owned(12);
    exploring->ExploreId = 3;
    m_Wnd->UpdateExplorePrompt();
    EXPECT_FALSE(Shown(m_Wnd->ExplorePrompt));
    Owned(13);
    m_Wnd->UpdateExplorePrompt();
    EXPECT_TRUE(Shown(m_Wnd->ExplorePrompt));
}

TEST_F(HomePromptsTest, TheSupportDotShowsAtTheFirstEmptySlotWithACandidate) {
    ASSERT_NE(m_Wnd, nullptr);
    const HeroPtr land = Owned(11, Element::LAND);
    auto support = std::make_shared<GameCore::SupportSystem::Protocols::Structure::SupportData>();
    // The slots are changed below through this same pointer without loading again, so the test
    // relies on the store keeping the object it was given.
    GData::Get<SupportManager>().LoadSupportData(support);
    // Only the any-element slot empty and the one hero set already: no dot.
    support->SupportHeroUid_Land = land->UniqueId;
    m_Wnd->UpdateEditTeamPrompt();
    // The any-element slot now holds an id that belongs to no owned hero. The other element slots
    // are still empty, but the single owned hero is a land hero, so there is no candidate for them
    // and the dot stays off.
    support->SupportHeroUid_Any = Guid::NewGuid();
    m_Wnd->UpdateEditTeamPrompt();
    EXPECT_FALSE(Shown(m_Wnd->EditTeamPrompt));
    // A fire hero for the empty fire slot.
    Owned(12, Element::FIRE);
    m_Wnd->UpdateEditTeamPrompt();
    EXPECT_TRUE(Shown(m_Wnd->EditTeamPrompt));
}

TEST_F(HomePromptsTest, TheCrystalDotNeedsTwoFreeMaterialsAndTheClearedStage) {
    ASSERT_NE(m_Wnd, nullptr);
    auto parameter = std::make_shared<GameCore::ParameterSetting>();
    parameter->Id = GameCore::ParameterDefine::Open_Crystal_Combine_Stage_Id;
    parameter->Value = 1001;
    auto& parameters = GData::Settings().Parameter;
    // The table may not exist yet. Its type is taken from the pointer itself, so it does not have
    // to be spelled out here.
    if (!parameters) parameters = std::make_shared<std::remove_reference_t<decltype(*parameters)>>();
    parameters->AddRange(std::vector{parameter});
    auto stage = std::make_shared<GameCore::StageSystem::Protocols::Structure::StageData>();
    stage->StageId = 1001;
    stage->WinTimes = 1;
    // One win on stage 1001, the stage named by the parameter, counts as cleared. Without it the
    // feature would be locked and no set of materials could light the dot.
    GData::Get<StageManager>().UpdateStage(stage);
    // Row 1 combines two different materials, 501 and 502. Row 2 takes 503 twice, which tells a
    // count of the owned pieces apart from a mere check that the material is present.
    for (auto [id, a, b] : {std::tuple<uint32_t, uint32_t, uint32_t>{1, 501, 502}, {2, 503, 503}}) {
        auto row = std::make_shared<GameCore::ItemSystem::CrystalCombineSetting>();
        row->Id = id;
        row->CrystalMaterialA = a;
        row->CrystalMaterialB = b;
        AddRow(GData::Settings().CrystalCombine, row);
    }
    const auto own = [](uint32_t itemId, bool worn) {
        auto item =
            std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>(Guid::NewGuid(), Guid(), itemId, 1u);
        // A crystal with an equipped hero is in use and does not count as material. The hero's id
        // is made up, since being set is what matters.
        if (worn) item->EquipHero = Guid::NewGuid();
        GData::Get<ItemManager>().UpdateItem(item);
    };
    struct Case {
        const char* name;
        std::vector<std::pair<uint32_t, bool>> items;
        bool shown;
    };
    const Case cases[] = {
        {"one material worn", {{501, true}, {502, false}}, false},
        {"both free", {{501, false}, {502, false}}, true},
        {"one of a same-material row", {{503, false}}, false},
        {"two of a same-material row", {{503, false}, {503, false}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The items of the previous case are removed first. A leftover 503 would turn the case
        // with one piece into one with two.
        GData::Get<ItemManager>().LoadItem({}, {});
        // Each call creates an item with its own id, so two entries of 503 become two separate
        // pieces and not one updated record.
        for (auto [id, worn] : c.items) own(id, worn);
        m_Wnd->UpdateBadgePrompt();
        EXPECT_EQ(Shown(m_Wnd->BadgePrompt), c.shown);
    }
}

// The limit is inclusive: 99 is still written as a number and 100 is the first count to be
// replaced by the overflow string.
TEST_F(HomePromptsTest, TheGiftBadgeShowsUpTo99AndThenItsOverflowText) {
    struct Case {
        int32_t count;
        const char* text;
    };
    for (const Case& c : {Case{0, ""}, Case{1, "1"}, Case{99, "99"}, Case{100, "string#2065"}})
        EXPECT_EQ(MainWnd::GiftBadgeText(c.count), c.text) << c.count;
}

TEST_F(HomePromptsTest, TheGiftBadgeCountsTheGiftsNotTakenAndNotExpired) {
    ASSERT_NE(m_Wnd, nullptr);
    const auto gift = [](DateTime got, DateTime expires) {
        auto data = std::make_shared<GameCore::GiftBoxSystem::Protocols::Structure::GiftBoxData>();
        data->UniqueId = Guid::NewGuid();
        data->GetTime = got;
        data->ExpireTime = expires;
        return data;
    };
    struct Case {
        const char* name;
        int gifts;
        DateTime got, expires;
        bool shown;
        const char* text;
    };
    // A default DateTime means that the time is not set: as the time of taking, the gift is still
    // waiting; as the expiry, it does not expire.
    const DateTime none;
    const Case cases[] = {
        {"none", 0, none, none, false, ""},
        {"99 without expiry", 99, none, none, true, "99"},
        {"100", 100, none, none, true, "string#2065"},
        {"expiring at the server time", 3, none, Noon, false, ""},
        {"expiring later", 3, none, Noon + TimeSpan::FromSeconds(1), true, "3"},
        {"taken", 3, Noon, none, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GData::Reset();
        // The reset empties the gift store between cases. The server time is set again afterwards
        // because expiry is judged against it: a gift that expires at noon is already gone at
        // noon, one that expires a second later still counts.
        GData::SetServerTime(Noon);
        // The gifts are added one call at a time with fresh ids, so they pile up in the store and
        // do not replace one another.
        for (int i = 0; i < c.gifts; ++i) GData::Get<GiftBoxManager>().UpdateGift(std::vector{gift(c.got, c.expires)});
        m_Wnd->UpdateGiftBoxPrompt();
        EXPECT_EQ(Shown(m_Wnd->GiftAmountObj), c.shown);
        EXPECT_EQ(LabelAt(*m_Wnd, "RightTopBtns/GiftBoxBtn/GiftAmountObj/GiftAmount"), c.text);
    }
}

TEST_F(HomePromptsTest, TheBannerDotShowsWhileABannerIsUnseen) {
    ASSERT_NE(m_Wnd, nullptr);
    // With banners 3, 5 and 7 stored, a seen list of 3 and 7 leaves banner 5 and the dot shows.
    // The list 7, 5, 3 covers them in another order and the dot goes off.
    for (int64_t id : {3, 5, 7}) {
        auto banner = std::make_shared<GameCore::BannerSystem::Structure::BannerData>();
        banner->UniqueId = id;
        GData::Get<BannerManager>().UpdateBanner(banner);
    }
    struct Case {
        const char* seen;
        bool shown;
    };
    for (const Case& c :
         {Case{"", true}, Case{R"({"PromptInfo":[3,7]})", true}, Case{R"({"PromptInfo":[7,5,3]})", false}}) {
        SCOPED_TRACE(c.seen);
        // The value is written straight under its key, so this test also fixes the key and the
        // JSON form in which seen banners are stored.
        m_Prefs->SetString("BANNER_PROMPT", c.seen);
        m_Wnd->CheckBanner();
        EXPECT_EQ(Shown(m_Wnd->BannerPrompt), c.shown);
    }
}

TEST_F(HomePromptsTest, TheQuestDotSkipsClaimedQuestsAndThoseWhosePreviousIsNotClaimedNow) {
    ASSERT_NE(m_Wnd, nullptr);
    using Status = GameCore::QuestSystem::Protocols::Structure::QuestData::Status;
    // Quest 1 has no predecessor, since 0 stands for none. Quest 2 depends on quest 1.
    for (auto [id, pre] : {std::pair<uint32_t, uint32_t>{1, 0}, {2, 1}}) {
        auto row = std::make_shared<GameCore::QuestSystem::QuestSetting>();
        row->Id = id;
        row->Open = GameCore::Solution::YES;
        row->PreQuest = pre;
        AddRow(GData::Settings().Quest, row);
    }
    const auto record = [](uint32_t id, Status step, DateTime refresh) {
        auto data = std::make_shared<GameCore::QuestSystem::Protocols::Structure::QuestData>();
        data->QuestId = id;
        data->SetStep(step);
        data->RefreshTime = refresh;
        return data;
    };
    struct Case {
        const char* name;
        Status first;
        DateTime firstRefresh;
        bool shown;
    };
    const DateTime never;
    const Case cases[] = {
        {"the first waits to be claimed", Status::COMPLETE, never, true},
        {"the first claimed, the second waits", Status::FINISH, never, true},
        {"the first claimed but due for refresh: the second is skipped", Status::FINISH, Noon, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Quest 2 is complete in all three cases, so the result turns on quest 1. Its claim stands
        // with no refresh time, which opens quest 2. With a refresh due at noon, the server time,
        // the claim no longer counts: quest 2 is skipped and quest 1 has nothing to claim either.
        GData::Get<QuestManager>().LoadQuest(
            std::vector{record(1, c.first, c.firstRefresh), record(2, Status::COMPLETE, never)});
        m_Wnd->UpdateQuestPrompt();
        EXPECT_EQ(Shown(m_Wnd->QuestPrompt), c.shown);
    }
}

TEST_F(HomePromptsTest, TheSwitchHidesTheFiveGovernedDots) {
    ASSERT_NE(m_Wnd, nullptr);
    Owned(11);
    m_Wnd->UpdatePrompt();
    // The idle hero has to light a dot while the switch is on; otherwise the hidden dots below
    // would prove nothing.
    ASSERT_TRUE(Shown(m_Wnd->ExplorePrompt));
    PlayerPrefsManager::SetOpenPrompt(false);
    m_Wnd->UpdatePrompt();
    // The menu dot is checked with the governed ones because it follows the expedition dot.
    for (const auto& dot : {m_Wnd->ExplorePrompt, m_Wnd->MenuPrompt, m_Wnd->EditTeamPrompt, m_Wnd->BadgePrompt,
                            m_Wnd->HeroPrompt, m_Wnd->GuildTag})
        EXPECT_FALSE(Shown(dot));
}

TEST_F(HomePromptsTest, TheGuildDotShowsForSupportJoinRequestsOrEnoughRaidMaterial) {
    ASSERT_NE(m_Wnd, nullptr);
    // No case stores a record for LockedStage, so naming it as the guild's opening stage keeps the
    // guild locked. The other cases pass 0, which asks for no stage.
    constexpr uint32_t RaidGroup = 4, LockedStage = 90001;
    struct Case {
        const char* name;
        bool support, requests, open, member;
        int32_t need, material;
        uint32_t group;
        bool refreshed, locked, shown;
    };
    // Support or join requests light the dot without a raid or a member record. The material path
    // needs everything at once: an open raid, a member of the same raid group, material not past
    // its refresh and at least the needed amount, so 3 of 3 passes and 2 of 3 does not. A need of
    // 0 counts as no entry rule and not as one that 5 pieces satisfy. The lock overrides all of
    // it.
    const Case cases[] = {
        {"nothing to do", false, false, true, true, 3, 0, RaidGroup, false, false, false},
        {"a member can be supported", true, false, false, false, 3, 0, RaidGroup, false, false, true},
        {"join requests and room", false, true, false, false, 3, 0, RaidGroup, false, false, true},
        {"material for an entry", false, false, true, true, 3, 3, RaidGroup, false, false, true},
        {"material short of an entry", false, false, true, true, 3, 2, RaidGroup, false, false, false},
        {"no need row", false, false, true, true, 0, 5, RaidGroup, false, false, false},
        {"no raid open", false, false, false, true, 3, 5, RaidGroup, false, false, false},
        {"no own member record", false, false, true, false, 3, 5, RaidGroup, false, false, false},
        {"material of another raid", false, false, true, true, 3, 5, RaidGroup + 1, false, false, false},
        {"material past its refresh", false, false, true, true, 3, 5, RaidGroup, true, false, false},
        {"the guild locked", true, true, true, true, 3, 5, RaidGroup, false, true, false},
    };
    auto& guild = GData::Get<GuildAnswers>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetParameters({{GameCore::ParameterDefine::Join_Crusade_Need_Material, c.need},
                       {GameCore::ParameterDefine::Open_Guild_Stage_Id, c.locked ? int32_t{LockedStage} : 0}});
        guild.CanSupport = c.support;
        guild.JoinRequests = c.requests;
        // The store object is shared by the cases, so the raid and the member record are cleared
        // before a case decides whether to set them.
        guild.Open = nullptr;
        if (c.open) {
            guild.Open = std::make_shared<GameCore::Guilds::Protocols::Structure::GuildCrusadeOpenData>();
            guild.Open->CrusadeGroupId = RaidGroup;
        }
        guild.Member = nullptr;
        if (c.member) {
            guild.Member = std::make_shared<GameCore::Guilds::Protocols::Structure::GuildCharacterData>();
            guild.Member->CrusadeGroup = c.group;
            guild.Member->CrusadeMaterial = c.material;
            // A refresh time equal to the server time counts as passed, so the material is void at
            // noon exactly. One hour ahead keeps it valid.
            guild.Member->CrusadeMaterialRefreshTime = c.refreshed ? Noon : Noon + TimeSpan::FromHours(1);
        }
        m_Wnd->UpdateGuildPrompt();
        EXPECT_EQ(Shown(m_Wnd->GuildTag), c.shown);
    }
}

TEST_F(HomePromptsTest, TheGuildDotFollowsTheRaidOpeningWhileTheWindowStands) {
    ASSERT_NE(m_Wnd, nullptr);
    m_Clock.advance(1.0f);
    auto& guild = GData::Get<GuildAnswers>();
    EXPECT_FALSE(Shown(m_Wnd->GuildTag));
    guild.CanSupport = true;
    // UpdateGuildPrompt is not called here, so the dot can change only if the window itself
    // listens to the event. No raid is set in Open: the event just makes the window work the dot
    // out again, and the support answer lights it.
    guild.LoadCrusadeOpen.Raise();
    EXPECT_TRUE(Shown(m_Wnd->GuildTag));
}

}  // namespace
}  // namespace Velmo::Testing

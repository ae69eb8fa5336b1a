// The guild raid page and its boss popup over a small raid group: weeks 1 and 2 of group 7, the
// second boss with no health, the guild store's real handlers holding the guild and the periods.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "gamecore/GameSettingRowIndexes.h"
#include "gamecore/Guilds/CrusadeStageSetting.h"
#include "gamecore/HeroSystem/MonsterSetting.h"
#include "gamecore/ItemSystem/SpecialItemSetting.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "gamecore/StringSettingBase.h"
#include "heroes/HeroExtensions.h"
#include "heroes/HeroSD.h"
#include "battle/MaterialInfo.h"
#include "social/GuildCrusadeBossDetail.h"
#include "social/GuildCrusadeMainPage.h"
#include "social/GuildCrusadeReportObj.h"
#include "social/GuildManager.h"
#include "team/SallyWnd.h"
#include "tests/app/GameDataRows.h"
#include "tests/social/SocialFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::ParameterDefine;
using GameCore::Guilds::CrusadeStageSetting;
using namespace GameCore::Guilds::Protocols;
using namespace GameCore::Guilds::Protocols::Structure;

// The fixture sets the server time to this moment, so ages and times left are counted from it. End
// lies three days and one hour later; the spare hour keeps the page at "3 days" although frames
// move the server time on before the text is read.
const DateTime Now(2026, 3, 10, 10, 0, 0, 0, DateTimeKind::Utc);
// The fixture's rows, records and periods carry this group. Tests use Group + 1 where something
// must belong to another group and be left out.
constexpr uint32_t Group = 7;
// The open period's end; the frames the tests run move the server time on.
const DateTime End = Now.AddDays(3).AddHours(1);
// Account id and id of the guild's first member at once. That match is what lets the page find the
// player's own record among the members.
const Guid Me = Guid::Parse("6b000000-0000-4000-8000-000000000001");

// The number takes the last two digits of the id, so n must lie in 0 to 89: 0 ends in 110, 11 ends
// in 121, while 90 would make the id one digit too long. None of these ids equals Me.
Guid MemberId(int n) { return Guid::Parse("6b000000-0000-4000-8000-0000000001" + std::to_string(10 + n)); }

// Builds the least data the page can be filled from: string and parameter rows, two weeks of
// bosses, one reward, a guild with one member and an open period. A test changes that data through
// Progress, SelfRecord or OpenPeriod first and calls Open last, because the page reads it while
// filling. Tests that open several pages close each one and run a frame before the next.
class GuildCrusadeTest : public SocialTest {
protected:
    // The order matters. Reset comes first because it would drop what is set up after it, the
    // guild store is installed before Store() asks for it, and the guild has its member before
    // SelfRecord() reaches for index 0.
    GuildCrusadeTest() {
        GData::Reset();
        GData::Settings().TimeZone = 0;
        GData::SetServerTime(Now);
        GData::Install<GuildManager>();
        auto account = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
        account->UniqueId = Me;
        account->Name = "Me";
        GData::Character().LoadAccountData(account);
        // The texts are short and differ from each other, so a wrong string id shows up as a wrong
        // text. The three refusals of a challenge, 5776, 5777 and 5779, can be told apart by the
        // alert's text alone.
        for (const auto& [id, text] : std::vector<std::pair<uint32_t, std::string>>{
                 {5704, "Week {0}"},
                 {5706, "Lv {0}"},
                 {5707, "{0}/{1}"},
                 {5743, "vs {0}"},
                 {5744, "dealt {0}"},
                 {5746, "unranked"},
                 {5747, "ended"},
                 {5762, "{0}d ago"},
                 {5763, "{0}h ago"},
                 {5764, "{0}m ago"},
                 {5765, "{0}s ago"},
                 {5766, "{0} days"},
                 {5767, "{0} hours"},
                 {5768, "{0} minutes"},
                 {5776, "short"},
                 {5777, "no stage"},
                 {5779, "limit"},
             }) {
            auto row = std::make_shared<GameCore::StringSetting>();
            row->id = id;
            row->text = text;
            AddRow(GData::Settings().String, row);
        }
        // One challenge costs 10 and a day yields at most 30. The refusal cases are built around
        // these two numbers.
        SetParameters(
            {{ParameterDefine::Join_Crusade_Need_Material, 10}, {ParameterDefine::Crusade_Daily_Material_Limit, 30}});
        // Week 1 has a boss with 8000 health and reward row 601.
        AddWeek(1, 901, 501, 5001, 8000, 601);
        // Week 2 has a boss with no health, and its reward id 602 has no row. It thus covers the
        // division by zero health and the missing reward together.
        AddWeek(2, 902, 502, 5002, 0, 602);
        // Week 1's reward holds three entries, one of them empty; week 2 has none.
        auto reward = std::make_shared<GameCore::ItemSystem::SpecialItemSetting>();
        reward->Id = 601;
        // The zero id in the middle must hide its own cell without moving the third entry up,
        // which gives the cells shown, hidden, shown, hidden, hidden.
        reward->ItemXids = Array<uint32_t>(std::vector<uint32_t>{9001, 0, 9003});
        reward->ItemProbs = Array<int32_t>(std::vector<int32_t>{5, 2, 1});
        AddRow(GData::Settings().SpecialItem, reward);
        // The loader is shared by the whole process, so the destructor puts a loading one back.
        // This one notes each path, which lets a test count the loads, and returns frames that are
        // ready at once.
        HeroSD::Loader = [](const std::string& path) {
            m_Loaded.push_back(path);
            return std::make_shared<Frames>();
        };
        // The list is static so that the loader can reach it without a capture. It therefore keeps
        // the paths of the test before unless it is emptied here.
        m_Loaded.clear();

        m_Guild = std::make_shared<GuildData>();
        m_Guild->Id = Guid::Parse("6b000000-0000-4000-8000-000000000999");
        // Me must stay the first member for as long as a test uses SelfRecord(), which takes index
        // 0 without looking at the id.
        m_Guild->Members = {Person(Me, "Me")};
        SelfRecord().CrusadeGroup = Group;
        // With 20 held, a cost of 10 and a refresh time still ahead, a challenge is allowed unless
        // a test changes these values.
        SelfRecord().CrusadeMaterial = 20;
        SelfRecord().CrusadeDailyMaterial = 20;
        SelfRecord().CrusadeMaterialRefreshTime = Now.AddHours(5);
        // Store and fixture share one guild object, so what a test later changes through m_Guild
        // is what the page reads.
        Store().GuildData = m_Guild;
        OpenPeriod(Now.AddDays(-1), End);
    }
    ~GuildCrusadeTest() override {
        // AddWeek appends to a group's list reached through a static call. Clearing it keeps one
        // test's weeks from adding up with those of the next.
        CrusadeStageSetting::StaticDataClear();
        HeroSD::Loader = [](const std::string& p) { return AssetLoader::LoadAllAsync<Engine::Sprite>(p); };
    }

    // Frames ready at once: one "wa" frame.
    class Frames final : public AssetLoader::LoadAssetOperation<Engine::Sprite> {
    public:
        // Never waiting lets the page finish its fill within the two frames that Open runs.
        bool keepWaiting() const override { return false; }
        std::shared_ptr<Engine::Sprite> GetAsset() const override { return nullptr; }
        std::vector<std::shared_ptr<Engine::Sprite>> GetAllAssets() const override {
            return {std::make_shared<Engine::Sprite>("wa_0")};
        }
    };

    // Adds one week as a chain of three rows: the crusade row names the stage, the stage names the
    // monster, and the monster holds the texts, level and health. Breaking any of the three links
    // leaves the page without a boss. The sub group id picks the boss's pictures, so 5001 appears
    // in the loaded path and as the popup's sprite name.
    static void AddWeek(int32_t week, uint32_t stageId, uint32_t monsterId, uint32_t sub, int64_t hp, uint32_t reward) {
        auto& settings = GData::Settings();
        auto row = std::make_shared<CrusadeStageSetting>();
        row->Id = static_cast<uint32_t>(100 + week);
        row->GroupId = Group;
        row->Week = week;
        row->StageId = stageId;
        row->WeekFinishRewardId = reward;
        row->BossSD_X = -120.5f;
        // The height differs by week, 31 for week 1 and 32 for week 2, so a position taken from
        // the wrong row would show.
        row->BossSD_Y = 30.0f + static_cast<float>(week);
        // The row goes straight into the index by group, where the weeks are looked up, and not
        // through AddRow as the stage and monster do.
        GameCore::GameSettingContext::IndexesInUse().CrusadeStageGroups[Group].push_back(row);
        auto stage = std::make_shared<GameCore::StageSystem::StageSetting>();
        stage->Id = stageId;
        stage->BackgroundId = 2;
        stage->Monsters = {{monsterId}};
        AddRow(settings.Stage, stage);
        auto monster = std::make_shared<GameCore::HeroSystem::MonsterSetting>();
        monster->Id = monsterId;
        monster->Name = "Boss" + std::to_string(week);
        monster->SubGroupId = sub;
        monster->HP = hp;
        monster->Level = 10 * week;
        monster->Description = "about boss " + std::to_string(week);
        AddRow(settings.Monster, monster);
    }

    static std::shared_ptr<GuildCharacterData> Person(const Guid& id, const std::string& name) {
        auto member = std::make_shared<GuildCharacterData>();
        member->Id = id;
        member->Name = name;
        return member;
    }
    // Needs Me at index 0. A test that replaces the member list has to make its changes here
    // before doing so.
    GuildCharacterData& SelfRecord() { return *m_Guild->Members[0]; }
    // hurt is the week's damage, which the ranks compare, while last is the damage of the latest
    // attack, which the strip shows. A flag of 1 marks the week's treasure as claimed; the default
    // 0 leaves it unclaimed.
    static std::shared_ptr<GuildCrusadePersonalRecord> Attack(const Guid& who, int32_t week, int64_t hurt, int64_t last,
                                                              DateTime at, int32_t flag = 0) {
        auto record = std::make_shared<GuildCrusadePersonalRecord>();
        record->AccountId = who;
        record->CrusadeGroup = Group;
        record->Week = week;
        record->Hurt = hurt;
        record->LastHurt = last;
        record->UpdateTime = at;
        record->GetFlag = flag;
        return record;
    }
    // Replaces the guild's progress instead of adding to it, so exactly one week is current.
    // TotalHurt is taken off the boss's health for display.
    void Progress(int32_t week, int64_t totalHurt) {
        auto data = std::make_shared<GuildCrusadeData>();
        data->GuildId = m_Guild->Id;
        data->CrusadeGroup = Group;
        data->Week = week;
        data->TotalHurt = totalHurt;
        m_Guild->GuildCrusadeDatas = {data};
    }
    // The period goes in through the store's own message handler, so the store picks the current
    // period just as it does for a message from the server. A new message replaces the periods of
    // the one before.
    void OpenPeriod(DateTime start, DateTime end) {
        M2C_LoadCrusadeOpenData load;
        auto period = std::make_shared<GuildCrusadeOpenData>();
        period->CrusadeGroupId = Group;
        period->StartTime = start;
        period->EndTime = end;
        load.CrusadeOpenDatas = {period};
        Store().Handle(load);
    }
    static GuildManager& Store() { return GData::Get<GuildManager>(); }

    // The action is set before the fill so that no call of it is missed, and two frames then let
    // the figure load and the fill end. The returned reference is good only until the page closes;
    // after that, ask m_Page, which turns false once the page is gone.
    GuildCrusadeMainPage& Open() {
        Engine::SceneObject& root = m_Scene.createObject("GuildCrusadeMainPage");
        BuildGuildCrusadeMainPage(root);
        m_Page = root.getComponent<GuildCrusadeMainPage>();
        m_Page->OpenSallyAction = [this](bool shown) { m_SallyShown.push_back(shown); };
        m_Page->SetData();
        m_Clock.frames(2);
        return *m_Page;
    }
    std::string Text(const Engine::Ref<Engine::Label>& label) const { return label ? label->text() : "(none)"; }
    // Gives one flag per reward cell in order, so a comparison checks the number of cells as well
    // as which are shown.
    std::vector<bool> CellsShown() const {
        std::vector<bool> shown;
        for (const auto& cell : m_Page->GetItems) shown.push_back(cell->sceneObject().activeSelf());
        return shown;
    }

    static inline std::vector<std::string> m_Loaded;
    std::shared_ptr<GuildData> m_Guild;
    Engine::Ref<GuildCrusadeMainPage> m_Page;
    // Collects the calls of every page the test opens: false when the sortie takes over, true when
    // its back action brings the guild back.
    std::vector<bool> m_SallyShown;
};

// ---- the fill ---------------------------------------------------------------------------------------

TEST_F(GuildCrusadeTest, TheWeeksBossItsFigureAndRewardFillThePageAndLiftTheMask) {
    // 9000 dealt to a boss of 8000 leaves -1000. The text keeps the minus sign while the bar stops
    // at 0.
    Progress(1, 9000);
    GuildCrusadeMainPage& page = Open();
    EXPECT_EQ(page.MainCanvasGroup->alpha(), 1.0f);
    EXPECT_EQ(m_Host.MaskLifts, 1);
    EXPECT_EQ(Text(page.NowWeek), "Week 1");
    EXPECT_EQ(Text(page.BossName), "Boss1");
    EXPECT_EQ(Text(page.BossLevel), "Lv 10");
    // Damage beyond the boss's health shows as it is.
    EXPECT_EQ(Text(page.BossHP), "-1000/8000");
    EXPECT_EQ(page.BossHPBar->fillAmount(), 0.0f);
    // The figure stands at the row's position less a fixed offset: -120.5 - 388 gives -508.5
    // across, and 31 - 91 gives -60 up.
    const auto at = page.BossSD->transform().localPosition();
    EXPECT_FLOAT_EQ(at.x, -120.5f - 388.0f);
    EXPECT_FLOAT_EQ(at.y, 31.0f - 91.0f);
    EXPECT_EQ(m_Loaded, std::vector<std::string>{HeroExtensions::GetSDPath(5001)});
    EXPECT_EQ(page.LoadPaths, m_Loaded);
    EXPECT_EQ(CellsShown(), (std::vector<bool>{true, false, true, false, false}));
    EXPECT_TRUE(page.ChallengeBtn->activeSelf());
    EXPECT_EQ(Text(page.RemainingTime), "3 days");
    ASSERT_EQ(Stack().ActionStack.size(), 1u);

    // A second fill reuses the frames already loaded.
    page.SetData();
    // Filling again must neither load the figure twice nor put a second entry on the back stack.
    // With two entries, one back key would close the page and leave a stale one behind.
    m_Clock.frames(2);
    EXPECT_EQ(m_Loaded.size(), 1u);
    EXPECT_EQ(Stack().ActionStack.size(), 1u);

    BackKey();
    m_Clock.frames(1);
    EXPECT_FALSE(m_Page);
    EXPECT_TRUE(Stack().ActionStack.empty());
}

// The back key is live while the boss figure loads under the page's mask; the close it brings
// takes that mask away, once.
TEST_F(GuildCrusadeTest, TheBackKeyWhileTheBossFigureLoadsTakesTheMaskAway) {
    // Static because a local struct cannot use the function's ordinary variables. It keeps its
    // value between runs, hence the assignment that follows.
    static bool held;
    held = true;
    struct HeldFrames final : AssetLoader::LoadAssetOperation<Engine::Sprite> {
        bool keepWaiting() const override { return held; }
        std::shared_ptr<Engine::Sprite> GetAsset() const override { return nullptr; }
        std::vector<std::shared_ptr<Engine::Sprite>> GetAllAssets() const override { return {}; }
    };
    HeroSD::Loader = [](const std::string&) { return std::make_shared<HeldFrames>(); };
    Progress(1, 9000);
    Open();
    EXPECT_EQ(m_Host.MaskLifts, 0) << "the figure is still loading";
    BackKey();
    m_Clock.frames(1);
    EXPECT_FALSE(m_Page);
    EXPECT_EQ(m_Host.MaskLifts, 1);
    // Lets the load end after the page has closed. A fill that still went on from there would lift
    // the mask a second time, and the count has to stay at 1.
    held = false;
    m_Clock.frames(2);
    EXPECT_EQ(m_Host.MaskLifts, 1);
}

TEST_F(GuildCrusadeTest, MissingGameDataStillShowsThePageWithoutTheChallenge) {
    struct Case {
        const char* what;
        std::function<void()> lose;
    };
    const Case cases[] = {
        {"no stage row for the week", [] { CrusadeStageSetting::StaticDataClear(); }},
        {"no stage", [] { GData::Settings().Stage = nullptr; }},
        {"no boss", [] { GData::Settings().Monster = nullptr; }},
    };
    for (const auto& c : cases) {
        // The host outlives the pages, so its count has to start from 0 for each case.
        m_Host.MaskLifts = 0;
        c.lose();
        GuildCrusadeMainPage& page = Open();
        EXPECT_EQ(page.MainCanvasGroup->alpha(), 1.0f) << c.what;
        EXPECT_EQ(m_Host.MaskLifts, 1) << c.what;
        EXPECT_FALSE(page.ChallengeBtn->activeSelf()) << c.what;
        EXPECT_EQ(Text(page.BossName), "-") << c.what;
        EXPECT_EQ(CellsShown(), std::vector<bool>(5, false)) << c.what;
        // Nobody has attacked in the fixture's guild, so the rank text is the unranked one
        // whatever game data is lost.
        EXPECT_EQ(Text(page.NowRank), "unranked") << c.what;
        page.CloseWnd();
        m_Clock.frames(1);
    }
}

TEST_F(GuildCrusadeTest, AWeekWithoutRewardRowAndABossWithoutHealthGiveEmptyCellsAndAnEmptyBar) {
    Progress(2, 0);
    GuildCrusadeMainPage& page = Open();
    EXPECT_EQ(Text(page.BossName), "Boss2");
    EXPECT_EQ(Text(page.BossHP), "0/0");
    // Zero health left over zero health in all would give NaN if divided. The comparison with 0
    // would fail on NaN too, but this check names the cause.
    EXPECT_FALSE(std::isnan(page.BossHPBar->fillAmount()));
    EXPECT_EQ(page.BossHPBar->fillAmount(), 0.0f);
    EXPECT_EQ(CellsShown(), std::vector<bool>(5, false));
    // Neither missing reward nor zero health blocks the challenge; it depends on the period and on
    // the week's stage and boss being found.
    EXPECT_TRUE(page.ChallengeBtn->activeSelf());
    EXPECT_EQ(page.MainCanvasGroup->alpha(), 1.0f);
}

TEST_F(GuildCrusadeTest, WithoutAnOpenPeriodTheLatestShowsWithoutChallengeTimeOrGauge) {
    M2C_LoadCrusadeOpenData load;
    // All three periods are over. The latest one, which ended a day ago, stands in the middle of
    // the list and alone carries Group, so taking the first or the last entry would fail.
    for (int end : {-3, -1, -2}) {
        auto period = std::make_shared<GuildCrusadeOpenData>();
        period->CrusadeGroupId = end == -1 ? Group : Group + 1;
        period->StartTime = Now.AddDays(end - 7);
        period->EndTime = Now.AddDays(end);
        load.CrusadeOpenDatas.push_back(period);
    }
    Store().Handle(load);
    GuildCrusadeMainPage& page = Open();
    EXPECT_EQ(page.NowOpenData->CrusadeGroupId, Group);
    EXPECT_FALSE(page.ChallengeBtn->activeSelf());
    EXPECT_FALSE(page.RamainTimePart->activeSelf());
    EXPECT_FALSE(page.m_MaterialInfo->sceneObject().activeSelf());
    EXPECT_EQ(Text(page.BossName), "Boss1");
}

TEST_F(GuildCrusadeTest, WithNoPeriodAtAllThePageShowsAndItsBackKeyClosesIt) {
    // An empty message leaves no period at all, not even an ended one to fall back on. The back
    // key must work all the same, or the player could not leave the page.
    Store().Handle(M2C_LoadCrusadeOpenData{});
    GuildCrusadeMainPage& page = Open();
    EXPECT_EQ(page.MainCanvasGroup->alpha(), 1.0f);
    EXPECT_FALSE(page.ChallengeBtn->activeSelf());
    EXPECT_FALSE(page.ReportArea->activeSelf());
    ASSERT_EQ(Stack().ActionStack.size(), 1u);
    BackKey();
    m_Clock.frames(1);
    EXPECT_FALSE(m_Page);
}

TEST_F(GuildCrusadeTest, TheTreasureShowsWhileAnEarlierWeekIsUnclaimed) {
    struct Case {
        const char* what;
        int32_t week;
        std::vector<int32_t> claimedWeeks;
        DateTime joined;
        bool shown;
    };
    // Only weeks before the current one count, so week 1 never shows the treasure and week 3 needs
    // both 1 and 2 claimed. A member who joined at the period's end has nothing to claim, although
    // no week is marked.
    const Case cases[] = {
        {"week 1", 1, {}, Now.AddDays(-5), false},
        {"week 3, nothing claimed", 3, {}, Now.AddDays(-5), true},
        {"week 3, week 1 claimed", 3, {1}, Now.AddDays(-5), true},
        {"week 3, both claimed", 3, {1, 2}, Now.AddDays(-5), false},
        {"joined at the period's end", 3, {}, End, false},
    };
    for (const auto& c : cases) {
        Progress(c.week, 0);
        SelfRecord().JoinGuildUpdateTime = c.joined;
        // The member's record lives through all cases, so claims of the case before must go first.
        SelfRecord().GuildCrusadeRecords.clear();
        for (int32_t w : c.claimedWeeks) SelfRecord().GuildCrusadeRecords.push_back(Attack(Me, w, 10, 10, Now, 1));
        GuildCrusadeMainPage& page = Open();
        EXPECT_EQ(page.Treasure->activeSelf(), c.shown) << c.what;
        page.CloseWnd();
        m_Clock.frames(1);
    }
}

// ---- the rank, the time left, the strip ---------------------------------------------------------------

TEST_F(GuildCrusadeTest, RanksAreCompetitionRanksOfThisWeeksDamage) {
    std::vector<std::shared_ptr<GuildCharacterData>> members;
    // 500 ranks 1, both 300s rank 2, and 100 ranks 4 because three members are ahead of it. Zero
    // damage gives no rank.
    const int64_t hurts[] = {300, 500, 300, 100, 0};
    for (int i = 0; i < 5; ++i) {
        auto m = Person(MemberId(i), "M" + std::to_string(i));
        // The week 2 record comes first and is the same 999 for everyone. If the week were
        // ignored, all would tie and the expected order would be lost.
        m->GuildCrusadeRecords = {Attack(MemberId(i), 2, 999, 1, Now), Attack(MemberId(i), 1, hurts[i], 1, Now)};
        members.push_back(m);
    }
    const auto ranks = GuildCrusadeMainPage::WeekRanks(members, Group, 1);
    EXPECT_EQ(ranks.at(MemberId(1)), 1);
    EXPECT_EQ(ranks.at(MemberId(0)), 2);
    EXPECT_EQ(ranks.at(MemberId(2)), 2);
    EXPECT_EQ(ranks.at(MemberId(3)), 4);
    EXPECT_FALSE(ranks.contains(MemberId(4)));
    EXPECT_TRUE(GuildCrusadeMainPage::WeekRanks(members, Group + 1, 1).empty());

    members.push_back(m_Guild->Members[0]);
    // Me joins the two others at 300, still behind 500 alone, so the page shows 2. The record is
    // set before the list is replaced, because index 0 is M0 afterwards.
    SelfRecord().GuildCrusadeRecords = {Attack(Me, 1, 300, 300, Now)};
    m_Guild->Members = Array<std::shared_ptr<GuildCharacterData>>(std::move(members));
    EXPECT_EQ(Text(Open().NowRank), "2");
}

TEST_F(GuildCrusadeTest, TimeLeftIsShownInTheLargestWholeUnit) {
    struct Case {
        TimeSpan left;
        std::string text;
    };
    // Units are cut off, not rounded: 60 hours are 2 days, and one tick less than a day is 23
    // hours. Below a minute the text is "0 minutes", and "ended" comes only when nothing is left.
    const Case cases[] = {
        {TimeSpan::FromSeconds(59), "0 minutes"}, {TimeSpan::FromMinutes(59), "59 minutes"},
        {TimeSpan::FromHours(1), "1 hours"},      {TimeSpan::FromTicks(TimeSpan::TicksPerDay - 1), "23 hours"},
        {TimeSpan::FromDays(1), "1 days"},        {TimeSpan::FromHours(60), "2 days"},
        {TimeSpan::FromTicks(0), "ended"},        {TimeSpan::FromSeconds(-5), "ended"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GuildCrusadeMainPage::RemainingTimeText(Now, Now + c.left), c.text) << c.left.Ticks();
}

TEST_F(GuildCrusadeTest, AnAttacksAgeIsShownInTheLargestUnitReached) {
    struct Case {
        TimeSpan age;
        std::string text;
    };
    // Here too the rest is dropped, so 84 hours, three and a half days, read as 3. An attack dated
    // 30 seconds ahead of the server time counts as 0 seconds old, not as a negative age.
    const Case cases[] = {
        {TimeSpan::FromHours(84), "3d ago"},
        {TimeSpan::FromDays(1), "1d ago"},
        // 0.99 of a day is 9 tenths: hours.
        {TimeSpan::FromMinutes(23 * 60 + 57), "23h ago"},
        {TimeSpan::FromMinutes(90), "1h ago"},
        {TimeSpan::FromSeconds(61), "1m ago"},
        {TimeSpan::FromSeconds(59), "59s ago"},
        {TimeSpan::FromTicks(5), "0s ago"},
        {TimeSpan::FromSeconds(-30), "0s ago"},
    };
    for (const auto& c : cases) EXPECT_EQ(GuildCrusadeReportObj::AgeText(Now, Now - c.age), c.text) << c.age.Ticks();
}

TEST_F(GuildCrusadeTest, TheStripShowsTheTenLatestAttacksAndExpandsByTheirNumber) {
    for (int i = 0; i < 12; ++i) {
        auto m = Person(MemberId(i), "M" + std::to_string(i));
        // M0 attacked 1 minute ago, M1 3 minutes ago, and so on. M10 falls out because ten are
        // newer, and M11 because its last attack did no damage. The week's total of 100 must not
        // appear, since the strip shows the last attack's damage, 10 for M0.
        m->GuildCrusadeRecords = {Attack(MemberId(i), 1, 100, i == 11 ? 0 : 10 + i, Now.AddMinutes(-i * 2 - 1))};
        m_Guild->Members.push_back(m);
    }
    GuildCrusadeMainPage& page = Open();
    EXPECT_TRUE(page.ReportArea->activeSelf());
    EXPECT_TRUE(page.ReportArrow->sceneObject().activeSelf());
    ASSERT_EQ(page.GuildCrusadeReportObjs.size(), 10u);
    EXPECT_EQ(Text(page.GuildCrusadeReportObjs[0]->PlayName), "M0");
    EXPECT_EQ(Text(page.GuildCrusadeReportObjs[0]->BossName), "vs Boss1");
    EXPECT_EQ(Text(page.GuildCrusadeReportObjs[0]->Hurt), "dealt 10");
    EXPECT_EQ(Text(page.GuildCrusadeReportObjs[0]->Time), "1m ago");
    EXPECT_EQ(Text(page.GuildCrusadeReportObjs[9]->PlayName), "M9");
    EXPECT_EQ(page.ReportPart->transform().localPosition().y, -260.0f);

    page.ClickReportArrow();
    EXPECT_TRUE(page.IsExpandReport);
    EXPECT_EQ(page.ReportArrow->sprite, page.DownArrow);
    page.ClickReportArrow();  // still moving: ignored
    EXPECT_TRUE(page.IsExpandReport);
    // Half a second is enough for the move to end, after which the arrow takes clicks again.
    m_Clock.advance(0.5f);
    EXPECT_FLOAT_EQ(page.ReportPart->transform().localPosition().y, -35.0f);
    page.ClickReportArrow();
    m_Clock.advance(0.5f);
    EXPECT_EQ(page.ReportArrow->sprite, page.UpArrow);
    EXPECT_FLOAT_EQ(page.ReportPart->transform().localPosition().y, -260.0f);

    // Each entry after the first lifts the strip by 100: two give -160, three give -60. Four would
    // give 40, so the height is capped at -35.
    const std::pair<size_t, float> stops[] = {{1, -260.0f}, {2, -160.0f}, {3, -60.0f}, {4, -35.0f}, {10, -35.0f}};
    for (const auto& [entries, y] : stops) EXPECT_EQ(GuildCrusadeMainPage::ExpandedReportY(entries), y) << entries;
}

TEST_F(GuildCrusadeTest, OneAttackShowsNoArrowAndNoneHidesTheStrip) {
    GuildCrusadeMainPage& page = Open();
    EXPECT_FALSE(page.ReportArea->activeSelf());
    page.CloseWnd();
    m_Clock.frames(1);
    SelfRecord().GuildCrusadeRecords = {Attack(Me, 1, 50, 50, Now.AddHours(-2))};
    GuildCrusadeMainPage& again = Open();
    EXPECT_TRUE(again.ReportArea->activeSelf());
    EXPECT_FALSE(again.ReportArrow->sceneObject().activeSelf());
    ASSERT_EQ(again.GuildCrusadeReportObjs.size(), 1u);
    EXPECT_EQ(Text(again.GuildCrusadeReportObjs[0]->Time), "2h ago");
}

// ---- the challenge -------------------------------------------------------------------------------------

TEST_F(GuildCrusadeTest, AChallengeShortOfMaterialOrWithoutTheWeeksStageIsRefused) {
    struct Case {
        const char* what;
        int32_t held, today;
        DateTime refresh;
        int32_t week;
        std::string alert;
    };
    // Holding 0 with the day's 30 reached reports the limit, while holding 5 of the needed 10 is
    // merely short. Once the refresh time has passed, neither the 40 held nor the day's 30 counts,
    // so the answer is short and not the limit. In the last case 10 is exactly enough, which lets
    // the check reach the missing stage.
    const Case cases[] = {
        {"none held, the day's limit reached", 0, 30, Now.AddHours(1), 1, "limit"},
        {"short", 5, 20, Now.AddHours(1), 1, "short"},
        {"past the refresh time", 40, 30, Now.AddHours(-1), 1, "short"},
        {"a week without stage row", 10, 10, Now.AddHours(1), 3, "no stage"},
    };
    // With a week-4 row, week 3 is a gap without stage row.
    AddWeek(4, 904, 504, 5004, 100, 0);
    for (const auto& c : cases) {
        Progress(c.week, 0);
        SelfRecord().CrusadeMaterial = c.held;
        SelfRecord().CrusadeDailyMaterial = c.today;
        SelfRecord().CrusadeMaterialRefreshTime = c.refresh;
        GuildCrusadeMainPage& page = Open();
        page.ClickChallenge();
        EXPECT_EQ(AlertText(), c.alert) << c.what;
        EXPECT_TRUE(m_SallyShown.empty()) << c.what;
        // The alert would otherwise still be up in the next case, and its old text could pass for
        // the new one.
        AlertWnd::Delete();
        page.CloseWnd();
        m_Clock.frames(1);
    }
}

TEST_F(GuildCrusadeTest, AChallengeOpensOneSortieForTheWeekAndItsBackShowsTheGuildAgain) {
    Engine::SceneObject& world = m_Scene.createObject("World");
    // The sortie window is built under this parent, so it must be set before the click.
    GData::WorldParent = &world;
    Progress(2, 0);
    GuildCrusadeMainPage& page = Open();
    page.ClickChallenge();
    m_Clock.frames(2);
    // The second click comes while the sortie is open and must add neither another window nor
    // another call of the action.
    page.ClickChallenge();
    m_Clock.frames(2);
    EXPECT_EQ(AlertText(), "");
    EXPECT_EQ(m_SallyShown, std::vector<bool>{false});
    const auto sorties = world.getComponentsInChildren<SallyWnd>();
    ASSERT_EQ(sorties.size(), 1u);
    ASSERT_TRUE(sorties[0]->Info);
    EXPECT_EQ(sorties[0]->Info->Kind, SallyInfo::BattleKind::GUILD_CRUSADE);
    EXPECT_EQ(sorties[0]->Info->Parameter, Group);
    EXPECT_EQ(sorties[0]->Info->CrusadeWeek, 2);
    // Stands in for leaving the sortie; the page's action is then called with true so the guild
    // shows again.
    sorties[0]->Info->BackAction();
    EXPECT_EQ(m_SallyShown, (std::vector<bool>{false, true}));
    // The object belongs to this test's scene, so the global pointer must not be kept beyond it.
    GData::WorldParent = nullptr;
}

// ---- the boss popup --------------------------------------------------------------------------------------

class GuildCrusadeBossDetailTest : public GuildCrusadeTest {
protected:
    // Builds the popup without a page. The group is passed on its own because progress may be
    // null. No frame is run, as SetData fills the texts at once.
    GuildCrusadeBossDetail& Detail(std::shared_ptr<GuildCrusadeData> progress) {
        Engine::SceneObject& root = m_Scene.createObject("BossDetail");
        BuildGuildCrusadeBossDetail(root);
        auto* detail = root.getComponent<GuildCrusadeBossDetail>();
        detail->SetData(progress, Group);
        m_Detail = detail;
        return *detail;
    }
    static std::shared_ptr<GuildCrusadeData> At(int32_t week, int64_t hurt) {
        auto data = std::make_shared<GuildCrusadeData>();
        data->CrusadeGroup = Group;
        data->Week = week;
        data->TotalHurt = hurt;
        return data;
    }
    Engine::Ref<GuildCrusadeBossDetail> m_Detail;
};

TEST_F(GuildCrusadeBossDetailTest, TheWeeksBossWithItsRemainingHealthUnclamped) {
    struct Case {
        const char* what;
        std::shared_ptr<GuildCrusadeData> progress;
        std::string name, hp, level, pic;
        float fill;
    };
    // Without progress the popup takes week 1 with no damage, hence 8000 of 8000. Week 6 lies past
    // the last row and falls back to that row, week 2, whose zero health must give an empty bar.
    const Case cases[] = {
        {"no progress", nullptr, "Boss1", "8000/8000", "Lv 10", "5001", 1.0f},
        {"half dealt", At(1, 4000), "Boss1", "4000/8000", "Lv 10", "5001", 0.5f},
        {"overdealt", At(1, 9000), "Boss1", "-1000/8000", "Lv 10", "5001", 0.0f},
        {"past the last week", At(6, 0), "Boss2", "0/0", "Lv 20", "5002", 0.0f},
    };
    for (const auto& c : cases) {
        GuildCrusadeBossDetail& detail = Detail(c.progress);
        EXPECT_EQ(Text(detail.BossName), c.name) << c.what;
        EXPECT_EQ(Text(detail.BossHP), c.hp) << c.what;
        EXPECT_EQ(Text(detail.BossLevel), c.level) << c.what;
        EXPECT_EQ(detail.BossPic->sprite ? detail.BossPic->sprite->name() : "", c.pic) << c.what;
        EXPECT_EQ(detail.BossHPBar->fillAmount(), c.fill) << c.what;
        EXPECT_EQ(Text(detail.BossComment), "about " + std::string(c.name == "Boss1" ? "boss 1" : "boss 2")) << c.what;
        BackKey();
        m_Clock.frames(1);
        EXPECT_FALSE(m_Detail) << c.what;
    }
}

TEST_F(GuildCrusadeBossDetailTest, WithoutABossThePopupStillClosesByTheBackKey) {
    // With no rows there is no boss to show, yet the popup must still put its entry on the back
    // stack, or it could not be closed.
    CrusadeStageSetting::StaticDataClear();
    Detail(At(1, 0));
    EXPECT_EQ(Stack().ActionStack.size(), 1u);
    BackKey();
    m_Clock.frames(1);
    EXPECT_FALSE(m_Detail);
    EXPECT_TRUE(Stack().ActionStack.empty());
}

TEST_F(GuildCrusadeBossDetailTest, ThePagesBossControlOpensItOverThePage) {
    Progress(1, 2000);
    GuildCrusadeMainPage& page = Open();
    page.OpenBossDetail();
    // The page's own template is also a boss popup below the page, so the search has to skip it to
    // find the opened copy.
    GuildCrusadeBossDetail* detail = nullptr;
    for (auto* shown : page.sceneObject().getComponentsInChildren<GuildCrusadeBossDetail>())
        if (shown != page.BossDetailTemplate.get()) detail = shown;
    ASSERT_TRUE(detail);
    EXPECT_EQ(Text(detail->BossHP), "6000/8000");
    // The popup's entry lies above the page's. One back key therefore closes the popup alone and
    // leaves the page open with its single entry.
    EXPECT_EQ(Stack().ActionStack.size(), 2u);
    BackKey();
    m_Clock.frames(1);
    EXPECT_TRUE(m_Page);
    EXPECT_EQ(Stack().ActionStack.size(), 1u);
}

}  // namespace
}  // namespace Velmo::Testing

/*
 * Checks the keys, stored text, defaults and commit timing of PlayerPrefsManager's preferences.
 * The fixture installs an in-memory store by default and a SQLite one where a restart is
 * simulated, and tests compare what the manager's static functions return with what the store
 * holds directly. Account-bound keys start with the id of the account that LogIn loads into GData,
 * so a test must log in before it builds such a key from AccountText. Shop refresh times and the
 * monthly age bracket also depend on the server time set in GData.
 */
#include "app/Preferences/PlayerPrefsManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Platform/PlatformNative.h"
#include "app/Platform/PlatformServices.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "gamecore/GameSettingContext.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "platform/Preferences/SqlitePreferences.h"
#include "tests/app/GameDataRows.h"
#include "tests/support/LogCapture.h"

namespace Velmo::Testing {
namespace {

using P = PlayerPrefsManager;
using GameCore::BattleSystem::Structure::GuildCrusadeBattleTipInfo;

// Lower case with hyphens, because the tests append a suffix to this exact text to form the
// expected store key.
constexpr const char* AccountText = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr const char* NoAccount = "00000000-0000-0000-0000-000000000000";

class PlayerPrefsManagerTest : public testing::Test {
protected:
    // GData is shared by the whole process, so it is reset on both sides of a test; a leftover
    // account would change the key prefix.
    PlayerPrefsManagerTest() {
        GData::Reset();
        Install(std::make_shared<Platform::MemoryPreferences>());
    }
    ~PlayerPrefsManagerTest() override {
        PlatformNative::SetInstance(nullptr);
        PlatformServices::Install({});
        GData::Reset();
    }

    // Can be called again inside a test to swap the store. A null store drops the references held
    // by the fixture and the services, which is how a test closes a file-backed one. The device
    // values set here reappear in the customer service address test.
    void Install(std::shared_ptr<Platform::IPreferences> store) {
        m_Store = store;
        Platform::HeadlessDeviceSettings device;
        device.VersionCode = "105";
        device.OperatingSystem = "Linux 6";
        device.DeviceModel = "Box";
        PlatformServices::Install({std::make_shared<Platform::HeadlessDevice>(device), store, nullptr, nullptr});
        PlatformNative::SetInstance(nullptr);
    }

    // Loads an account with just its id set. From then on the manager's account-bound keys use
    // that id as prefix; tests that skip this call exercise the state before login.
    static void LogIn() {
        auto account = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
        account->UniqueId = Guid::Parse(AccountText);
        GData::Character().LoadAccountData(account);
    }

    Platform::IPreferences& Store() { return *m_Store; }

    Engine::Scene m_Scene;
    // Built from m_Scene, so it must stay declared after it: members are constructed in
    // declaration order.
    Engine::ScriptedClock m_Clock{m_Scene, 1.0f};
    std::shared_ptr<Platform::IPreferences> m_Store;
};

// One row per boolean preference. Either Suffix or Key is filled, never both, and that choice
// decides whether the key carries the account prefix.
struct BoolKey {
    const char* Suffix;  // empty: a global key
    const char* Key;
    std::function<bool()> Get;
    std::function<void(bool)> Set;
    // What Get returns while the key is absent from the store.
    bool Default;
};

// WeekAreaStage has a setter without an argument, so its lambda drops the bool to fit the common
// signature; Set(false) on that row still stores true.
const std::vector<BoolKey>& BoolKeys() {
    static const std::vector<BoolKey> keys = {
        {"", "AlreadyArgeeService", P::IsArgeeService, P::SetIsArgeeService, false},
        {"UseSkill", "", P::UseSkill, P::SetUseSkill, true},
        {"Target", "", P::Target, P::SetTarget, true},
        {"HP", "", P::HP, P::SetHP, true},
        {"ActivityNotification", "", P::ActivityNotification, P::SetActivityNotification, true},
        {"APNotification", "", P::APNotification, P::SetAPNotification, true},
        {"ExploreNotification", "", P::ExploreNotification, P::SetExploreNotification, true},
        {"PROMPT_KEY", "", P::OpenPrompt, P::SetOpenPrompt, true},
        {"Permanent_Main_Hero", "", P::PermanentMainHero, P::SetPermanentMainHero, true},
        {"AutoBattle", "", P::AutoBattle, P::SetAutoBattle, false},
        {"OpenAutoSkill", "", P::OpenAutoSkill, P::SetOpenAutoSkill, true},
        {"WeekAreaStage", "", P::WeekAreaStage, [](bool) { P::SetWeekAreaStage(); }, false},
    };
    return keys;
}

TEST_F(PlayerPrefsManagerTest, AFreshInstallReadsEveryDefault) {
    // One of Suffix and Key is empty, so streaming both prints just the name that identifies the
    // row.
    for (const BoolKey& k : BoolKeys()) EXPECT_EQ(k.Get(), k.Default) << k.Suffix << k.Key;
    EXPECT_EQ(P::PlayerAccount(), "");
    EXPECT_EQ(P::InviteId(), "");
    EXPECT_EQ(P::PlayerName(), "");
    EXPECT_EQ(P::StageSupportElement(), 0);
    EXPECT_EQ(P::TeamSupportStyle(), 0);
    EXPECT_EQ(P::SallyTeam(), 0);
    EXPECT_EQ(P::MapDegree(), 1);
    EXPECT_FALSE(P::HaveAreaStage(3));
    EXPECT_EQ(P::SpendMoneyAgeType(), P::AgeType::Over20);
    EXPECT_EQ(P::SpendMoney(), 0);
    EXPECT_EQ(P::PlayerLevel(), 1);
    EXPECT_EQ(P::HeroSelectListInfo(), std::nullopt);
    EXPECT_EQ(P::GuildCrusadeBattleTip(), std::nullopt);
    EXPECT_EQ(P::GetShopRefreshTime(101), DateTime::MinValue());
    // Nothing has been chosen or recorded yet, which counts as needing a choice even though
    // SpendMoneyAgeType already reads Over20.
    EXPECT_TRUE(P::NeedResetSpendMoneyAgeType());
}

TEST_F(PlayerPrefsManagerTest, BooleansAreOneAndZeroUnderTheAccountPrefix) {
    LogIn();
    for (const BoolKey& k : BoolKeys()) {
        // The row with Key "AlreadyArgeeService" uses that text alone, while the row with Suffix
        // "HP" gives the account id followed by "HP".
        const std::string key = *k.Key ? std::string(k.Key) : std::string(AccountText) + k.Suffix;
        k.Set(true);
        // The fallback of -1 tells a missing key apart from a stored 0 or 1.
        EXPECT_EQ(Store().GetInt(key, -1), 1) << key;
        EXPECT_TRUE(k.Get()) << key;
        if (std::string(k.Suffix) == "WeekAreaStage") continue;  // only ever set to true
        k.Set(false);
        EXPECT_EQ(Store().GetInt(key, -1), 0) << key;
        EXPECT_FALSE(k.Get()) << key;
        // A value written by something else that is not 1 reads false.
        Store().SetInt(key, 2);
        EXPECT_FALSE(k.Get()) << key;
    }
}

TEST_F(PlayerPrefsManagerTest, KeysBeforeLoginUseTheAllZeroAccountAndAccountsStaySeparate) {
    P::SetAutoBattle(true);
    EXPECT_EQ(Store().GetInt(std::string(NoAccount) + "AutoBattle"), 1);
    LogIn();
    // The true written before login sits under another prefix, so the same getter now finds no key
    // and returns its default.
    EXPECT_FALSE(P::AutoBattle());
    P::SetSallyTeam(4);
    P::SaveAreaStage(12);
    EXPECT_EQ(Store().GetInt(std::string(AccountText) + "Team"), 4);
    EXPECT_EQ(Store().GetInt(std::string(AccountText) + "AreaStage12"), 1);
    EXPECT_TRUE(P::HaveAreaStage(12));
    // Each stage has its own key, so saving 12 creates "AreaStage12" and leaves "AreaStage1"
    // absent.
    EXPECT_FALSE(P::HaveAreaStage(1));
}

TEST_F(PlayerPrefsManagerTest, ResetsDeleteTheKey) {
    LogIn();
    const std::pair<std::function<void()>, const char*> resets[] = {
        {P::UseSkillResetDefault, "UseSkill"},
        {P::TargetResetDefault, "Target"},
        {P::HPResetDefault, "HP"},
        {P::OpenAutoSkillDefault, "OpenAutoSkill"},
    };
    for (const auto& [reset, suffix] : resets) {
        const std::string key = std::string(AccountText) + suffix;
        // Stores the opposite of the default first. UseSkill would read false from this 0, so the
        // true checked after the loop can only come from the key being gone.
        Store().SetInt(key, 0);
        reset();
        EXPECT_FALSE(Store().HasKey(key)) << key;
    }
    EXPECT_TRUE(P::UseSkill());
}

TEST_F(PlayerPrefsManagerTest, IntegerOptions) {
    LogIn();
    P::SetTeamSupportStyle(5);
    // A style of 5 reads back as 1, while 0 stays 0, so callers cannot expect the number they
    // passed to come back.
    EXPECT_EQ(P::TeamSupportStyle(), 1);
    P::SetTeamSupportStyle(0);
    EXPECT_EQ(P::TeamSupportStyle(), 0);
    P::SetMapDegree(2);
    EXPECT_EQ(Store().GetInt(std::string(AccountText) + "MapDegree"), 2);
    P::SetStageSupportElement(3);
    EXPECT_EQ(Store().GetInt(std::string(AccountText) + "StageElement"), 3);
    P::SetPlayerLevel(17);
    EXPECT_EQ(P::PlayerLevel(), 17);
}

// A kill of the app keeps what was committed only: every write and every reset is committed at
// once.
TEST_F(PlayerPrefsManagerTest, EveryWriteIsCommittedAtOnce) {
    // The cast holds because the fixture's constructor installs a MemoryPreferences; it would be
    // wrong after Install with another kind of store.
    auto& memory = static_cast<Platform::MemoryPreferences&>(Store());
    LogIn();
    // The age bracket records the server's month and the shop entry below stores the server time,
    // so it has to be set before the writes run.
    GData::SetServerTime(DateTime(2026, 2, 3, 10, 0, 0, 0, DateTimeKind::Utc));
    const std::string account = AccountText;
    struct Case {
        const char* name;
        std::string key;
        std::function<void()> write;
    };
    // Order matters here. "its month" has an empty write because the age bracket entry just before
    // it also stores the month key; moved ahead of that entry, it would find nothing committed.
    const Case writes[] = {
        {"account", "PlayerAccount", [] { P::SetPlayerAccount("acc-1"); }},
        {"terms", "AlreadyArgeeService", [] { P::SetIsArgeeService(true); }},
        {"invite id", "InviteId", [] { P::SetInviteId("INV1"); }},
        {"name", "PlayerName", [] { P::SetPlayerName("Hana"); }},
        {"an account's switch", account + "AutoBattle", [] { P::SetAutoBattle(true); }},
        {"support element", account + "StageElement", [] { P::SetStageSupportElement(3); }},
        {"support style", account + "TeamSupportStyle", [] { P::SetTeamSupportStyle(1); }},
        {"sortie team", account + "Team", [] { P::SetSallyTeam(2); }},
        {"map degree", account + "MapDegree", [] { P::SetMapDegree(2); }},
        {"seen area stage", account + "AreaStage7", [] { P::SaveAreaStage(7); }},
        {"shop refresh", account + "Shop101", [] { P::SaveShopRefreshTime(101, DateTime::MinValue()); }},
        {"age bracket", account + "SpendMoneyAgeType", [] { P::SetSpendMoneyAgeType(P::AgeType::Under15); }},
        {"its month", account + "SpendMoneyRecordTime", [] {}},
        {"spending", account + "SendMoney", [] { P::AddSpendMoney(120); }},
        {"player level", account + "PlayerLevel", [] { P::SetPlayerLevel(5); }},
        {"hero list", account + "HERO_SELECT_LIST", [] { P::SetHeroSelectListInfo(HeroSelectInfo{}); }},
        {"raid tip", account + "GuildCrusadeBattleTip", [] { P::SetGuildCrusadeBattleTip(GuildCrusadeBattleTipInfo{}); }},
    };
    for (const Case& c : writes) {
        SCOPED_TRACE(c.name);
        c.write();
        // Saved() shows what has been committed, whereas Store() also shows pending writes, so
        // checking the store alone would miss a forgotten commit.
        EXPECT_TRUE(memory.Saved().Has(c.key));
    }
    const Case resets[] = {
        {"account", "PlayerAccount", P::RemovePlayerAccount},
        {"use skill", account + "UseSkill", P::UseSkillResetDefault},
        {"target", account + "Target", P::TargetResetDefault},
        {"HP", account + "HP", P::HPResetDefault},
        {"auto skill", account + "OpenAutoSkill", P::OpenAutoSkillDefault},
    };
    for (const Case& c : resets) {
        SCOPED_TRACE(c.name);
        // Puts the key into the committed state first. Without the Save the key might never have
        // been there, and its absence after the reset would prove nothing.
        Store().SetInt(c.key, 0);
        Store().Save();
        c.write();
        EXPECT_FALSE(memory.Saved().Has(c.key));
        EXPECT_FALSE(Store().HasKey(c.key));
    }
}

// A store that refuses its commit (a full disk, a lock): the write stays, the refusal is logged and
// the game goes on; the next commit that succeeds makes every pending write durable.
TEST_F(PlayerPrefsManagerTest, ARefusedCommitKeepsTheWritesForTheNextCommit) {
    auto& memory = static_cast<Platform::MemoryPreferences&>(Store());
    LogIn();
    LogCapture log;
    memory.RefuseSaves = true;
    EXPECT_NO_THROW(P::SetAutoBattle(true));
    EXPECT_NO_THROW(P::RemovePlayerAccount());
    // The setters swallow the refusal, so an explicit Commit is the way for a caller to learn that
    // the store did not save.
    EXPECT_FALSE(P::Commit());
    EXPECT_TRUE(log.Contains("Preferences not saved, kept for the next save: The preferences file is locked."));
    // The new value is readable at once although it is not yet durable; the next check shows it
    // missing from the committed state.
    EXPECT_TRUE(P::AutoBattle());
    EXPECT_FALSE(memory.Saved().Has(std::string(AccountText) + "AutoBattle"));
    memory.RefuseSaves = false;
    // Writing an unrelated preference is enough: its commit also carries the AutoBattle write left
    // over from the refusal.
    P::SetPlayerLevel(5);
    EXPECT_TRUE(memory.Saved().Has(std::string(AccountText) + "AutoBattle"));
    EXPECT_TRUE(memory.Saved().Has(std::string(AccountText) + "PlayerLevel"));
}

// The age bracket's three keys, and any writes a batch holds, go to the store in one commit when
// the outermost batch ends.
TEST_F(PlayerPrefsManagerTest, WritesThatBelongTogetherCommitOnce) {
    auto& memory = static_cast<Platform::MemoryPreferences&>(Store());
    LogIn();
    GData::SetServerTime(DateTime(2026, 2, 3, 10, 0, 0, 0, DateTimeKind::Utc));
    // Commits are counted relative to this value, so earlier ones do not matter.
    int saves = memory.SaveCount();
    P::SetSpendMoneyAgeType(P::AgeType::Under15);
    EXPECT_EQ(memory.SaveCount(), saves + 1);
    for (const char* key : {"SpendMoneyAgeType", "SpendMoneyRecordTime", "SendMoney"})
        EXPECT_TRUE(memory.Saved().Has(std::string(AccountText) + key)) << key;
    saves = memory.SaveCount();
    {
        // A batch lasts as long as its object, so it needs a name; an unnamed temporary would end
        // on the same line. The end of the inner one must not commit, since the outer one is still
        // open: three writes here add exactly one commit.
        const P::Batch outer;
        P::SaveAreaStage(1);
        {
            const P::Batch inner;
            P::SaveAreaStage(2);
        }
        P::SetWeekAreaStage();
        EXPECT_EQ(memory.SaveCount(), saves);
        EXPECT_FALSE(memory.Saved().Has(std::string(AccountText) + "AreaStage1"));
    }
    EXPECT_EQ(memory.SaveCount(), saves + 1);
    EXPECT_TRUE(memory.Saved().Has(std::string(AccountText) + "AreaStage2"));
    EXPECT_TRUE(memory.Saved().Has(std::string(AccountText) + "WeekAreaStage"));
}

TEST_F(PlayerPrefsManagerTest, ValuesSurviveARestartOfTheStore) {
    // The process id keeps test runs going on at the same time from sharing a database file; the
    // remove below clears one left by an earlier run.
    const auto file = std::filesystem::temp_directory_path() / ("velmo_prefs_" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    LogIn();
    HeroSelectInfo info;
    info.ElementSelect = {1, 3};
    info.SortTarget = HeroSelectInfo::SortType::Speed;
    info.IsReverse = true;
    {
        Install(std::make_shared<Platform::SqlitePreferences>(file));
        P::SetPlayerAccount("acc-9");
        P::SetInviteId("INV9");
        P::SetAutoBattle(true);
        P::SetHeroSelectListInfo(info);
        // 1234567 ticks of 100 ns are 0.1234567 s, so all seven fractional digits must survive the
        // trip through the stored text.
        P::SaveShopRefreshTime(104, DateTime(2026, 5, 1, 4, 0, 0, 0, DateTimeKind::Utc).AddTicks(1234567));
        Install(nullptr);  // the store closes, as the app quitting does
    }
    // Opens the same file with a new store object, so the values below must come from disk. The
    // account stays loaded in GData across the swap, which keeps the key prefix the same.
    Install(std::make_shared<Platform::SqlitePreferences>(file));
    EXPECT_EQ(P::PlayerAccount(), "acc-9");
    EXPECT_EQ(P::InviteId(), "INV9");
    EXPECT_TRUE(P::AutoBattle());
    EXPECT_EQ(P::HeroSelectListInfo(), info);
    EXPECT_EQ(P::GetShopRefreshTime(104), DateTime(2026, 5, 1, 4, 0, 0).AddTicks(1234567));
    // Releases the store before its file is deleted.
    Install(nullptr);
    std::filesystem::remove(file);
}

// The shop's refresh time: a shop without refresh (the zero date-time) stores the server time;
// a missing or unreadable value reads as the zero date-time.
TEST_F(PlayerPrefsManagerTest, ShopRefreshTimes) {
    LogIn();
    const std::string key = std::string(AccountText) + "Shop101";
    // These 5 seconds pass before the server time is set and must not count. Only the 2 seconds
    // after it do, so 10:00:00 is saved as 10:00:02 and not 10:00:07.
    m_Clock.advance(5.0f);
    GData::SetServerTime(DateTime(2026, 2, 3, 10, 0, 0, 0, DateTimeKind::Utc));
    m_Clock.advance(2.0f);
    P::SaveShopRefreshTime(101, DateTime::MinValue());
    EXPECT_EQ(Store().GetString(key), "2026/02/03 10:00:02.0000000");
    EXPECT_EQ(P::GetShopRefreshTime(101), DateTime(2026, 2, 3, 10, 0, 2));

    P::SaveShopRefreshTime(101, DateTime(2026, 2, 4, 5, 0, 0));
    EXPECT_EQ(P::GetShopRefreshTime(101), DateTime(2026, 2, 4, 5, 0, 0));

    // None of these is in the form the writer produces. The third has hyphens instead of slashes,
    // and the last has the slashes but lacks the seven-digit fraction.
    for (const char* bad : {"", "tomorrow", "2026-02-04 05:00:00", "9999/12/31 23:59:59"}) {
        Store().SetString(key, bad);
        EXPECT_EQ(P::GetShopRefreshTime(101), DateTime::MinValue()) << bad;
    }
}

TEST_F(PlayerPrefsManagerTest, TheAgeBracketIsChosenOnceAMonth) {
    LogIn();
    m_Clock.frames(1);
    GData::SetServerTime(DateTime(2026, 12, 10));
    EXPECT_EQ(P::NowSpendMoneyTime(), "2026_12");
    P::SetSpendMoneyAgeType(P::AgeType::Under15);
    EXPECT_EQ(P::SpendMoneyAgeType(), P::AgeType::Under15);
    EXPECT_EQ(Store().GetString(std::string(AccountText) + "SpendMoneyRecordTime"), "2026_12");
    P::AddSpendMoney(120);
    P::AddSpendMoney(30);
    // Amounts add up within the month: 120 + 30 = 150.
    EXPECT_EQ(P::SpendMoney(), 150);
    EXPECT_EQ(Store().GetInt(std::string(AccountText) + "SendMoney"), 150);

    P::SetSpendMoneyAgeType(P::AgeType::Over20);  // same month: ignored
    EXPECT_EQ(P::SpendMoneyAgeType(), P::AgeType::Under15);
    EXPECT_EQ(P::SpendMoney(), 150);

    // The recorded month is still "2026_12" and the current one becomes "2027_1", so a new choice
    // is accepted and the spending total starts again from 0. The month carries no leading zero.
    GData::SetServerTime(DateTime(2027, 1, 2));
    EXPECT_EQ(P::NowSpendMoneyTime(), "2027_1");
    EXPECT_TRUE(P::NeedResetSpendMoneyAgeType());
    P::SetSpendMoneyAgeType(P::AgeType::Between16And19);
    EXPECT_EQ(P::SpendMoneyAgeType(), P::AgeType::Between16And19);
    EXPECT_EQ(P::SpendMoney(), 0);
}

TEST_F(PlayerPrefsManagerTest, JsonValuesUseTheWritersDefaultForm) {
    LogIn();
    HeroSelectInfo hero;
    // Only the rank filter is set, so the expected text also fixes how untouched fields are
    // written: empty arrays, the sort order as a number, and false. The whole string is compared,
    // so field order counts too.
    hero.RankSelect = {4};
    P::SetHeroSelectListInfo(hero);
    EXPECT_EQ(Store().GetString(std::string(AccountText) + "HERO_SELECT_LIST"),
              R"({"ElementSelect":[],"RankSelect":[4],"StyleSelect":[],"SortTarget":1,"IsReverse":false})");
    EXPECT_EQ(P::HeroSelectListInfo(), hero);

    GuildCrusadeBattleTipInfo tip;
    // 5000 ticks are 0.0005 s, written as "08.0005Z". Trailing zeros are dropped here, unlike the
    // shop times, which keep seven digits.
    tip.RecordTime = DateTime(2026, 4, 5, 6, 7, 8, 0, DateTimeKind::Utc).AddTicks(5000);
    tip.CrusadeGroupId = 3;
    tip.Times = 2;
    P::SetGuildCrusadeBattleTip(tip);
    EXPECT_EQ(Store().GetString(std::string(AccountText) + "GuildCrusadeBattleTip"),
              R"({"RecordTime":"2026-04-05T06:07:08.0005Z","CrusadeGroupId":3,"Times":2})");
    EXPECT_EQ(P::GuildCrusadeBattleTip(), tip);
}

// The two JSON preferences fail differently. An unreadable hero list is logged and reads as no
// value, while a bad date in the raid tip throws FormatException to the caller.
TEST_F(PlayerPrefsManagerTest, JsonThatCannotBeReadFailsNamingTheKey) {
    LogIn();
    const std::string heroKey = std::string(AccountText) + "HERO_SELECT_LIST";
    const std::string tipKey = std::string(AccountText) + "GuildCrusadeBattleTip";
    // Three kinds of bad input: JSON that is cut off, an array in place of an object, and a field
    // of the wrong type.
    for (const char* text : {"{", "[1,2]", R"({"RankSelect":"high"})"}) {
        Store().SetString(heroKey, text);
        // Created anew for each text, so the count of one line covers that read alone.
        LogCapture log;
        EXPECT_EQ(P::HeroSelectListInfo(), std::nullopt) << text;
        const auto lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u) << text;
        EXPECT_NE(lines[0].find(heroKey), std::string::npos) << lines[0];
        // Reading does not erase or replace the unreadable text.
        EXPECT_EQ(Store().GetString(heroKey), text);
    }
    Store().SetString(tipKey, R"({"RecordTime":"yesterday"})");
    EXPECT_THROW(P::GuildCrusadeBattleTip(), FormatException);
    // A JSON null is valid and means no tip, so it must not throw.
    Store().SetString(tipKey, "null");
    EXPECT_EQ(P::GuildCrusadeBattleTip(), std::nullopt);
}

TEST_F(PlayerPrefsManagerTest, TheCustomerServiceAddressCarriesThePlayersDetails) {
    // With no address configured the result is empty, not a partial address.
    EXPECT_EQ(P::CustomServiceUrl(), "");
    SetEnvironmentVariable(GameCore::EnvironmentVariableDefine::ContactCustomerServiceUrl,
                           "https://cs.example/form?data={0}");
    // No login is needed because the invite id and name are stored under global keys. They join
    // the version, system and model from Install in a JSON object that is percent-encoded and put
    // in place of {0}: the space in "AB 12" becomes %20 and the slash in "Ha/na" becomes %2F, so
    // neither can break the address.
    P::SetInviteId("AB 12");
    P::SetPlayerName("Ha/na");
    EXPECT_EQ(
        P::CustomServiceUrl(),
        "https://cs.example/form?data=%7B%22userid%22%3A%22AB%2012%22%2C%22username%22%3A%22Ha%2Fna%22%2C%22appver%22"
        "%3A%22105%22%2C%22osver%22%3A%22Linux%206%22%2C%22phonename%22%3A%22Box%22%7D");
}

}  // namespace
}  // namespace Velmo::Testing

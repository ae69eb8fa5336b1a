// The AP and fast-pass model: AP regenerated towards the cap with the extra AP on top, the minutes
// per AP read from the game data (a bad value keeps the default), and fast passes refilled at their
// refresh time.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/Loggers/Logger.h"
#include "gamecore/FatigueSystem/FatigueBase/CharacterFatigueManagerBase.h"
#include "gamecore/GameSettingContext.h"
#include "tests/gamecore/GameDataFixture.h"

namespace GameCore::FatigueSystem {
namespace {

using FatigueBase::CharacterFatigueManagerBase;
using Protocols::Structure::FatigueData;
using Velmo::DateTime;
using Velmo::TimeSpan;

// A fixed current time handed to the model's calls, so that no result depends on the real clock.
const DateTime kNow(2019, 3, 1, 12, 0, 0, 0, Velmo::DateTimeKind::Utc);

// With empty rows this is still a valid table, just one without parameters.
std::string Parameters(const std::string& rows) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n" + rows + "</root>\n";
}

// apTime is the moment AP reaches the cap, not the moment it last changed. A time in the past
// therefore means full, and one in the future tells how much is still missing.
std::shared_ptr<FatigueData> Record(DateTime apTime, int32_t extraAP, uint32_t fastPasses = 0,
                                    DateTime refresh = DateTime()) {
    auto d = std::make_shared<FatigueData>();
    d->APTime = apTime;
    d->ExtraAP = extraAP;
    d->FastPassTimes = fastPasses;
    d->FastPassRefreshTime = refresh;
    return d;
}

// A level's cap as the experience table would give it.
class CappedFatigueManager : public CharacterFatigueManagerBase {
public:
    using CharacterFatigueManagerBase::CharacterFatigueManagerBase;
    // Level 5 gives 50, the same cap the test passes to GetAP directly.
    int32_t GetMaxAP(int32_t level) const override { return level * 10; }
};

// Collects log text for as long as it lives. The logger is shared by the whole process and its
// callback holds this object's address, so the destructor has to detach it.
class LogCapture {
public:
    LogCapture() {
        m_Token = Velmo::Loggers::Logger::Instance().AttachTarget(
            [this](const Velmo::Loggers::LogRecord& r) { Lines.push_back(r.Content); });
    }
    ~LogCapture() { Velmo::Loggers::Logger::Instance().DetachTarget(m_Token); }
    std::vector<std::string> Lines;

private:
    Velmo::Loggers::Logger::TargetToken m_Token = 0;
};

class FatigueTest : public ::testing::Test {
protected:
    void Load(const std::string& parameterRows) {
        Testing::LoadGameData(m_Context, {{"parameter.xml", Parameters(parameterRows)}});
    }
    void TearDown() override { Testing::ClearProcessWideIndexes(); }
    GameSettingContext m_Context{GameSettingContext::ClientOptions()};
};

TEST_F(FatigueTest, CurrentAP) {
    Load("  <parameter id=\"3\" value=\"3\" />\n");
    CappedFatigueManager m(m_Context);
    struct Case {
        const char* name;
        DateTime apTime;
        int32_t extraAP;
        int32_t ap;
    };
    // Parameter 3 sets three minutes per AP, and the missing AP is the time left divided by that,
    // rounded up. Ten minutes give ceil(3.33) = 4 missing, so 46 of 50; nine minutes give exactly
    // 3, so 47. Extra AP is added afterwards and may pass the cap, as in 55, but the result does
    // not drop below 0.
    const Case cases[] = {
        {"full, extra on top", kNow - TimeSpan::FromMinutes(1), 5, 55},
        {"full at now", kNow, 0, 50},
        {"10 minutes to full: ceil(3.33) missing", kNow + TimeSpan::FromMinutes(10), 0, 46},
        {"9 minutes to full", kNow + TimeSpan::FromMinutes(9), 0, 47},
        {"one tick to full still misses one", kNow + TimeSpan(1), 0, 49},
        {"far from full clamps at 0", kNow + TimeSpan::FromMinutes(1000), 0, 0},
        {"a large negative extra clamps at 0", kNow, -1000000, 0},
        {"the most negative extra clamps at 0", kNow, std::numeric_limits<int32_t>::min(), 0},
    };
    for (const auto& c : cases) {
        m.LoadFatigueData(Record(c.apTime, c.extraAP));
        EXPECT_EQ(m.GetAP(kNow, 50), c.ap) << c.name;
    }
    m.LoadFatigueData(Record(kNow - TimeSpan::FromMinutes(1), 5));
    // APIsFull takes a level and looks up the cap itself, whereas GetAP takes the cap.
    EXPECT_TRUE(m.APIsFull(kNow, 5));
    m.LoadFatigueData(Record(kNow + TimeSpan::FromMinutes(1), 0));
    // One minute left counts as one whole AP missing, so this is 49 of 50.
    EXPECT_FALSE(m.APIsFull(kNow, 5));
    m.LoadFatigueData(Record(kNow + TimeSpan::FromMinutes(1), 1));
    EXPECT_TRUE(m.APIsFull(kNow, 5));  // the extra AP makes up for the missing one
}

TEST_F(FatigueTest, CapFromTheLevelTable) {
    Load("  <parameter id=\"3\" value=\"3\" />\n");
    CharacterFatigueManagerBase m(m_Context);
    EXPECT_EQ(m.GetMaxAP(1), 50);
    EXPECT_EQ(m.GetMaxAP(5), 58);
    m.LoadFatigueData(Record(kNow - TimeSpan::FromMinutes(1), 5));
    EXPECT_EQ(m.GetAP(kNow, m.GetMaxAP(1)), 55);
    EXPECT_TRUE(m.APIsFull(kNow, 1));
    m.LoadFatigueData(Record(kNow + TimeSpan::FromMinutes(10), 0));
    EXPECT_FALSE(m.APIsFull(kNow, 1));
    EXPECT_EQ(m.GetAP(kNow, m.GetMaxAP(1)), 46);
}

TEST_F(FatigueTest, MinutesPerAPComeFromTheGameData) {
    Load("  <parameter id=\"3\" value=\"5\" />\n");
    CharacterFatigueManagerBase m(m_Context);
    // Constructing the manager does not read the parameter, although the game data is already
    // loaded; LoadFatigueData does.
    EXPECT_EQ(m.NeedTimePerRecoverOneAP, 3.0f);  // until loaded
    m.LoadFatigueData(Record(kNow + TimeSpan::FromMinutes(10), 0));
    EXPECT_EQ(m.NeedTimePerRecoverOneAP, 5.0f);
    // Ten minutes at five per AP leave 2 missing.
    EXPECT_EQ(m.GetAP(kNow, 50), 48);
}

// A missing, zero or negative value would divide by zero or count backwards: the value held so
// far stays and the data error is logged.
TEST_F(FatigueTest, BadMinutesPerAPKeepTheDefault) {
    // In turn: no row at all, zero, and a negative value.
    const char* const rows[] = {"", "  <parameter id=\"3\" value=\"0\" />\n", "  <parameter id=\"3\" value=\"-2\" />\n"};
    for (const char* row : rows) {
        GameSettingContext context(GameSettingContext::ClientOptions());
        Testing::LoadGameData(context, {{"parameter.xml", Parameters(row)}});
        CharacterFatigueManagerBase m(context);
        // Created after the game data is loaded and the manager is built, so the single expected
        // line can only come from LoadFatigueData.
        LogCapture log;
        auto record = Record(kNow + TimeSpan::FromMinutes(10), 0);
        m.LoadFatigueData(record);
        EXPECT_EQ(m.NeedTimePerRecoverOneAP, 3.0f) << row;
        // The record is accepted even though the parameter is bad, and AP is then worked out with
        // the default of 3 minutes.
        EXPECT_EQ(m.Data(), record) << row;
        EXPECT_EQ(m.GetAP(kNow, 50), 46) << row;
        ASSERT_EQ(log.Lines.size(), 1u) << row;
        EXPECT_NE(log.Lines[0].find("Need_Time_Per_Recover_One_AP"), std::string::npos) << log.Lines[0];
    }
}

TEST_F(FatigueTest, FastPassesRefillAtTheirRefreshTime) {
    // Parameter 2 is the fast-pass cap that FastPassTimesIsFull reads for itself; GetFastPassTimes
    // is given the cap as an argument.
    Load("  <parameter id=\"2\" value=\"5\" />\n");
    CharacterFatigueManagerBase m(m_Context);
    struct Case {
        const char* name;
        uint32_t held;
        DateTime refresh;
        uint32_t times;
        bool full;
    };
    // The refresh time is inclusive: once now has reached it the cap is returned, whatever was
    // held. One tick earlier the held number counts unchanged, so 0 stays 0 and 7 stays above the
    // cap of 5 and still reads as full.
    const Case cases[] = {
        {"at the refresh time, even from 0", 0, kNow, 5, true},
        {"after the refresh time", 2, kNow - TimeSpan(1), 5, true},
        {"before the refresh time", 0, kNow + TimeSpan(1), 0, false},
        {"more than the cap is kept", 7, kNow + TimeSpan(1), 7, true},
        {"a zero refresh time has passed", 1, DateTime(), 5, true},
    };
    for (const auto& c : cases) {
        m.UpdateFatigueData(Record(kNow, 0, c.held, c.refresh));
        EXPECT_EQ(m.GetFastPassTimes(kNow, 5), c.times) << c.name;
        EXPECT_EQ(m.FastPassTimesIsFull(kNow), c.full) << c.name;
    }
}

TEST_F(FatigueTest, BeforeTheLoadAndWithoutARecord) {
    Load("");
    CharacterFatigueManagerBase m(m_Context);
    EXPECT_EQ(m.Data(), nullptr);
    EXPECT_EQ(m.AccountId(), Velmo::Guid());
    // Without a record AP is 0, not the cap.
    EXPECT_EQ(m.GetAP(kNow, 50), 0);
    EXPECT_EQ(m.GetFastPassTimes(kNow, 5), 0u);
    // A level without a row in the experience table, whether too high or negative, gets a cap of
    // 20.
    EXPECT_EQ(m.GetMaxAP(99), 20);  // no experience row
    EXPECT_EQ(m.GetMaxAP(-1), 20);

    auto record = Record(kNow, 0);
    record->UniqueId = Velmo::Guid::NewGuid();
    m.UpdateFatigueData(record);
    m.UpdateFatigueData(nullptr);  // ignored
    EXPECT_EQ(m.Data(), record);
    // The account id is read from the record's UniqueId, so it is empty until a record is set.
    EXPECT_EQ(m.AccountId(), record->UniqueId);
}

}  // namespace
}  // namespace GameCore::FatigueSystem

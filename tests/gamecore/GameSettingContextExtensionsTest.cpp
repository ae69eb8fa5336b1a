/*
 * Checks the look-ups that read a loaded context: text by id with a fallback, text formatting,
 * parameters converted to a requested type, and word checks on typed names. Most tests share one
 * context that is loaded once for the suite and reached through a const reference. A test that
 * needs other data or an empty table builds its own context, so the shared rows stay as the
 * fixture files gave them.
 */
#include <gtest/gtest.h>

#include <string>

#include "gamecore/GameSettingContextExtensions.h"
#include "tests/gamecore/GameDataFixture.h"

namespace {

using namespace GameCore;
using Ext = GameSettingContextExtensions;

class GameSettingContextExtensionsTest : public ::testing::Test {
protected:
    // Loading reads and parses the whole set of fixture files, so it is done once here instead of
    // before each test.
    static void SetUpTestSuite() {
        s_Context = new GameSettingContext(GameSettingContext::ClientOptions());
        GameCore::Testing::LoadGameData(*s_Context);
    }
    static void TearDownTestSuite() {
        delete s_Context;
        // Nulling the pointer leaves nothing dangling if the suite is set up again in the same
        // process.
        s_Context = nullptr;
    }
    static GameSettingContext* s_Context;
    const GameSettingContext& Settings() const { return *s_Context; }
};
GameSettingContext* GameSettingContextExtensionsTest::s_Context = nullptr;

TEST_F(GameSettingContextExtensionsTest, GetStringFallsBackToTheId) {
    const struct {
        uint32_t Id;
        const char* Expected;
    } cases[] = {
        {1, "確定"},
        {999, "string#999"},
        {4, "string#4"},  // its text was empty, so the row never loaded
        {0, "string#0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Ext::GetString(Settings(), c.Id), c.Expected) << c.Id;
    EXPECT_EQ(Ext::GetString(Settings(), 2, "none"), "取消");
    EXPECT_EQ(Ext::GetString(Settings(), 998, "none"), "none");

    // A context with no load behind it has an empty table, and the look-up still answers with the
    // id text instead of failing.
    GameSettingContext unloaded(GameSettingContext::ClientOptions());
    EXPECT_EQ(Ext::GetString(unloaded, 1), "string#1");
}

TEST_F(GameSettingContextExtensionsTest, FormatFillsTheTextOrListsTheArguments) {
    // Row 3 takes two arguments, a text and a number, and both end up inside the sentence.
    EXPECT_EQ(Ext::Format(Settings(), 3, "冒險者", 5), "冒險者 獲得了 5 個道具");
    // For a missing row the result is the id text, one space and the arguments joined by commas.
    // With no arguments the space remains at the end.
    EXPECT_EQ(Ext::Format(Settings(), 99999), "string#99999 ");
    EXPECT_EQ(Ext::Format(Settings(), 99999, 5, "x"), "string#99999 5,x");
    // A null argument keeps its place as empty text, which gives the two commas in a row.
    EXPECT_EQ(Ext::Format(Settings(), 99999, 5, nullptr, 2.5), "string#99999 5,,2.5");
    // Row 3 needs a second argument, so one alone throws instead of leaving a gap in the text.
    EXPECT_THROW(Ext::Format(Settings(), 3, "only one"), Velmo::FormatException);
}

TEST_F(GameSettingContextExtensionsTest, ParametersUseTheirFallbacks) {
    // The loaded value 1200 wins over the fallback 1000 passed in.
    EXPECT_EQ(Ext::GetIntParameter(Settings(), ParameterDefine::MaxZOL, 1000), 1200);
    EXPECT_EQ(Ext::GetIntParameter(Settings(), ParameterDefine::R_Hero_Max_Level, 30), 30);
    EXPECT_EQ(Ext::GetParameter<int32_t>(Settings(), ParameterDefine::N_Hero_Max_Level), 25);
    EXPECT_EQ(Ext::GetParameter<uint32_t>(Settings(), ParameterDefine::ShopMaxAmount), 99u);
    EXPECT_EQ(Ext::GetParameter<float>(Settings(), ParameterDefine::ShopMaxAmount), 99.0f);
    EXPECT_EQ(Ext::GetParameter<std::string>(Settings(), ParameterDefine::Newbie_Draw_Survive_Days), "-1");
    EXPECT_EQ(Ext::GetParameter<std::string>(Settings(), ParameterDefine::Item_Shop_Id), "0");
    EXPECT_EQ(Ext::GetParameter<uint32_t>(Settings(), ParameterDefine::Item_Shop_Id), 0u);
    // The same parameter reads as "-1" when asked for as text above. A negative number has no
    // uint32_t form, so this conversion throws instead of wrapping round.
    EXPECT_THROW(Ext::GetParameter<uint32_t>(Settings(), ParameterDefine::Newbie_Draw_Survive_Days),
                 Velmo::OverflowException);
}

TEST_F(GameSettingContextExtensionsTest, ParameterIdsMustNameAMember) {
    GameSettingContext context(GameSettingContext::ClientOptions());
    try {
        GameCore::Testing::LoadGameData(context,
                                        {{"parameter.xml", "<root>\n<parameter id=\"7\" value=\"1\" />\n</root>"}});
        FAIL() << "accepted";
    } catch (const Velmo::Settings::ParseDeserializeException& e) {
        EXPECT_NE(std::string(e.what()).find(
                      "ParameterSetting type error occurred\nPosition: Line 2 Char 12\nAttribute: 'id'"),
                  std::string::npos);
    }
    // 0 names no member, so it cannot be written; a row without an id keeps 0 and is dropped.
    GameSettingContext zero(GameSettingContext::ClientOptions());
    EXPECT_THROW(GameCore::Testing::LoadGameData(zero, {{"parameter.xml", R"(<root><parameter id="0" /></root>)"}}),
                 Velmo::Settings::ParseDeserializeException);
    GameSettingContext noId(GameSettingContext::ClientOptions());
    GameCore::Testing::LoadGameData(noId,
                                    {{"parameter.xml", R"(<root><parameter value="5" /><parameter id="2" /></root>)"}});
    // The first row is dropped for its missing id and the row with id 2 stays, so one row is left.
    EXPECT_EQ(noId.Parameter->Count(), 1);
}

TEST_F(GameSettingContextExtensionsTest, SpecialCharacters) {
    const struct {
        const char* Word;
        // The flag widens the set of refused characters: "An_na" is reported with true and passes
        // with false, while a backslash is reported either way.
        bool AllWord;
        bool Expected;
    } cases[] = {
        {"Anna", true, false},   {"An.na", true, false},  {"An_na", true, true}, {"An_na", false, false},
        {"An\\na", true, true},  {"An\\na", false, true}, {"It's", false, true}, {"say \"hi\"", false, true},
        {"冒險 者", true, true}, {"冒險者", true, false}, {"", true, false},     {"a~b", true, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ext::HaveSpecialWord(Settings(), c.Word, c.AllWord), c.Expected) << c.Word << " " << c.AllWord;
}

TEST_F(GameSettingContextExtensionsTest, ReservedAndFilterWordsMatchCaseSensitiveSubstrings) {
    // A match inside a longer word is enough, as in "Badmin" here and the longer Chinese phrase
    // below.
    EXPECT_TRUE(Ext::HaveReservedWord(Settings(), "Badmin"));
    EXPECT_FALSE(Ext::HaveReservedWord(Settings(), "ADM"));
    EXPECT_TRUE(Ext::HaveReservedWord(Settings(), "我是管理員"));
    EXPECT_FALSE(Ext::HaveReservedWord(Settings(), ""));
    EXPECT_TRUE(Ext::HaveFilterWord(Settings(), "大笨蛋"));
    EXPECT_FALSE(Ext::HaveFilterWord(Settings(), "Fool"));
}

}  // namespace

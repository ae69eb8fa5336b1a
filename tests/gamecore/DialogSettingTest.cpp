/*
 * Checks how dialogue rows are read from XML into enum, number and optional fields, how their id
 * lists are parsed, and how rows link to one another through NextId. The fixture loads the test
 * data into a new context before each test; tests that need other rows build a second context and
 * replace dialog_1.xml. Rows of both dialogue files share one table keyed by id, so an id may
 * occur only once across them. The closing test reads string rows directly from XML text and
 * checks the position reported for a value that cannot be converted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamecore/GameSettingContext.h"
#include "tests/gamecore/GameDataFixture.h"

namespace {

using namespace GameCore;

class DialogSettingTest : public ::testing::Test {
protected:
    void SetUp() override { GameCore::Testing::LoadGameData(m_Context); }
    GameSettingContext m_Context{GameSettingContext::ClientOptions()};
};

TEST_F(DialogSettingTest, ReadsBothFilesIntoOneTable) {
    const auto& dialog = *m_Context.Dialog;
    EXPECT_EQ(dialog.Find(0), nullptr);
    const DialogSetting* row = dialog.Find(2002);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Name, "莉可");
    EXPECT_EQ(row->Talk, "{0}，我們走吧。");
    EXPECT_EQ(row->NameType, NameType::HERO);
    EXPECT_EQ(row->HeroPicId, 101u);
    // The face id is text, not a number, so its leading zero survives.
    EXPECT_EQ(row->HeroFaceId, "02");
    EXPECT_EQ(row->HeroPos, HeroPos::LEFT);
    EXPECT_EQ(row->HeroDebut, HeroDebut::LEFT_MOVE_IN);
    EXPECT_EQ(row->HeroExit, HeroExit::ALPHA_OUT);
    EXPECT_EQ(row->DebutTime, 0.5f);
    EXPECT_EQ(row->NextAtSameFrame, Solution::YES);
    EXPECT_EQ(row->Facial, FacialType::HAPPY);
    EXPECT_EQ(row->FacialPos, FacialPos::FACE_LEFT);
    EXPECT_EQ(row->SceneParticle, SceneParticle::SNOW);
    EXPECT_EQ(row->VoicePack, "hero101");
    // GOTOCENTER is read as the same value as NONE.
    EXPECT_EQ(row->SceneMirror, SceneMirror::NONE);

    const DialogSetting* title = dialog.Find(2001);
    EXPECT_EQ(title->NameType, NameType::TITLE);
    EXPECT_EQ(title->BGFolder, "Background");
    EXPECT_FALSE(title->Talk.has_value());  // absent attribute: the constructor's value

    const DialogSetting* narration = dialog.Find(1002);
    EXPECT_EQ(narration->HeroPicMaterial, HeroMaterial::ALL_GRAY);
    EXPECT_EQ(narration->SceneMirror, SceneMirror::GOTOLEFT);
    EXPECT_EQ(narration->MirrorTime, 1.25f);
    EXPECT_EQ(narration->Transitions, Transitions::SPOT_RUNNING);
    EXPECT_EQ(dialog.Find(1001)->FrameEffect, FrameEffect::BIG_WORD_AND_FRAME_SHAKE);
    EXPECT_EQ(dialog.Find(1001)->HeroAlphaClose, Solution::NO);
}

TEST_F(DialogSettingTest, SameTimeIdLists) {
    const auto& dialog = *m_Context.Dialog;
    // List order and repeated ids are kept: 12 appears twice.
    EXPECT_EQ(dialog.Find(2002)->DebutSameTimeDialogIds(), (std::vector<uint32_t>{12, 34, 12}));
    EXPECT_EQ(dialog.Find(2002)->ExitSameTimeDialogIds(), (std::vector<uint32_t>{}));
    EXPECT_EQ(dialog.Find(1001)->ExitSameTimeDialogIds(), (std::vector<uint32_t>{2002}));
    EXPECT_EQ(DialogSetting::ParseIds(std::string("")), (std::vector<uint32_t>{}));
    // Only a wholly empty text means an empty list. An empty entry after or between separators, a
    // non-number, and 4294967296, one above the uint32_t maximum, all throw.
    for (const char* bad : {"1;", "1;;2", "x", "4294967296"}) {
        SCOPED_TRACE(bad);
        EXPECT_ANY_THROW(DialogSetting::ParseIds(std::string(bad)));
    }
}

TEST_F(DialogSettingTest, ChainFollowsNextIdAcrossFilesUntilAMissingRow) {
    std::vector<uint32_t> chain;
    // NextId 0 ends the walk without a lookup, and an id that has no row ends it through the null
    // that Find returns.
    for (const DialogSetting* row = m_Context.Dialog->Find(2001); row;
         row = row->NextId ? m_Context.Dialog->Find(row->NextId) : nullptr)
        chain.push_back(row->Id);
    EXPECT_EQ(chain, (std::vector<uint32_t>{2001, 2002, 1001, 1002}));
}

TEST_F(DialogSettingTest, IdInBothFilesFailsTheLoad) {
    GameSettingContext context(GameSettingContext::ClientOptions());
    EXPECT_THROW(GameCore::Testing::LoadGameData(
                     context, {{"dialog_1.xml", R"(<root><dialog_1 id="5" /><dialog_1 id="2001" /></root>)"}}),
                 Velmo::ArgumentException);
    // A failed load is not rolled back: row 5 and the other rows added before the duplicate stay,
    // three in all.
    EXPECT_NE(context.Dialog->Find(5), nullptr);
    EXPECT_EQ(context.Dialog->Count(), 3);
}

TEST_F(DialogSettingTest, SolutionReadsItsTextsAndMemberNames) {
    GameSettingContext context(GameSettingContext::ClientOptions());
    GameCore::Testing::LoadGameData(
        context, {{"dialog_1.xml",
                   R"(<root><dialog_1 id="1" all_hero_exit="YES" /><dialog_1 id="2" all_hero_exit="是" /></root>)"}});
    // The member name YES and the game text 是 give the same value.
    EXPECT_EQ(context.Dialog->Find(1)->AllHeroExit, Solution::YES);
    EXPECT_EQ(context.Dialog->Find(2)->AllHeroExit, Solution::YES);
}

TEST(StringSettingTest, ConversionErrorNamesTheRowTypeLineAndAttribute) {
    const std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                            "<root>\n"
                            "  <string id=\"1\" text=\"好\" />\n"
                            "  <string text=\"壞\" id=\"x\" />\n"
                            "</root>\n";
    try {
        Velmo::Settings::SettingIO::ReadXml<StringSetting>(xml, "string");
        FAIL() << "accepted";
    } catch (const Velmo::Settings::ParseDeserializeException& e) {
        EXPECT_EQ(
            std::string(e.what()),
            "Load xml data to StringSetting type error occurred\nPosition: Line 4 Char 20\nAttribute: 'id'\nContent: \n"
            "  <string text=\"壞\" id=\"x\" />");
    }
    StringSetting row;
    row.id = 7;
    row.text = std::string("七");
    EXPECT_EQ(row.ToString(), "[StringSetting 7 七]");
}

}  // namespace

// The talk log: each row once at the place it was first shown, a voice
// button only for a row with a voice, the newest line in view when it opens, and the voice replay
// stopped when the log closes.
#include "story/TalkLogWnd.h"

#include <gtest/gtest.h>

#include "story/DialogLoadInfo.h"
#include "tests/engine/LiveTree.h"
#include "tests/story/StoryScene.h"
#include "ui/Extensions/ComponentExtension.h"

namespace Velmo::Testing {
namespace {

using GameCore::DialogSetting;

class TalkLogWndTest : public StorySceneTest {
protected:
    // m_Info and the other members with initialisers are ready before this body runs, so the log
    // can be given its voice store here. The log is a copy of the template inside the dialog
    // prefab and hangs under the main canvas. OnClose is set before the log is activated, so
    // closes are counted from the start.
    TalkLogWndTest() {
        auto prefab = Engine::AssetCatalogue::instance().load<Engine::Prefab>(DialogWnd::Path);
        const DialogScreen& screen = *prefab->component<DialogWnd>()->DialogScreenTemplate;
        m_Log = &ComponentExtension::Duplicate(*screen.TalkLogWndTemplate, GData::MainCanvas.get(), false);
        m_Log->OnClose = [this] { ++m_Closes; };
        m_Log->sceneObject().setActive(true);
        m_Log->Initialize(m_Info);
    }
    // Makes a row without logging it. A voice such as "v2" also puts a two-second clip into m_Info
    // under "rin/v2", the pack and voice joined by a slash. The returned pointer stays good when
    // m_Rows grows, because the vector moves only the shared pointers.
    DialogSetting* Row(uint32_t id, std::string talk, std::string voice = {}) {
        auto& row = m_Rows.emplace_back(StoryRow(id, 0, std::move(talk)));
        if (!voice.empty()) {
            row->VoicePack = std::string("rin");
            row->Voice = voice;
            m_Info->Voices.Set("rin/" + voice, std::make_shared<Engine::AudioClip>(voice, 2.0f));
        }
        return row.get();
    }
    // The ids come in the order the log itself holds its rows, so a test can check place as well
    // as presence.
    std::vector<uint32_t> Logged() const {
        std::vector<uint32_t> ids;
        for (const auto& [id, row] : m_Log->DialogXmls) ids.push_back(id);
        return ids;
    }
    // An empty name stands for both no voice player and a player without a clip, which is how a
    // stopped voice is checked.
    static std::string PlayingVoice() {
        SoundPlayer* voice = SoundManager::VoicePlayer();
        return voice && voice->Clip() ? voice->Clip()->name() : std::string();
    }

    std::shared_ptr<DialogLoadInfo> m_Info = std::make_shared<DialogLoadInfo>();
    std::vector<std::shared_ptr<DialogSetting>> m_Rows;
    TalkLogWnd* m_Log = nullptr;
    int m_Closes = 0;
};

TEST_F(TalkLogWndTest, EachRowOnceWhereItWasFirstShown) {
    DialogSetting* a = Row(1, "One.");
    DialogSetting* b = Row(2, "Two.");
    for (DialogSetting* row : {a, b, a}) m_Log->AddDialog(row);
    m_Log->AddDialog(nullptr);
    EXPECT_EQ(Logged(), (std::vector<uint32_t>{1, 2}));
}

// The second row keeps the name "Rin" from StoryRow, but its PLAYER name type must win, both in
// the name label and in place of {0}.
TEST_F(TalkLogWndTest, CellsShowNameLineAndAVoiceButtonOnlyWithAVoice) {
    m_Log->AddDialog(Row(1, "No voice."));
    DialogSetting* player = Row(2, "Hi, {0}.", "v2");
    player->NameType = GameCore::NameType::PLAYER;
    m_Log->AddDialog(player);
    m_Log->Open();
    const auto cells = m_Log->Scroller->visibleCells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(LabelAt(*cells[0].cell, "NameObj/TalkName"), "Rin");
    EXPECT_FALSE(ObjectAt(*cells[0].cell, "VoiceBtn").activeSelf());
    EXPECT_EQ(LabelAt(*cells[1].cell, "NameObj/TalkName"), "Player");
    EXPECT_EQ(LabelAt(*cells[1].cell, "Talk"), "Hi, Player.");
    EXPECT_TRUE(ObjectAt(*cells[1].cell, "VoiceBtn").activeSelf());
}

// Indices count places, not ids: after ten rows the last index is 9, and row 12, logged next,
// takes index 10.
TEST_F(TalkLogWndTest, OpeningShowsTheNewestLineAndALineLoggedMeanwhileKeepsThePlace) {
    for (uint32_t id = 1; id <= 10; ++id) m_Log->AddDialog(Row(id, "Line " + std::to_string(id)));
    m_Log->Open();
    const float end = m_Log->Scroller->scrollOffset();
    EXPECT_GT(end, 0.0f);
    EXPECT_EQ(m_Log->Scroller->visibleCells().back().index, 9);
    // A line logged while the log stands at its end comes into view.
    m_Log->AddDialog(Row(12, "Line 12"));
    // One more row lengthens the list by one cell, so a log standing at its end moves by exactly
    // CellHeight.
    EXPECT_EQ(m_Log->Scroller->scrollOffset(), end + TalkLogWnd::CellHeight);
    EXPECT_EQ(m_Log->Scroller->visibleCells().back().index, 10);
    m_Log->Scroller->setScrollOffset(0.0f);
    m_Log->AddDialog(Row(11, "Line 11"));
    EXPECT_EQ(m_Log->Scroller->scrollOffset(), 0.0f);
}

// The other clip is started first, so the name "v1" afterwards shows that the replay took over the
// voice player.
TEST_F(TalkLogWndTest, AReplayedVoiceReplacesThePlayingOneAndStopsWithTheLog) {
    m_Log->AddDialog(Row(1, "Voiced.", "v1"));
    m_Log->Open();
    GData::Sound->PlayVoice(std::make_shared<Engine::AudioClip>("other", 5.0f), false, true, 1.0f);
    At<Engine::Button>(*m_Log->Scroller->visibleCells().front().cell, "VoiceBtn").onClick.invoke();
    EXPECT_EQ(PlayingVoice(), "v1");
    m_Log->CloseWnd();
    EXPECT_EQ(PlayingVoice(), "");
    EXPECT_EQ(m_Closes, 1);
}

}  // namespace
}  // namespace Velmo::Testing

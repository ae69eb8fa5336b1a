// The message board: the posting kind's name, size, outline and picture; the filter tags and the
// scroll position they keep or reset; posting and the input that any update empties; the lines
// (kind marks by exact value, system lines, hidden lines, the own name's colour, local times);
// and the request for older messages when the oldest shown line comes into view.
#include "social/GuildMessageWnd.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "engine/UI/Outline.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "tests/social/GuildPagesFixture.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::Guilds::Protocols;
using GameCore::Guilds::Protocols::Structure::GuildMessage;
using Kind = GuildMessageWnd::Kind;

// A time-based identifier carrying `time`, as the server issues for board messages.
Guid TimeGuid(DateTime time, uint16_t sequence) {
    // The stamp counts the same ticks as DateTime but from a later origin, so the offset has to
    // come off before the bytes are filled.
    const auto stamp = static_cast<uint64_t>(time.Ticks() - 499'163'040'000'000'000LL);
    std::array<uint8_t, 16> bytes{};
    // The lowest byte goes first, so bytes[0] holds the stamp's least significant eight bits.
    for (size_t i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(stamp >> (8 * i));
    // The top four bits of the stamp give way to version 1, the mark of a time-based identifier. A
    // date such as 4 May 2026 needs fewer than 60 bits, so no part of its time is lost here.
    bytes[7] = static_cast<uint8_t>((bytes[7] & 0x0F) | 0x10);
    // Two fixed variant bits leave room for 14 bits of sequence over this byte and the next.
    // Sequence 300 (0x12C) gives 0x81 and then 0x2C; bits above 0x3FFF are dropped.
    bytes[8] = static_cast<uint8_t>(0x80 | ((sequence >> 8) & 0x3F));
    bytes[9] = static_cast<uint8_t>(sequence);
    return Guid(bytes);
}

class GuildMessageWndTest : public GuildPagesTest {
protected:
    // The texts and the guild are in place before a test body runs, so a board opened there finds
    // both.
    GuildMessageWndTest() {
        Texts({{GuildMessageWnd::GeneralName, "General"},
               {GuildMessageWnd::StrategyName, "Strategy"},
               {GuildMessageWnd::InformName, "Inform"}});
        Join(GuildMemberPermission::GeneralMember);
    }
    // The local zone is static state that outlives a test. Resetting it in the destructor also
    // covers a test that left its body early at a failed ASSERT.
    ~GuildMessageWndTest() override { TimeZoneInfo::SetLocal(nullptr); }

    // The time lives only in the identifier: `minute` counts from the fixture's 09:00 UTC, so 4
    // means 09:04. The growing sequence keeps two posts of the same minute apart. The default hero
    // 11 has a row in the fixture; pass 0 or an id without a row to reach the other kinds of line.
    std::shared_ptr<GuildMessage> Post(int minute, Kind kind, const std::string& text, uint32_t hero = 11,
                                       const std::string& poster = "Other") {
        auto message = std::make_shared<GuildMessage>();
        message->MessageId = TimeGuid(Now.AddMinutes(minute), ++m_Sequence);
        message->PlayerName = poster;
        message->DeputyHeroId = hero;
        message->MessageType = kind;
        message->Message = text;
        return message;
    }
    // A batch from the server, as the store applies it.
    void Arrive(std::vector<std::shared_ptr<GuildMessage>> messages, int64_t lastTime = 0) {
        M2C_GetGuildMessage batch;
        batch.GuildMessages = Array<std::shared_ptr<GuildMessage>>(std::move(messages));
        batch.LastTime = lastTime;
        Store().Handle(batch);
    }
    // The board as its asset builds it.
    GuildMessageWnd& OpenBoard() {
        Engine::SceneObject& root = m_Scene.createObject("Board");
        BuildGuildMessageWnd(root);
        root.transform().setSize({900.0f, 500.0f});
        m_Clock.frames(1);
        return *root.getComponent<GuildMessageWnd>();
    }
    // A cell can be among the visible ones while its object is switched off; such cells are left
    // out, which lets a test count the lines a player would really see.
    static std::vector<GuildMessageUint*> Lines(GuildMessageWnd& board) {
        std::vector<GuildMessageUint*> lines;
        for (const auto& shown : board.Scroller->visibleCells())
            if (auto* line = shown.cell->getComponent<GuildMessageUint>(); line && shown.cell->activeSelf())
                lines.push_back(line);
        return lines;
    }
    // The text sits in one of two labels, depending on which part of the line is active, so the
    // active part decides where to look. A text that isn't found throws, which fails the test with
    // the missing text named.
    static GuildMessageUint& LineOf(GuildMessageWnd& board, const std::string& text) {
        for (GuildMessageUint* line : Lines(board)) {
            const auto& label = line->NormalPart->activeSelf() ? line->Message : line->SystemMessage;
            if (label->text() == text) return *line;
        }
        throw std::runtime_error("no line " + text);
    }
    static std::vector<std::string> Listed(GuildMessageWnd& board) {
        std::vector<std::string> texts;
        for (const auto& message : board.ShowMessages) texts.push_back(StrOrEmpty(message->Message));
        return texts;
    }
    // A part that was not set counts as hidden, the same as an inactive one.
    static bool Shown(const Engine::Ref<Engine::SceneObject>& part) { return part && part->activeSelf(); }
    // Returns the index of the single active frame, -1 when none is active and -2 when several
    // are. With frames 0 and 2 active, the value goes from -1 to 0 and then to -2, where it stays
    // however many more follow.
    static int ShownFrame(const std::vector<Engine::Ref<Engine::SceneObject>>& frames) {
        int shown = -1;
        for (size_t i = 0; i < frames.size(); ++i)
            if (Shown(frames[i])) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }

    // Raised before use, so the first post of a test carries sequence 1.
    uint16_t m_Sequence = 0;
};

TEST_F(GuildMessageWndTest, EachPostingKindHasItsNameSizeOutlineAndPicture) {
    auto& board = OpenBoard();
    struct Case {
        Kind Type;
        const char* Name;
        int Size;
        Engine::Color Outline;
        const char* Sprite;
        int Frame;
    };
    // General comes last because the board starts on it: taken first, its checks could pass
    // without the click having changed anything.
    const Case cases[] = {
        {Kind::Strategy, "Strategy", 22, Engine::Color(0x6F / 255.0f, 0x18 / 255.0f, 0x40 / 255.0f), "Strategy_n", 1},
        {Kind::Informl, "Inform", 17, Engine::Color(0xC3 / 255.0f, 0x50 / 255.0f, 0x22 / 255.0f), "Inform_n", 2},
        {Kind::General, "General", 22, Engine::Color(0x1C / 255.0f, 0x60 / 255.0f, 0x87 / 255.0f), "General_n", 0},
    };
    EXPECT_EQ(board.TypeText->text(), "General");
    EXPECT_EQ(board.FilterType, Kind::All);
    EXPECT_EQ(ShownFrame(board.TagFrames), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The picker is opened anew for each kind, since choosing a kind closes it.
        board.ClickSelectMessageType();
        EXPECT_TRUE(Shown(board.SelectType));
        board.ClickTabBtn(c.Type);
        EXPECT_FALSE(Shown(board.SelectType));
        EXPECT_EQ(board.MessageType, c.Type);
        EXPECT_EQ(board.TypeText->text(), c.Name);
        EXPECT_EQ(board.TypeText->fontSize, c.Size);
        EXPECT_EQ(board.TypeText->sceneObject().getComponent<Engine::Outline>()->effectColor, c.Outline);
        EXPECT_EQ(board.MessageTypeImage->spriteName(), c.Sprite);
        EXPECT_EQ(ShownFrame(board.TagBtnFrames), c.Frame);
    }
}

TEST_F(GuildMessageWndTest, FiltersShareABitButMarksNeedTheExactKind) {
    // The posts arrive out of order, at minutes 4, 1, 3 and 2, so the expected listing shows that
    // the board sorts by the time in the identifier. The value 3 equals no named kind but shares a
    // bit with General and with Strategy.
    Arrive({Post(4, Kind::Informl, "inform"), Post(1, Kind::General, "general"), Post(3, static_cast<Kind>(3), "both"),
            Post(2, Kind::Strategy, "strategy")});
    auto& board = OpenBoard();
    board.UpdateMessage(1.0f);
    EXPECT_EQ(Listed(board), (std::vector<std::string>{"general", "strategy", "both", "inform"}));

    struct Case {
        Kind Filter;
        std::vector<std::string> Listed;
        int Frame;
    };
    // The filter frames start with All at 0, so the kinds sit one place higher than in the frames
    // for posting. A filter of 3 matches no tag: no frame lights up, and the whole list is shown,
    // inform included. All comes last so that the lines checked after the loop are listed again.
    const std::vector<Case> cases = {
        {Kind::General, {"general", "both"}, 1},
        {Kind::Strategy, {"strategy", "both"}, 2},
        {Kind::Informl, {"inform"}, 3},
        {static_cast<Kind>(3), {"general", "strategy", "both", "inform"}, -1},
        {Kind::All, {"general", "strategy", "both", "inform"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Filter));
        board.ClickFilterType(c.Filter);
        EXPECT_EQ(Listed(board), c.Listed);
        EXPECT_EQ(ShownFrame(board.TagFrames), c.Frame);
    }
    // The line passed two filters by its bits, yet it carries no mark, because a mark needs the
    // kind to be equal.
    GuildMessageUint& both = LineOf(board, "both");
    EXPECT_FALSE(Shown(both.General));
    EXPECT_FALSE(Shown(both.Strategy));
    EXPECT_FALSE(Shown(both.Inform));
    EXPECT_TRUE(Shown(LineOf(board, "general").General));
    EXPECT_TRUE(Shown(LineOf(board, "inform").Inform));
}

TEST_F(GuildMessageWndTest, TheSameFilterKeepsThePositionAndANewOneJumpsToTheNewest) {
    std::vector<std::shared_ptr<GuildMessage>> many;
    for (int i = 0; i < 12; ++i) many.push_back(Post(i, i % 2 ? Kind::Strategy : Kind::General, std::to_string(i)));
    // The server says nothing older waits, so scrolling up asks for nothing.
    Arrive(many, std::numeric_limits<int64_t>::max());
    auto& board = OpenBoard();
    board.UpdateMessage(1.0f);
    EXPECT_FLOAT_EQ(board.ScrollPosition(), 1.0f);
    // Moves away from the newest end, which is position 1; offset 0 is the oldest end.
    board.Scroller->setScrollOffset(200.0f);
    const float kept = board.ScrollPosition();
    // Without this check, a scroll that did nothing would let the next comparison pass at 1.0.
    ASSERT_LT(kept, 1.0f);
    board.ClickFilterType(Kind::All);
    EXPECT_FLOAT_EQ(board.ScrollPosition(), kept);
    board.ClickFilterType(Kind::General);
    EXPECT_FLOAT_EQ(board.ScrollPosition(), 1.0f);
    // Even numbers were posted as General, so the newest one left of 0 to 11 is 10.
    EXPECT_EQ(board.ShowMessages.back()->Message, "10");
}

TEST_F(GuildMessageWndTest, PostingSendsTheTextAndKindAndAnyUpdateEmptiesTheInput) {
    auto& board = OpenBoard();
    // The input is still empty here, and an empty text sends nothing.
    board.ClickSendAddMessage();
    EXPECT_TRUE(SentOf<C2M_AddGuildMessage>().empty());

    board.ClickTabBtn(Kind::Strategy);
    board.InputMessage->setText("attack at dawn");
    board.ClickSendAddMessage();
    const auto sent = SentOf<C2M_AddGuildMessage>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Message, "attack at dawn");
    EXPECT_EQ(sent[0]->MessageType, static_cast<uint8_t>(Kind::Strategy));
    // Listed only once the store reports it.
    EXPECT_TRUE(board.ShowMessages.empty());
    // Sending leaves the text in place; it is the store's update that empties the input.
    EXPECT_EQ(board.InputMessage->text(), "attack at dawn");

    // Another member's message arriving while the player types discards the typed text.
    board.InputMessage->setText("half typed");
    Arrive({Post(1, Kind::General, "from another member")});
    EXPECT_EQ(board.InputMessage->text(), "");
    EXPECT_EQ(Listed(board), (std::vector<std::string>{"from another member"}));
}

TEST_F(GuildMessageWndTest, LinesShowSystemNormalOrNothingByTheirHero) {
    // Four cases: hero 0 makes a system line, hero 12 with the same kind a normal one, hero 99 has
    // no row, and the last is posted under the account's own name.
    Arrive({Post(1, Kind::Informl, "system", 0), Post(2, Kind::Informl, "inform with hero", 12),
            Post(3, Kind::General, "lost hero", 99), Post(4, Kind::General, "mine", 11, "Me")});
    auto& board = OpenBoard();
    board.UpdateMessage(0.0f);
    ASSERT_EQ(board.ShowMessages.size(), 4u);
    // The message with hero 99 stays in the list but its line is hidden, hence four messages and
    // three lines.
    EXPECT_EQ(Lines(board).size(), 3u);

    GuildMessageUint& system = LineOf(board, "system");
    EXPECT_TRUE(Shown(system.SystemPart));
    EXPECT_FALSE(Shown(system.NormalPart));
    GuildMessageUint& inform = LineOf(board, "inform with hero");
    EXPECT_TRUE(Shown(inform.NormalPart));
    EXPECT_FALSE(Shown(inform.SystemPart));
    EXPECT_TRUE(Shown(inform.Inform));
    // Hero 12 has sub-group 2 in the fixture's rows, which gives the picture its name.
    EXPECT_EQ(inform.HeroPic->spriteName(), "2");
    EXPECT_EQ(inform.PlayerName->color, Engine::Color::white());
    EXPECT_EQ(LineOf(board, "mine").PlayerName->color, Engine::Color(0xF8 / 255.0f, 0xBD / 255.0f, 0x62 / 255.0f));
}

TEST_F(GuildMessageWndTest, TimesShowInTheDevicesZone) {
    // Nine hours ahead, 23:30 on 3 May becomes 08:30 on 4 May, so the date has to roll over along
    // with the time.
    TimeZoneInfo::SetLocal(TimeZoneInfo::Fixed(TimeSpan::FromHours(9)));
    auto late = std::make_shared<GuildMessage>();
    late->MessageId = TimeGuid(DateTime(2026, 5, 3, 23, 30, 0, 0, DateTimeKind::Utc), 1);
    late->DeputyHeroId = 11;
    late->MessageType = Kind::General;
    late->Message = "late";
    // An id the server made without a time: listed first, with no time to show.
    auto untimed = Post(0, Kind::General, "untimed");
    // Replaces the timed identifier from Post. With it, this message would stand at 09:00 on 4
    // May, after the other one; it comes first only because its time can't be read.
    untimed->MessageId = Guid::NewGuid();
    Arrive({late, untimed});
    auto& board = OpenBoard();
    board.UpdateMessage(0.0f);
    GuildMessageUint& line = LineOf(board, "late");
    EXPECT_EQ(line.TimeText->text(), "08:30");
    EXPECT_EQ(line.DateText->text(), "26/05/04");
    EXPECT_EQ(board.ShowMessages.front()->Message, "untimed");
    EXPECT_EQ(LineOf(board, "untimed").TimeText->text(), "");
}

TEST_F(GuildMessageWndTest, TheOldestLineInViewAsksForOlderMessagesOnlyWhileSomeMayWait) {
    auto& board = OpenBoard();
    board.UpdateMessage(0.0f);
    EXPECT_TRUE(SentOf<C2M_GetGuildMessage>().empty());

    std::vector<std::shared_ptr<GuildMessage>> many;
    for (int i = 0; i < 12; ++i) many.push_back(Post(i, Kind::General, std::to_string(i)));
    // The first post has minute 0, so its ticks are the oldest the board will hold.
    const int64_t oldest = GuildMessageWnd::PostedTicks(many.front());
    // Older messages wait: the server's mark lies before the oldest held.
    Arrive(many, oldest - 1);
    // The view rests on the newest line, with the oldest out of sight, so no request may have gone
    // out yet.
    ASSERT_FLOAT_EQ(board.ScrollPosition(), 1.0f);
    EXPECT_TRUE(SentOf<C2M_GetGuildMessage>().empty());
    board.Scroller->setScrollOffset(0.0f);
    auto asked = SentOf<C2M_GetGuildMessage>();
    // Scrolling may ask more than once, so the test looks at the last request and not at a count.
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back()->LastTime, oldest);
    EXPECT_EQ(asked.back()->GuildId, Store().GuildData->Id);

    // Nothing older: the mark reached the oldest held.
    const size_t before = asked.size();
    // An empty batch changes just the mark. At oldest - 1 the board asked; at oldest itself it
    // must not.
    Arrive({}, oldest);
    // Leaves the top and returns, so that the oldest line comes into view afresh; setting 0 again
    // on the spot would be no movement.
    board.Scroller->setScrollOffset(300.0f);
    board.Scroller->setScrollOffset(0.0f);
    EXPECT_EQ(SentOf<C2M_GetGuildMessage>().size(), before);
}

}  // namespace
}  // namespace Velmo::Testing

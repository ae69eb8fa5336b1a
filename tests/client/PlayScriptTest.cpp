// Play scripts: the reader refuses every line it cannot read with the file and line, the runner
// reports a failing line with what it expected, what it found and the open windows, and every
// script in tests/data/play runs through game-client --play against the local game server.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "client/PlayRunner.h"
#include "client/PlayScript.h"
#include "engine/ScriptedClock.h"
#include "app/Sound/SoundManager.h"
#include "engine/Assets/AssetAudit.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "tests/client/ClientProcess.h"

namespace Velmo::Testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The input mixes the forms a reader meets: a comment, an empty line, a CRLF ending, leading
// blanks and a last line with no newline. Each command is then looked up by its index in Lines,
// while its Number stays the line in the source text.
TEST(PlayScriptReadTest, ReadsEveryKindOfLine) {
    const PlayScript script = ParsePlayScript("# a comment\n"
                                              "\n"
                                              "tap MainWnd/Menu/HeroBtn\r\n"
                                              "  wait window HeroWnd 5\n"
                                              "hold HeroWnd/AddExp/Item0 2.5\n"
                                              "drag TeamWnd/Slot0 TeamWnd/Slot3\n"
                                              "pinch MapWnd/Map 1.5\n"
                                              "type RoleWnd/Name \"Ann \\\"A\\\\B\\\"\"\n"
                                              "back\n"
                                              "dump\n"
                                              "wait 0.5\n"
                                              "wait closed HeroWnd\n"
                                              "wait reply M2C_AddHeroExp 3\n"
                                              "expect text HeroWnd/Level \"12\"\n"
                                              "expect sent C2M_AddHeroExp\n"
                                              "expect shown HeroWnd/Detail\n"
                                              "expect hidden HeroWnd/Brief 1.5\n"
                                              "expect sprite HeroWnd/Icon \"Hero_101\" 3\n"
                                              "expect heard HeroClick\n"
                                              "expect interactable HeroWnd/Sort\n"
                                              "expect uninteractable HeroWnd/Sort 1\n"
                                              "expect count ShopWnd/List/Cell 3 2",
                                              "s.play");
    using K = PlayLine::Kind;
    // The 22 lines of text give 20 entries, since the comment and the empty line make none. This
    // has to be an ASSERT: the checks below index into Lines and would read past its end if
    // entries were missing.
    ASSERT_EQ(script.Lines.size(), 20u);
    const PlayLine& tap = script.Lines[0];
    EXPECT_EQ(tap.What, K::Tap);
    EXPECT_EQ(tap.Number, 3);
    EXPECT_EQ(tap.Path, "MainWnd/Menu/HeroBtn");
    // Source keeps the line for reports without its line ending, so the "\r" of this CRLF line
    // must be gone.
    EXPECT_EQ(tap.Source, "tap MainWnd/Menu/HeroBtn");
    EXPECT_EQ(script.Lines[1].What, K::WaitWindow);
    EXPECT_EQ(script.Lines[1].Bound, 5.0);
    EXPECT_EQ(script.Lines[2].Value, 2.5);
    EXPECT_EQ(script.Lines[3].Target, "TeamWnd/Slot3");
    EXPECT_EQ(script.Lines[4].Value, 1.5);
    EXPECT_EQ(script.Lines[5].Text, "Ann \"A\\B\"");
    EXPECT_EQ(script.Lines[6].What, K::Back);
    EXPECT_EQ(script.Lines[7].What, K::Dump);
    EXPECT_EQ(script.Lines[8].What, K::Wait);
    EXPECT_EQ(script.Lines[9].What, K::WaitClosed);
    // A bound left out stays empty instead of becoming 0, so a script that names no bound can be
    // told from one that does.
    EXPECT_EQ(script.Lines[9].Bound, std::nullopt);
    EXPECT_EQ(script.Lines[10].Path, "M2C_AddHeroExp");
    EXPECT_EQ(script.Lines[11].Text, "12");
    EXPECT_EQ(script.Lines[12].What, K::ExpectSent);
    EXPECT_EQ(script.Lines[12].Number, 15);
    EXPECT_EQ(script.Lines[13].What, K::ExpectShown);
    EXPECT_EQ(script.Lines[13].Path, "HeroWnd/Detail");
    EXPECT_EQ(script.Lines[14].What, K::ExpectHidden);
    EXPECT_EQ(script.Lines[14].Bound, 1.5);
    EXPECT_EQ(script.Lines[15].What, K::ExpectSprite);
    EXPECT_EQ(script.Lines[15].Text, "Hero_101");
    EXPECT_EQ(script.Lines[15].Bound, 3.0);
    EXPECT_EQ(script.Lines[16].What, K::ExpectHeard);
    EXPECT_EQ(script.Lines[16].Path, "HeroClick");
    EXPECT_EQ(script.Lines[17].What, K::ExpectInteractable);
    EXPECT_EQ(script.Lines[18].What, K::ExpectUninteractable);
    EXPECT_EQ(script.Lines[18].Bound, 1.0);
    EXPECT_EQ(script.Lines[19].What, K::ExpectCount);
    EXPECT_EQ(script.Lines[19].Path, "ShopWnd/List/Cell");
    // In "3 2" the first number is the count that is wanted and goes to Value; the second is the
    // bound in seconds.
    EXPECT_EQ(script.Lines[19].Value, 3.0);
    EXPECT_EQ(script.Lines[19].Bound, 2.0);
}

// These are the optional and two-way forms. The text ends in a newline, and the count of 5 shows
// that this adds no empty sixth entry.
TEST(PlayScriptReadTest, ReadsTheHandsOffsetsClearsAnswersAndRectangleDumps) {
    const PlayScript script = ParsePlayScript("tap MainWnd/Ok -12.5 30\n"
                                              "clear RoleWnd/Name\n"
                                              "answer no\n"
                                              "answer yes\n"
                                              "dump rects\n",
                                              "h.play");
    using K = PlayLine::Kind;
    ASSERT_EQ(script.Lines.size(), 5u);
    EXPECT_EQ(script.Lines[0].What, K::Tap);
    // Offsets may be negative, unlike the seconds of a hold, where the error cases below expect -1
    // to be refused.
    EXPECT_EQ(script.Lines[0].OffsetX, -12.5);
    EXPECT_EQ(script.Lines[0].OffsetY, 30.0);
    EXPECT_EQ(script.Lines[1].What, K::Clear);
    EXPECT_EQ(script.Lines[1].Path, "RoleWnd/Name");
    EXPECT_EQ(script.Lines[2].What, K::Answer);
    // Both answers are checked because a flag that was never set could pass for one of them.
    EXPECT_FALSE(script.Lines[2].Yes);
    EXPECT_TRUE(script.Lines[3].Yes);
    EXPECT_EQ(script.Lines[4].What, K::Dump);
    // "dump rects" is the same kind as a plain "dump", told apart only by this flag.
    EXPECT_TRUE(script.Lines[4].Rects);
}

// One malformed script line, written without its newline, and a part of the message it must cause.
// Both point at string literals, which outlive the tests.
struct BadLine {
    const char* Line;
    const char* Message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadLine. Without it a failing case would be shown as the raw bytes of two pointers instead of
// the script line.
void PrintTo(const BadLine& c, std::ostream* os) { *os << c.Line; }

class PlayScriptErrorTest : public testing::TestWithParam<BadLine> {};

// Each case wraps its bad line in a readable script and checks three things in the error: where it
// is, what is wrong, and the quoted line.
TEST_P(PlayScriptErrorTest, NamesTheFileAndLine) {
    const std::string text = std::string("wait window MainWnd\n\n") + GetParam().Line + "\ntap MainWnd/Ok\n";
    try {
        ParsePlayScript(text, "tests/data/play/x.play");
        // Reached only when nothing was thrown. An exception of another type is not caught below
        // and fails the case through GoogleTest itself.
        FAIL() << "read without an error";
    } catch (const PlayScriptError& e) {
        const std::string message = e.what();
        // The place must open the message, while the other two parts may stand anywhere after it.
        EXPECT_TRUE(message.starts_with("tests/data/play/x.play:3: ")) << message;
        EXPECT_THAT(message, HasSubstr(GetParam().Message));
        EXPECT_THAT(message, HasSubstr(std::string("\n  3 | ") + GetParam().Line));
    }
}

// The cases have no names of their own, so GoogleTest numbers them by position and a row put in
// the middle renumbers those after it. Several rows sit right at a limit: 0 is refused as a pinch
// factor and as a bound, "nan" is refused as a number, and a tap takes a path alone or a path with
// both offsets, so one offset gets the usage text.
INSTANTIATE_TEST_SUITE_P(Lines, PlayScriptErrorTest,
                         testing::Values(BadLine{"tapp MainWnd/Ok", "unknown command 'tapp'"},
                                         BadLine{"tap", "expected: tap PATH"}, BadLine{"tap A B", "expected: tap PATH"},
                                         BadLine{"hold MainWnd/Ok soon", "'soon' is not a number"},
                                         BadLine{"hold MainWnd/Ok -1", "cannot be negative"},
                                         BadLine{"hold MainWnd/Ok nan", "'nan' is not a number"},
                                         BadLine{"pinch MapWnd/Map 0", "factor must be above 0"},
                                         BadLine{"type RoleWnd/Name \"Ann", "without its closing quote"},
                                         BadLine{"type RoleWnd/Name \"A\\nB\"", "only \\\" and \\\\ are escapes"},
                                         BadLine{"type RoleWnd/Name \"Ann\"x", "followed by a blank"},
                                         BadLine{"type Role\"Wnd \"Ann\"", "a quote inside a word"},
                                         BadLine{"wait window HeroWnd/Panel", "without a path"},
                                         BadLine{"wait window HeroWnd 0", "bound must be above 0"},
                                         BadLine{"wait reply C2M_AddHeroExp", "not a message name starting with M2C_"},
                                         BadLine{"expect sent M2C_AddHeroExp", "not a message name starting with C2M_"},
                                         BadLine{"expect sent C2M_Add.HeroExp", "not a message name"},
                                         BadLine{"expect label HeroWnd/Level \"12\"", "expect text|sent|shown|hidden"},
                                         BadLine{"expect shown", "expected: expect shown PATH [BOUND]"},
                                         BadLine{"expect hidden HeroWnd/Level soon", "'soon' is not a number"},
                                         BadLine{"wait", "expected: wait SECONDS"}, BadLine{"back now", "expected: back"},
                                         BadLine{"tap MainWnd/Ok 5", "expected: tap PATH [X Y]"},
                                         BadLine{"tap MainWnd/Ok 5 up", "'up' is not a number"},
                                         BadLine{"clear", "expected: clear PATH"},
                                         BadLine{"answer maybe", "expected: answer yes|no, not 'maybe'"},
                                         BadLine{"dump all", "expected: dump [rects], not 'all'"},
                                         BadLine{"expect sprite HeroWnd/Icon", "expected: expect sprite PATH"},
                                         BadLine{"expect heard", "expected: expect heard CLIP"},
                                         BadLine{"expect count ShopWnd/Cell", "expected: expect count PATH N"},
                                         BadLine{"expect count ShopWnd/Cell 1.5", "must be a whole number"}));

// A file that cannot be opened raises the same type as a malformed line, so a caller needs one
// handler for both.
TEST(PlayScriptReadTest, AMissingFileIsAnError) {
    EXPECT_THROW(LoadPlayScript("/nonexistent/x.play"), PlayScriptError);
}

// A runner over a tiny scene without a server: a missing object fails its line with the part
// that was missing, and the report carries the line and the open windows.
// The runner fails a run that met an asset gap: these runs start with none and leave the gaps
// earlier tests of the process recorded for the suite's own check.
class AuditAside {
public:
    // The order matters: the member initializer copies the reports into m_Held before the body
    // clears them. A test needs a named AuditAside as its first local; it is then destroyed last,
    // after the scene, so gaps reported while the scene is torn down are dropped too.
    AuditAside() : m_Held(Engine::AssetAudit::Reports()) { Engine::AssetAudit::Clear(); }
    // Gaps the test itself recorded are thrown away first, then the held ones are reported again
    // in their old order.
    ~AuditAside() {
        Engine::AssetAudit::Clear();
        for (const std::string& gap : m_Held) Engine::AssetAudit::Report(gap);
    }
    // A copy would put the held gaps back a second time when it is destroyed. Deleting the copy
    // also leaves the class without a move.
    AuditAside(const AuditAside&) = delete;
    AuditAside& operator=(const AuditAside&) = delete;

private:
    std::vector<std::string> m_Held;
};

// One runner plays two scripts on the same scene: the first must pass and click the button, the
// second must fail on its last line with a full report.
TEST(PlayRunnerTest, APathThatNamesNothingFailsWithTheMissingPart) {
    const AuditAside aside;
    Engine::Scene scene;
    Engine::ScriptedClock clock(scene);
    Engine::SceneObject& canvas = scene.createObject("MainCanvas");
    canvas.addComponent<Engine::Canvas>();
    // The object carries the "(Clone)" suffix while the scripts write plain MainWnd, so this scene
    // also covers that a path matches without the suffix.
    Engine::SceneObject& wnd = scene.createObject("MainWnd(Clone)", &canvas);
    wnd.createChild("Panel").createChild("Title").addComponent<Engine::Label>().setText("Home");
    int clicks = 0;
    Engine::SceneObject& ok = wnd.createChild("OkBtn");
    // The button needs an area for the tap to land on.
    ok.transform().setSize({160.0f, 64.0f});
    ok.addComponent<Engine::Button>().onClick.addListener([&] { ++clicks; });
    std::ostringstream out;
    // The runner has no clock of its own: it calls this function to let a frame pass. Here that
    // steps the scripted clock, so no real time is spent waiting.
    PlayRunner runner(
        scene, [&] { clock.frames(1); }, out);

    EXPECT_TRUE(
        runner.Run(ParsePlayScript("tap MainWnd/OkBtn\nexpect text MainWnd/Panel/Title \"Home\"\n", "ok.play")));
    EXPECT_EQ(clicks, 1);

    EXPECT_FALSE(runner.Run(ParsePlayScript("wait window MainWnd\n\ntap MainWnd/Menu/HeroBtn\n", "missing.play")));
    const std::string report = out.str();
    EXPECT_THAT(report, HasSubstr("Play script failed: missing.play:3\n  3 | tap MainWnd/Menu/HeroBtn\n"));
    // The lookup stops at the first part that is missing. Menu is absent, so it is named together
    // with the parent that was searched, and HeroBtn below it is never reached.
    EXPECT_THAT(report, HasSubstr("found:    no object 'Menu' below 'MainWnd(Clone)'"));
    // The listing indents two blanks for each level and puts a label's text after its name, so
    // Title, three levels below the canvas, has six.
    EXPECT_THAT(report,
                HasSubstr("Open windows:\nMainCanvas\n  MainWnd(Clone)\n    Panel\n      Title  label \"Home\"\n"));
}

// A restart line ends the run there; the started client goes on at the line after it.
TEST(PlayRunnerTest, ARestartStopsTheRunAndTheNextRunGoesOnAfterIt) {
    const AuditAside aside;
    Engine::Scene scene;
    Engine::ScriptedClock clock(scene);
    Engine::SceneObject& canvas = scene.createObject("MainCanvas");
    canvas.addComponent<Engine::Canvas>();
    Engine::SceneObject& ok = scene.createObject("MainWnd(Clone)", &canvas).createChild("OkBtn");
    ok.transform().setSize({160.0f, 64.0f});
    int clicks = 0;
    ok.addComponent<Engine::Button>().onClick.addListener([&] { ++clicks; });
    std::ostringstream out;
    PlayRunner runner(
        scene, [&] { clock.frames(1); }, out);
    // The entries are 0 tap, 1 restart, 2 tap and 3 tap. One click is due before the restart and
    // two after it.
    const PlayScript script =
        ParsePlayScript("tap MainWnd/OkBtn\nrestart\ntap MainWnd/OkBtn\ntap MainWnd/OkBtn\n", "r.play");

    EXPECT_TRUE(runner.Run(script));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(runner.RestartFrom(), 2u);

    // The second argument is the entry to start from. Entries 2 and 3 each click once, which takes
    // the count from 1 to 3.
    EXPECT_TRUE(runner.Run(script, 2));
    EXPECT_EQ(clicks, 3);
    // A run that reaches the end must drop the restart point of the run before, or a caller would
    // restart again.
    EXPECT_EQ(runner.RestartFrom(), std::nullopt);

    // The process that restarts answers for the gaps its run met: the next one never sees them.
    Engine::AssetAudit::Report("field never set: ShopItem.ItemAtlas");
    // The stream is emptied so that the text checked below can only come from the next run.
    out.str("");
    // The script begins again at entry 0 and stops at the restart as before. The recorded gap
    // alone turns the result into a failure, and RestartFrom is still set.
    EXPECT_FALSE(runner.Run(script));
    EXPECT_EQ(runner.RestartFrom(), 2u);
    EXPECT_THAT(out.str(), HasSubstr("    field never set: ShopItem.ItemAtlas\n"));
    Engine::AssetAudit::Clear();
}

// Shown is active all the way up with no group alpha of 0 on the way; a view faded out is hidden,
// and the wait for it ends as the fade does.
TEST(PlayRunnerTest, ShownAndHiddenFollowActivityAndGroupAlphas) {
    const AuditAside aside;
    Engine::Scene scene;
    Engine::ScriptedClock clock(scene, 0.1f);
    Engine::SceneObject& canvas = scene.createObject("MainCanvas");
    canvas.addComponent<Engine::Canvas>();
    Engine::SceneObject& wnd = scene.createObject("MainWnd(Clone)", &canvas);
    Engine::SceneObject& view = wnd.createChild("View");
    auto& group = view.addComponent<Engine::CanvasGroup>();
    view.createChild("Label");
    wnd.createChild("Off").setActive(false);
    std::ostringstream out;
    PlayRunner runner(
        scene,
        [&] {
            // Waiting is what drives the fade: every frame the runner asks for lowers the alpha by
            // 0.25. From full alpha that takes four frames, or 0.4 s at 0.1 s a frame, well inside
            // the 1 s bound of the case that waits for it.
            clock.frames(1);
            group.setAlpha(group.alpha() - 0.25f);
        },
        out);

    struct Case {
        const char* script;
        bool passes;
        const char* found;
    };
    // The failing cases use a bound of 0.1 s, a single frame, to spend as little of the fade as
    // they can. The case for Gone sets a rule: an object that does not exist does not count as
    // hidden, so a misspelt path cannot pass.
    const Case cases[] = {
        {"expect shown MainWnd/View/Label 0.1\nexpect hidden MainWnd/Off\n", true, ""},
        {"expect hidden MainWnd/View 0.1\n", false, "found:    it is shown"},
        {"expect shown MainWnd/Off 0.1\n", false, "found:    it is not active"},
        {"expect hidden MainWnd/Gone 0.1\n", false, "found:    no object 'Gone' below 'MainWnd(Clone)'"},
        // The frames fade the view out: hidden within the bound, its label with it.
        {"expect hidden MainWnd/View 1\nexpect hidden MainWnd/View/Label 0.1\n", true, ""},
        {"expect shown MainWnd/View/Label 0.1\n", false, "found:    'View' above it is at alpha 0"},
    };
    for (const Case& c : cases) {
        // Without this, text left by an earlier case could satisfy the check of a later one.
        out.str("");
        EXPECT_EQ(runner.Run(ParsePlayScript(c.script, "s.play")), c.passes) << c.script;
        EXPECT_THAT(out.str(), HasSubstr(c.found)) << c.script;
    }
}

// What a cell shows, what a button allows and what was heard: each expectation reads its own
// widget, a sound is taken once per start, and a run that found an asset gap fails at its end.
TEST(PlayRunnerTest, SpritesButtonStatesSoundsAndAssetGaps) {
    const AuditAside aside;
    Engine::Scene scene;
    Engine::ScriptedClock clock(scene, 0.1f);
    Engine::SceneObject& canvas = scene.createObject("MainCanvas");
    canvas.addComponent<Engine::Canvas>();
    Engine::SceneObject& wnd = scene.createObject("ShopWnd(Clone)", &canvas);
    wnd.createChild("Icon").addComponent<Engine::Image>().sprite = std::make_shared<Engine::Sprite>("Item_101");
    // An image with no sprite must be reported differently from Title below, which has no image at
    // all.
    wnd.createChild("Empty").addComponent<Engine::Image>();
    wnd.createChild("Sort").addComponent<Engine::Button>().setInteractable(false);
    wnd.createChild("Title").addComponent<Engine::Label>();
    Engine::SceneObject& list = wnd.createChild("List");
    // Of the four children two count as Cell: the active clone and the plain one. The inactive
    // clone and Other are left out, which gives the 2 the count cases expect.
    list.createChild("Cell(Clone)");
    list.createChild("Cell(Clone)").setActive(false);
    list.createChild("Cell");
    list.createChild("Other(Clone)");
    std::ostringstream out;
    PlayRunner runner(
        scene, [&] { clock.frames(1); }, out);
    // The sound starts before any script runs and the first case still hears it, so the runner
    // keeps starts that come before the line asking for them.
    SoundManager::NotifyPlay(SoundPlayer::SoundType::SOUND, "ShopClick");

    struct Case {
        const char* script;
        bool passes;
        const char* found;
    };
    // The cases run in order on one runner, and the last depends on the first having used up the
    // sound. The count of 0 below Gone must fail: a missing parent is an error, not an empty list.
    const Case cases[] = {
        {"expect sprite ShopWnd/Icon \"Item_101\"\nexpect uninteractable ShopWnd/Sort\nexpect heard ShopClick\n", true,
         ""},
        {"expect sprite ShopWnd/Icon \"Item_102\" 0.1\n", false, "found:    \"Item_101\""},
        {"expect sprite ShopWnd/Empty \"Item_101\" 0.1\n", false, "found:    no sprite"},
        {"expect sprite ShopWnd/Title \"Item_101\" 0.1\n", false, "has neither an image nor a sprite renderer"},
        {"expect interactable ShopWnd/Sort 0.1\n", false, "found:    it is not interactable"},
        {"expect interactable ShopWnd/Title 0.1\n", false, "found:    'Title' has no button"},
        // Only the shown copies and the template count, by name; an inactive copy is a pooled cell.
        {"expect count ShopWnd/List/Cell 2\n", true, ""},
        {"expect count ShopWnd/List/Cell 3 0.1\n", false, "found:    2 shown"},
        {"expect count ShopWnd/Gone/Cell 0 0.1\n", false, "found:    no object 'Gone' below"},
        // The one start was taken by the first case.
        {"expect heard ShopClick 0.1\n", false, "found:    not heard"},
    };
    for (const Case& c : cases) {
        out.str("");
        EXPECT_EQ(runner.Run(ParsePlayScript(c.script, "s.play")), c.passes) << c.script;
        EXPECT_THAT(out.str(), HasSubstr(c.found)) << c.script;
    }

    Engine::AssetAudit::Report("field never set: ShopItem.ItemAtlas");
    out.str("");
    // The one line of this script passes, so the failure comes from the gap alone. No line is to
    // blame, and the report names the file without a line number.
    EXPECT_FALSE(runner.Run(ParsePlayScript("expect sprite ShopWnd/Icon \"Item_101\"\n", "gap.play")));
    EXPECT_THAT(out.str(),
                HasSubstr("Play script failed: gap.play\n  registered assets left out what their code read:\n"
                          "    field never set: ShopItem.ItemAtlas\n"));
    Engine::AssetAudit::Clear();
}

TEST(PlayRunnerTest, AWaitEndsAtItsBoundOfTheScenesClock) {
    const AuditAside aside;
    Engine::Scene scene;
    // A step of 0.25 has an exact binary form, so twelve frames add up to exactly 3. A step such
    // as 0.1 would drift and blur the check of the end time.
    Engine::ScriptedClock clock(scene, 0.25f);
    std::ostringstream out;
    PlayRunner runner(
        scene, [&] { clock.frames(1); }, out);

    EXPECT_FALSE(runner.Run(ParsePlayScript("wait window HeroWnd 3\n", "w.play")));
    // The wait has to stop on the frame that reaches the bound, neither a frame early nor a frame
    // late.
    EXPECT_DOUBLE_EQ(scene.time().unscaledTime, 3.0);
    EXPECT_THAT(out.str(), HasSubstr("expected: the window HeroWnd open within 3 s\n  found:    it is not open\n"));
}

// What a script's leading comments ask of the local server: "# server: ARGS" are its arguments
// (an account, say), each "# server prints: TEXT" or "# client prints: TEXT" a line part the run
// must print.
struct ServerNeeds {
    std::string Arguments;
    std::vector<std::string> Prints;
};

// A script that asks for nothing, or cannot be opened, gives empty needs.
ServerNeeds ReadServerNeeds(const fs::path& script) {
    ServerNeeds needs;
    std::ifstream in(script);
    // Reading stops at the first line that does not start with "#", an empty one included, so a
    // request written further down the script has no effect.
    for (std::string line; std::getline(in, line) && line.starts_with("#");) {
        // 10 and 17 are the lengths of the prefixes with their closing blank. A second "# server:
        // " line replaces the first, while the prints add up.
        if (line.starts_with("# server: ")) needs.Arguments = line.substr(10);
        if (line.starts_with("# server prints: ")) needs.Prints.push_back(line.substr(17));
        if (line.starts_with("# client prints: ")) needs.Prints.push_back(line.substr(17));
    }
    return needs;
}

// The server gets its own arguments before "--" and the client's command line after it. Its
// arguments are left unquoted so that they split into several words, while the script path is
// quoted to stay one. The tests below rely on the exit status: 0 for a pass, 1 for a failed line,
// 2 for a script that cannot be read.
ClientRun Play(const fs::path& script) {
    const std::string bin = VELMO_BINARY_DIR;
    const std::string server = ReadServerNeeds(script).Arguments;
    return RunProcess(bin + "/client/local-game-server " + server + " -- " + bin +
                      "/client/game-client --seconds 90 --play '" + script.string() + "'");
}

fs::path PlayFolder() { return fs::path(VELMO_TEST_DATA_DIR) / "play"; }

// The parameter is a bare file name, which the test joins to the play folder.
class PlayScriptRunTest : public testing::TestWithParam<std::string> {};

TEST_P(PlayScriptRunTest, PassesAgainstTheLocalServer) {
    const ClientRun run = Play(PlayFolder() / GetParam());
    EXPECT_EQ(run.Status, 0) << run.Output;
    EXPECT_THAT(run.Output, HasSubstr("Play script passed")) << run.Output;
    // Every bundle the client names is one the server's manifest lists, and every asset it
    // preloads is in its bundle with the type asked for.
    EXPECT_THAT(run.Output, Not(HasSubstr("Hash of Bundle"))) << run.Output;
    EXPECT_THAT(run.Output, Not(HasSubstr("Preload gave up"))) << run.Output;
    // The needs are read a second time here because Play uses only the arguments and does not
    // return the prints.
    for (const std::string& print : ReadServerNeeds(PlayFolder() / GetParam()).Prints)
        EXPECT_THAT(run.Output, HasSubstr(print));
}

// The folder is not searched recursively, which keeps the scripts in its "failing" subfolder out:
// those are meant to fail and have tests of their own. This runs while tests are registered,
// before any of them starts, so a new script joins the suite without a change here.
std::vector<std::string> Scripts() {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(PlayFolder()))
        if (entry.is_regular_file() && entry.path().extension() == ".play")
            names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order; sorting keeps the order of the tests the same from
    // run to run.
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Scripts, PlayScriptRunTest, testing::ValuesIn(Scripts()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs each to be unique. "create-role-double-tap.play"
                             // becomes create_role_double_tap, and two scripts that differ only in
                             // punctuation would clash.
                             std::string name = fs::path(info.param).stem().string();
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(PlayScriptFailTest, AFailingExpectationExitsOneWithTheLineAndTheWindows) {
    const ClientRun run = Play(PlayFolder() / "failing" / "wrong-text.play");
    EXPECT_EQ(run.Status, 1) << run.Output;
    EXPECT_THAT(run.Output,
                HasSubstr("wrong-text.play:7\n  7 | expect text SettingWnd/Panel/Push/Activity/On \"OFF\" 1\n"
                          "  expected: \"OFF\" at SettingWnd/Panel/Push/Activity/On\n"
                          "  found:    \"ON\"\n"
                          "Open windows:\n"));
    EXPECT_THAT(run.Output, HasSubstr("      SettingWnd(Clone)\n"));
    EXPECT_THAT(run.Output, Not(HasSubstr("Play script passed")));
}

// Each request counted as the client logs it going out.
std::size_t SentTimes(const ClientRun& run, const std::string& message) {
    std::size_t sent = 0;
    // The newline closes the name, so a longer message name that begins the same way is not
    // counted.
    const std::string line = "Send " + message + "\n";
    // Each search starts one character after the last hit; starting at the hit itself would find
    // it forever.
    for (std::size_t at = run.Output.find(line); at != std::string::npos; at = run.Output.find(line, at + 1)) ++sent;
    return sent;
}

// A touch lands where a finger would: what covers the target takes it, and the line names it.
struct BlockedCase {
    const char* Script;
    // The line of the tap in the script file, so a line added above it there changes this number
    // too.
    int Line;
    const char* Covered;  // what the failing tap names
    const char* Sent;     // a request and how often it went out, if any
    // Read only when Sent is set. 0 then demands that the request never went out, which is not the
    // same as leaving Sent null.
    int Times;
    const char* Stays = nullptr;  // a window the report still lists open
};

void PrintTo(const BlockedCase& c, std::ostream* os) { *os << c.Script; }

class PlayScriptBlockedTest : public testing::TestWithParam<BlockedCase> {};

// Each script must fail at the tap the case names, with the blocker in the message. The request
// count then shows that the covered tap did not get through as well.
TEST_P(PlayScriptBlockedTest, ATapUnderABlockerFailsNamingIt) {
    const BlockedCase& c = GetParam();
    const ClientRun run = Play(PlayFolder() / "failing" / c.Script);
    EXPECT_EQ(run.Status, 1) << run.Output;
    EXPECT_THAT(run.Output, HasSubstr(std::string(c.Script) + ":" + std::to_string(c.Line) + "\n")) << run.Output;
    // The name has to follow "is covered by " directly, so Covered must start where the reported
    // path starts; a part from its middle would not match.
    EXPECT_THAT(run.Output, HasSubstr(std::string("is covered by ") + c.Covered)) << run.Output;
    if (c.Sent) {
        EXPECT_EQ(SentTimes(run, c.Sent), static_cast<std::size_t>(c.Times)) << run.Output;
    }
    if (c.Stays) {
        // The search for the window starts at this heading, so a mention in the log above it does
        // not count as open.
        const std::size_t open = run.Output.find("Open windows:\n");
        ASSERT_NE(open, std::string::npos) << run.Output;
        // The blank before the name and the suffix with its newline pin the whole entry: a window
        // whose name merely ends in the same word does not match.
        EXPECT_NE(run.Output.find(std::string(" ") + c.Stays + "(Clone)\n", open), std::string::npos) << run.Output;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Blockers, PlayScriptBlockedTest,
    testing::Values(
        // The confirmation's dim covers the draw button: one box, no draw.
        BlockedCase{"draw-double-tap.play", 11, "AlertCanvas/AlertDrawWnd(Clone)/Mask", "C2M_DrawCard", 0},
        // The connecting mask covers the code's button: one request.
        BlockedCase{"gift-double-tap.play", 10, "ChangeMask(Clone)/MaskImage", "C2M_GetVitemForCode", 1},
        // The reply never comes: the mask stays up over the window.
        BlockedCase{"reply-withheld.play", 13, "ChangeMask(Clone)/MaskImage", "C2M_GetVitemForCode", 1},
        // The options window over home takes the tap on home's hero button and stays open.
        BlockedCase{"settings-over-home.play", 9,
                    "MainCanvas/MainScreen(Clone)/MainWnd(Clone)/SettingWnd(Clone)/Panel/Push/Explore", nullptr, 0,
                    "SettingWnd"},
        // The raid's week reward window, inside the raid page the guild window moves aside, takes
        // the tap on the page's challenge button past the page's edge and stays open.
        BlockedCase{"guild-raid-week-under-reward.play", 26,
                    "MainCanvas/MainScreen(Clone)/GuildWndOverlay(Clone)/GuildWnd/GuildCrusadeMainPage(Clone)/"
                    "GuildCrusadegetRewardWnd(Clone)/Blocker",
                    nullptr, 0, "GuildCrusadegetRewardWnd"}),
    [](const testing::TestParamInfo<BlockedCase>& info) {
        // The same mapping as for the passing scripts: "gift-double-tap.play" becomes
        // gift_double_tap.
        std::string name = fs::path(info.param.Script).stem().string();
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(PlayScriptDoubleTapTest, ANameConfirmedTwiceMakesOneRole) {
    const ClientRun run = Play(PlayFolder() / "create-role-double-tap.play");
    EXPECT_EQ(run.Status, 0) << run.Output;
    // The passing suite plays this script too, but a pass alone would not reveal a second request.
    // The exact count does.
    EXPECT_EQ(SentTimes(run, "C2M_CreateRole"), 1u) << run.Output;
}

TEST(PlayScriptDeclineTest, ADeclinedConfirmationSendsNothing) {
    const ClientRun run = Play(PlayFolder() / "decline.play");
    EXPECT_EQ(run.Status, 0) << run.Output;
    // The whole output is searched after the client has ended, so a request sent at any moment of
    // the run would be found.
    EXPECT_THAT(run.Output, Not(HasSubstr("Send C2M_DrawCard\n")));
    EXPECT_THAT(run.Output, Not(HasSubstr("Send C2M_SellItem\n")));
}

TEST(PlayScriptFailTest, AnUnreadableScriptExitsTwoBeforeBooting) {
    // The process id keeps test processes running side by side from writing the same file. The
    // stream written next is a temporary that closes at the end of its statement, so the text is
    // on disk before the client reads it.
    const fs::path bad = fs::temp_directory_path() / ("bad-" + std::to_string(::getpid()) + ".play");
    { std::ofstream(bad) << "wait window MainWnd\nfly MainWnd\n"; }
    const ClientRun run = Play(bad);
    // The file is removed before the checks; the path object stays usable for the message compared
    // below.
    fs::remove(bad);
    EXPECT_EQ(run.Status, 2) << run.Output;
    EXPECT_THAT(run.Output, HasSubstr(bad.string() + ":2: unknown command 'fly'"));
    // The first line of the script is a valid wait. That no screen opened shows the whole script
    // is read before anything is played.
    EXPECT_THAT(run.Output, Not(HasSubstr("Screen opened")));
}

}  // namespace
}  // namespace Velmo::Testing

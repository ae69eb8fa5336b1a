// The president room: the host hero's picture, tabs, the picture's fades, voice sequences and the
// back key; its adventurer room (entry order, the data content's growth, the expression panel,
// voice cells); its file room (which stories and titles it lists, the page turns and where the
// lists stand, review scenes, and the title popup after a refused change).
#include "home/PresidentWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Handlers/CharacterProtocolHandle.h"
#include "app/Screens/WindowCreators.h"
#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/QuestSystem/QuestSetting.h"
#include "heroes/HeroManager.h"
#include "heroes/HeroSelectWnd.h"
#include "home/HomeWindows.h"
#include "home/PresidentAdventurer.h"
#include "home/PresidentFileRoom.h"
#include "home/QuestManager.h"
#include "home/ShowAchievement.h"
#include "tests/engine/LiveTree.h"
#include "ui/Atlases/Atlases.h"
#include "ui/Extensions/GUIExtensions.h"
#include "tests/stages/FatigueFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::CharacterSystem::Protocols::M2C_ChangeDesignation;
using GameCore::HeroSystem::HeroBookSetting;
using GameCore::HeroSystem::HeroType;
using GameCore::HeroSystem::VoiceSetting;
using GameCore::HeroSystem::VoiceUse;
using GameCore::QuestSystem::QuestPlace;
using GameCore::QuestSystem::QuestSetting;
using GameCore::QuestSystem::Protocols::Structure::QuestData;
using Status = QuestData::Status;

// A hero's picture asset as the loader hands it over: all its sprites at once.
class SpriteSet final : public AssetLoader::LoadAssetOperation<Engine::Sprite> {
public:
    // Takes the sprites by value and moves them in, so the set stays as it was when the load was
    // asked for.
    explicit SpriteSet(std::vector<std::shared_ptr<Engine::Sprite>> all) : m_All(std::move(all)) {}
    // Finished from the first poll, so a picture load costs no waiting time of its own.
    bool keepWaiting() const override { return false; }
    // The body and the faces come only through GetAllAssets; code that asked for a single asset
    // would get null here.
    std::shared_ptr<Engine::Sprite> GetAsset() const override { return nullptr; }
    std::vector<std::shared_ptr<Engine::Sprite>> GetAllAssets() const override { return m_All; }

private:
    std::vector<std::shared_ptr<Engine::Sprite>> m_All;
};

// A title popup as the file room sees it through its slot.
class TitlePopup final : public Engine::Component {
public:
    // Counts the ClearSendProtocol calls made for this popup; the slot's lambda in the
    // refused-title test raises it.
    int Cleared = 0;
};

// Builds the smallest game data the president room runs on: four hero-book rows, quest rows and
// records as a test adds them, and a picture loader that answers from memory. Tests set up rows,
// records and m_Body first, then call Open(), then move time with Run() and read the room's public
// parts.
class PresidentWndTest : public FatigueFixture {
protected:
    PresidentWndTest() {
        GData::Install<HeroManager>();
        GData::Install<QuestManager>();
        HomeWindows::Register();
        // Captures the fixture and reads m_Body and m_Faces at each load, so a change to either
        // counts only for pictures loaded afterwards. Each call is logged, which lets tests count
        // loads.
        PresidentWnd::PicLoader = [this](const std::string& path) -> PresidentWnd::SpritesLoad {
            m_Loaded.push_back(path);
            // The text after the last slash is the hero id: a path ending in "HeroPic/10001" gives
            // "10001". Without a slash, npos + 1 wraps to 0 and the whole path is used.
            const std::string id = path.substr(path.rfind('/') + 1);
            std::vector<std::shared_ptr<Engine::Sprite>> sprites;
            // The body sprite is named after the hero and comes before the faces; tests read that
            // name back to see whose picture is up.
            if (m_Body) sprites.push_back(std::make_shared<Engine::Sprite>(id));
            // Face names have two digits: 1 gives "01", 10 gives "10". The default of eight faces
            // makes "01" to "08".
            for (int face = 1; face <= m_Faces; ++face)
                sprites.push_back(std::make_shared<Engine::Sprite>((face < 10 ? "0" : "") + std::to_string(face)));
            return std::make_shared<SpriteSet>(sprites);
        };
        // The voice test's timing rests on this: with a clip playing, a row would last longer than
        // the gap.
        PresidentWnd::VoiceLoader = nullptr;
        Book(10001, 1);
        Book(10002, 2);
        // The one row with an open condition. It sits between open neighbours, so the arrow test
        // can see it being skipped.
        Book(10003, 3, HeroType::Adventurer, GameCore::HeroSystem::OpenCondition::HaveHero);
        Book(10004, 4);
    }
    // The slots and loaders are shared by all tests of the process, and the lambdas put in them
    // capture this fixture or a test's locals by reference. They must be emptied here, or a later
    // test could call into objects that are gone.
    ~PresidentWndTest() override {
        ChangeDesignationSlot::Open = nullptr;
        ChangeDesignationSlot::CloseChangeDesignation = nullptr;
        ChangeDesignationSlot::ClearSendProtocol = nullptr;
        PresidentWnd::PicLoader = nullptr;
        WindowCreators::Clear();
    }

    // Adds one hero-book row and returns it for further filling. The local pointer ends with the
    // call, so the reference is good only while the table holds the row.
    static HeroBookSetting& Book(uint32_t id, int32_t show, HeroType type = HeroType::Adventurer,
                                 GameCore::HeroSystem::OpenCondition open = GameCore::HeroSystem::OpenCondition::None) {
        auto row = std::make_shared<HeroBookSetting>();
        row->Id = id;
        row->BookShowId = show;
        row->HeroType = type;
        row->OpenCondition = open;
        AddRow(GData::Settings().HeroBook, row);
        // The hero-book atlases read the table anew, as after a load of the game data.
        Atlases::TablesLoaded();
        return *row;
    }
    // Input of Quest(), filled by position: id, place, group, scene before, scene after, title,
    // open. Zero in a scene field means the quest has no such scene, and zero as the group means
    // it stands alone.
    struct QuestRow {
        uint32_t id;
        QuestPlace place;
        uint32_t group = 0;
        uint32_t before = 0, after = 0;
        const char* title = "";
        bool open = true;
    };
    static std::shared_ptr<QuestSetting> Quest(const QuestRow& s) {
        auto row = std::make_shared<QuestSetting>();
        row->Id = s.id;
        row->QuestPlace = s.place;
        row->QuestGroupId = s.group;
        row->ReviewBeforeDialogId = s.before;
        row->ReviewAfterDialogId = s.after;
        row->GetTitle = std::string(s.title);
        row->Name = "Q" + std::to_string(s.id);
        row->Open = s.open ? GameCore::Solution::YES : GameCore::Solution::NO;
        // Runs once all fields are set, so that anything worked out from them sees their final
        // values.
        row->OnLoadFinished();
        AddRow(GData::Settings().Quest, row);
        return row;
    }
    // Gives the player one record per pair. Tests add their Quest rows before this call and open
    // the room after it, since the room's lists are drawn from both.
    static void Records(std::vector<std::pair<uint32_t, Status>> steps) {
        std::vector<std::shared_ptr<QuestData>> records;
        for (auto [id, step] : steps) {
            auto record = std::make_shared<QuestData>();
            record->QuestId = id;
            record->SetStep(step);
            records.push_back(record);
        }
        // The groups are set up from the rows first, then the records are loaded on top of them.
        GData::Get<QuestManager>().SetGroupDatas();
        GData::Get<QuestManager>().LoadQuest(records);
    }

    // Starts the room's creation on the network object's routine host and steps four frames,
    // enough for the room to stand with its host's picture loaded. Rows, records and m_Body must
    // be ready before this.
    PresidentWnd& Open(PresidentWndInfo info = {}) {
        (void)m_Network->startRoutine(PresidentWnd::CreateSingleton(*GData::MainCanvas, {}, std::move(info)));
        m_Clock.frames(4);
        PresidentWnd* wnd = PresidentWnd::Instance.get();
        EXPECT_TRUE(wnd);
        return *wnd;
    }
    void Run(float seconds) { m_Clock.advance(seconds); }
    static float Alpha(const Engine::Ref<Engine::Image>& image) { return image->color.a; }
    // The sideways position the page turns animate: 0 is in place, negative is to the left.
    static float X(const Engine::Ref<Engine::SceneObject>& page) { return page->transform().localPosition().x; }

    int m_Faces = 8;
    bool m_Body = true;
    // One path per PicLoader call, in call order, so its size is the number of real loads.
    std::vector<std::string> m_Loaded;
};

// ---- the room -------------------------------------------------------------------------------

TEST_F(PresidentWndTest, TheOfficeOpensOnItsHostHeroWithTheRestingFace) {
    PresidentWnd& wnd = Open();
    EXPECT_EQ(wnd.HeroBook->Id, 10001u);
    // A single path: body and faces arrive together in one asset, and opening loads no other hero.
    EXPECT_EQ(m_Loaded, std::vector<std::string>{GData::AssetBundlePath + "HeroPic/10001"});
    EXPECT_TRUE(wnd.HeroBody->sceneObject().activeSelf());
    EXPECT_EQ(wnd.HeroBody->spriteName(), "10001");
    EXPECT_EQ(wnd.HeroFace->spriteName(), "02");
    EXPECT_FALSE(wnd.HelpBtn->activeSelf());
    // Without a BackAction the home button shows; with one the back button takes its place, as the
    // back-key test checks.
    EXPECT_TRUE(wnd.HomeBtn->activeSelf());
    EXPECT_FALSE(wnd.BackBtn->activeSelf());
    // A second opening while it stands makes no second room.
    (void)m_Network->startRoutine(PresidentWnd::CreateSingleton(*GData::MainCanvas, {}, {}));
    m_Clock.frames(3);
    // The search includes inactive objects, so a hidden second room would be counted too.
    EXPECT_EQ(GData::MainCanvas->getComponentsInChildren<PresidentWnd>(true).size(), 1u);
}

TEST_F(PresidentWndTest, AHeroWhoseBodyIsMissingStillShowsItsFace) {
    // Must come before Open(), which is when the host's picture is loaded.
    m_Body = false;
    PresidentWnd& wnd = Open();
    EXPECT_FALSE(wnd.HeroBody->sceneObject().activeSelf());
    // Checked in the hierarchy, not on the object alone: a face placed under the hidden body would
    // count as inactive here.
    EXPECT_TRUE(wnd.HeroFace->sceneObject().activeInHierarchy());
    EXPECT_EQ(wnd.HeroFace->spriteName(), "02");
}

TEST_F(PresidentWndTest, PressingTheOpenTabReturnsToTheHomePageAndATabChangeShowsTheHostAgain) {
    PresidentWnd& wnd = Open();
    // Tab 0 is the adventurer room and tab 1 the file room.
    wnd.ClickTabBtn(0);
    EXPECT_EQ(wnd.NowType, PresidentType::Adventurer);
    EXPECT_TRUE(wnd.HelpBtn->activeSelf());
    EXPECT_TRUE(wnd.AdventurerParent->activeSelf());
    wnd.ResetHero(10002);
    // Long enough for the half-second fade-in to end before the face is changed.
    Run(0.6f);
    EXPECT_EQ(wnd.HeroBook->Id, 10002u);
    wnd.ResetFace(5);
    EXPECT_EQ(wnd.HeroFace->spriteName(), "05");

    // The room now shows hero 10002 with face "05"; changing the tab must undo both, which brings
    // back 10001 and "02".
    wnd.ClickTabBtn(1);
    EXPECT_EQ(wnd.NowType, PresidentType::FileRoom);
    EXPECT_EQ(wnd.HeroBook->Id, 10001u);
    EXPECT_EQ(wnd.HeroFace->spriteName(), "02");
    // A second press on the tab already open does not reload it but leaves it for the home page.
    wnd.ClickTabBtn(1);
    EXPECT_EQ(wnd.NowType, PresidentType::HomePage);
    EXPECT_FALSE(wnd.HelpBtn->activeSelf());
    EXPECT_FALSE(wnd.FileRoomParent->activeSelf());
}

TEST_F(PresidentWndTest, APickedHeroFadesTheOldPictureOutAndTheNewOneInOnceLoaded) {
    PresidentWnd& wnd = Open();
    // The picker runs the fade-out on its own host.
    auto& picker = m_Scene.createObject("PickerHost").addComponent<TitlePopup>();
    picker.startRoutine(WindowCreators::PresidentCloseHeroImage());
    // Half of the 0.3 s fade-out, hence an alpha near 0.5. The tolerance allows for the clock's
    // frame steps; the next 0.2 s pass the end, where the value must be exactly 0.
    Run(0.15f);
    EXPECT_NEAR(Alpha(wnd.HeroBody), 0.5f, 0.1f);
    Run(0.2f);
    EXPECT_EQ(Alpha(wnd.HeroBody), 0.0f);

    wnd.ResetHero(10002);
    ASSERT_TRUE(m_Clock.runUntil([&] { return wnd.HeroBody->spriteName() == "10002"; }, 5));
    // In the frame where the sprite changes the picture is still invisible, so the new hero does
    // not flash up before its fade-in.
    EXPECT_EQ(Alpha(wnd.HeroBody), 0.0f);
    // The fade-in is slower than the fade-out: 0.25 s is its middle, and 0.55 s in all lies past
    // its 0.5 s end.
    Run(0.25f);
    EXPECT_NEAR(Alpha(wnd.HeroBody), 0.5f, 0.1f);
    EXPECT_NEAR(Alpha(wnd.HeroFace), 0.5f, 0.1f);
    Run(0.3f);
    EXPECT_EQ(Alpha(wnd.HeroBody), 1.0f);
    // The back key must work again once the fades are over; a lock left behind would keep the
    // player in the room.
    EXPECT_FALSE(GData::gameMainObject->Escape->Locked());
    // Shown before: no second load.
    wnd.ResetHero(10001);
    Run(0.6f);
    // The two loads are 10001 at the opening and 10002 from the pick; going back to 10001 uses the
    // sprites already held.
    EXPECT_EQ(m_Loaded.size(), 2u);
    // An id without a book row changes nothing.
    wnd.ResetHero(99999);
    Run(0.6f);
    EXPECT_EQ(wnd.HeroBook->Id, 10001u);
}

TEST_F(PresidentWndTest, AVoiceSequenceShowsEachRowsFaceHalfASecondApartAndEndsOnTheRestingFace) {
    PresidentWnd& wnd = Open();
    std::vector<std::shared_ptr<VoiceSetting>> rows;
    for (const char* face : {"05", "06", "07"}) {
        auto row = std::make_shared<VoiceSetting>();
        // The first parameter of a voice row names the face sprite to show while the row runs.
        row->Parameter1 = std::string(face);
        rows.push_back(row);
    }
    Engine::SceneObject& cellObject = m_Scene.createObject("Cell");
    auto& cell = cellObject.addComponent<HeroVoiceObj>();
    // The cell holds bare pointers, so the rows vector has to live until the sequence has ended.
    cell.VoiceXmls = {rows[0].get(), rows[1].get(), rows[2].get()};
    wnd.PlayerHeroVoice(&cell);
    // No clip plays here, so each row lasts the gap alone; look in the middle of each.
    std::vector<std::string> faces;
    for (int i = 0; i < 4; ++i) {
        // Looks at 0.25, 0.75, 1.25 and 1.75 s. The rows fill 0 to 0.5, 0.5 to 1.0 and 1.0 to 1.5
        // s, so the fourth look falls after the end and finds the resting face.
        Run(i == 0 ? 0.25f : 0.5f);
        faces.push_back(wnd.HeroFace->spriteName());
    }
    EXPECT_EQ(faces, (std::vector<std::string>{"05", "06", "07", "02"}));
    // The dialog box must not stay up after the last row.
    EXPECT_FALSE(wnd.HeroDialogPart->activeSelf());
}

TEST_F(PresidentWndTest, TheBackKeyClosesTheRoomTheWayItsOpenerAsked) {
    int backs = 0;
    PresidentWndInfo info;
    // Counts by reference, so backs has to outlive the room; Open() gets its own copy of info.
    info.BackAction = [&] { ++backs; };
    PresidentWnd& wnd = Open(info);
    EXPECT_TRUE(wnd.BackBtn->activeSelf());
    EXPECT_FALSE(wnd.HomeBtn->activeSelf());
    m_Scene.input().releaseBackKey();
    m_Clock.frames(1);
    // A full second lets the closing finish, after which the singleton reference reads as empty.
    Run(1.0f);
    EXPECT_FALSE(PresidentWnd::Instance);
    // Exactly one call: the opener would otherwise be brought back twice for one key press.
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(GData::gameMainObject->Escape->Locked());
}

// ---- adventurer room ------------------------------------------------------------------------

TEST_F(PresidentWndTest, TheArrowsWrapThroughTheOpenEntriesOnly) {
    PresidentWnd& wnd = Open();
    wnd.ClickTabBtn(0);
    PresidentAdventurer& room = *wnd.m_PresidentAdventurer;
    // 10003 needs a hero of its group, which the player lacks.
    ASSERT_EQ(room.m_HeroBooks.size(), 3u);
    // Of the open entries 10001, 10002 and 10004, the first case wraps forward past the end, the
    // second wraps back past the start, and the third steps over the closed 10003.
    const struct {
        uint32_t from;
        int step;
        uint32_t to;
    } cases[] = {{10004, 1, 10001}, {10001, -1, 10004}, {10002, 1, 10004}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        // Sets the starting entry directly, so no case depends on where the one before it ended.
        room.m_HeroBook = GData::Settings().HeroBook->Find(c.from);
        c.step > 0 ? room.ClickNextHero() : room.ClickPreviosHero();
        // Covers the old picture's fade-out and the new one's fade-in, so the window's hero and
        // the back-key lock are read at rest.
        Run(1.0f);
        EXPECT_EQ(room.m_HeroBook->Id, c.to);
        EXPECT_EQ(wnd.HeroBook->Id, c.to);
        EXPECT_FALSE(GData::gameMainObject->Escape->Locked());
    }
}

TEST_F(PresidentWndTest, LongTextsGrowTheDataContentFromTheAssetsSizes) {
    PresidentWnd& wnd = Open();
    wnd.ClickTabBtn(0);
    PresidentAdventurer& room = *wnd.m_PresidentAdventurer;
    // One line each: the first-meeting text 100 high, the comment 60.
    room.m_FirstKnow->fontSize = 100;
    room.m_FamiliarCommentText->fontSize = 60;
    // A copy taken before any text is shown; the expected heights are built on this original size,
    // so growth that added up from one hero to the next would fail the later cases.
    const Engine::Vector2 content = room.HeroDataScrollRectOriSize;
    const struct {
        const char* name;
        HeroType type;
        // Zero asks for no quest, so the comment is unlocked. Quest 777 has no record here, which
        // keeps it locked and drops the extra 120 from the height. An enemy starts from 280
        // instead of the asset's height.
        uint32_t familiarQuest;
        float height;
    } cases[] = {
        {"unlocked adventurer", HeroType::Adventurer, 0, content.y + 98.0f + 120.0f},
        {"locked adventurer", HeroType::Adventurer, 777, content.y + 98.0f},
        {"enemy", HeroType::Enemy, 0, 280.0f + 98.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The row's index in the table makes the id: 20000, 20001 and 20002.
        HeroBookSetting& book = Book(20000 + static_cast<uint32_t>(&c - cases), 0, c.type);
        book.FirstKnowData = std::string("x");
        book.FamiliarData = std::string("x");
        book.FamiliarQuestId = c.familiarQuest;
        room.ClickHeroObj(&book);
        Run(0.3f);
        EXPECT_FLOAT_EQ(room.m_HeroDataScrollRect->transform().size().y, c.height);
        EXPECT_FLOAT_EQ(room.m_FirstKnowBg->transform().size().y, room.FirstKnowBgOriSize.y + 28.0f);
        // The first-meeting background grows by 28, and the comment area below it moves down by
        // the same amount so the two do not overlap.
        EXPECT_FLOAT_EQ(room.m_FamiliarCommentArea->transform().localPosition().y,
                        room.FamiliarCommentAreaOriPos.y - 28.0f);
        EXPECT_EQ(room.m_ShowPicBtn->sceneObject().activeSelf(), c.type == HeroType::Adventurer);
        EXPECT_EQ(room.m_FamiliarArea->activeSelf(), c.type == HeroType::Adventurer);
    }
}

TEST_F(PresidentWndTest, EightExpressionsShowEightButtonsInAMiddlePanelWithTheFirstMarked) {
    PresidentWnd& wnd = Open();
    wnd.ClickTabBtn(0);
    PresidentAdventurer& room = *wnd.m_PresidentAdventurer;
    int shown = 0;
    // Counts the visible buttons over all tabs the asset has; those beyond the loaded faces are
    // hidden.
    for (const auto& face : room.FaceTabs) shown += face->sceneObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 8);
    EXPECT_EQ(room.m_FaceSelectsBg->transform().size(), (Engine::Vector2{442.0f, 504.0f}));
    // A button that cannot be pressed is the marked one. The first is marked on entry although the
    // picture still wears the resting face "02".
    EXPECT_FALSE(room.FaceTabs[0]->interactable());
    EXPECT_TRUE(room.FaceTabs[1]->interactable());
    EXPECT_EQ(wnd.HeroFace->spriteName(), "02");
    EXPECT_FALSE(room.FaceTabs[8]->sceneObject().activeSelf());
    // Faces count from 1 and tabs from 0: SelectFace(4) shows "04" and marks FaceTabs[3].
    room.SelectFace(4);
    EXPECT_EQ(wnd.HeroFace->spriteName(), "04");
    EXPECT_TRUE(room.FaceTabs[0]->interactable());
    EXPECT_FALSE(room.FaceTabs[3]->interactable());
}

TEST_F(PresidentWndTest, VoiceRowsMakeOneCellPerLoneRowAndOnePerUseGroup) {
    // Owns the rows, because the helper below hands out bare pointers and the cells hold the same
    // ones.
    std::vector<std::shared_ptr<VoiceSetting>> keep;
    auto row = [&](VoiceUse use, uint32_t group) {
        auto r = std::make_shared<VoiceSetting>();
        r->Use = use;
        r->UseGroup = group;
        keep.push_back(r);
        return r.get();
    };
    const VoiceSetting* a = row(VoiceUse::None, 0);
    const VoiceSetting* b = row(VoiceUse::Greet, 0);
    const VoiceSetting* c = row(VoiceUse::Greet, 5);
    const VoiceSetting* d = row(VoiceUse::None, 0);
    const VoiceSetting* e = row(VoiceUse::Greet, 5);
    const VoiceSetting* f = row(VoiceUse::Greet, 0);
    // A use whose grouped rows come before its lone ones.
    const VoiceSetting* g = row(VoiceUse::Click, 3);
    const VoiceSetting* h = row(VoiceUse::Click, 0);
    const VoiceSetting* i = row(VoiceUse::Click, 3);
    const auto cells = PresidentAdventurer::VoiceCells({a, b, g, c, d, h, e, i, f});
    // Uses follow in the order they first appear. Within a use, rows gather by UseGroup, again by
    // first appearance, and group 0 splits into one cell per row. So f stands before c, as b
    // opened group 0 first, while g and i come before h.
    const std::vector<std::vector<const VoiceSetting*>> expected{{a}, {d}, {b}, {f}, {c, e}, {g, i}, {h}};
    EXPECT_EQ(cells, expected);
}

// ---- file room ------------------------------------------------------------------------------

TEST_F(PresidentWndTest, OnlyTheHighestClaimedTitleOfANonZeroGroupIsListed) {
    Quest({501, QuestPlace::Achievement, 7, 0, 0, "Rookie"});
    // Shares group 7 with 501, and both are claimed, so only this higher one may appear.
    Quest({502, QuestPlace::Achievement, 7, 0, 0, "Veteran"});
    Quest({503, QuestPlace::Achievement, 0, 0, 0, "Lone A"});
    // Group 0 is no group: 503 and 504 share it, yet both stay in the list.
    Quest({504, QuestPlace::Achievement, 0, 0, 0, "Lone B"});
    Quest({505, QuestPlace::Achievement, 8, 0, 0, "Ended", false});
    Quest({506, QuestPlace::Achievement, 9, 0, 0, ""});
    Quest({507, QuestPlace::Achievement, 10, 0, 0, "Unclaimed"});
    // FINISH is a claimed quest, COMPLETE one that is done but not yet claimed, so 507 earns no
    // title.
    Records({{501, Status::FINISH},
             {502, Status::FINISH},
             {503, Status::FINISH},
             {504, Status::FINISH},
             {505, Status::FINISH},
             {506, Status::FINISH},
             {507, Status::COMPLETE}});
    std::vector<uint32_t> ids;
    // EarnedTitles works without a room: no window is opened here, only rows and records are read.
    for (const auto& row : PresidentFileRoom::EarnedTitles()) ids.push_back(row->Id);
    EXPECT_EQ(ids, (std::vector<uint32_t>{502, 503, 504}));
}

TEST_F(PresidentWndTest, TheStoryListsHoldOnlyChaptersWithAReplayableScene) {
    Quest({601, QuestPlace::Normal, 3001, 0, 0});
    // The only row of chapter 3001 with a scene. One such row is enough to list the chapter.
    Quest({602, QuestPlace::Normal, 3001, 71, 0});
    // Has a scene, but its record is only at RECEIVE, so chapter 3002 stays out.
    Quest({611, QuestPlace::Normal, 3002, 72, 0});
    Quest({621, QuestPlace::Activity, 4001, 0, 73, "", false});
    Quest({622, QuestPlace::Activity, 4001, 0, 0});
    // Unlike titles, stories accept COMPLETE: 602 can be replayed before its reward is claimed.
    Records({{601, Status::FINISH},
             {602, Status::COMPLETE},
             {611, Status::RECEIVE},
             {621, Status::FINISH},
             {622, Status::FINISH}});
    PresidentWnd& wnd = Open();
    wnd.ClickTabBtn(1);
    PresidentFileRoom& room = *wnd.m_PresidentFileRoom;
    ASSERT_EQ(room.MainQuests.size(), 1u);
    EXPECT_EQ(room.MainQuests.begin()->first, 3001u);
    // A listed main chapter keeps its row without a scene too, here 601, whereas an event's list
    // holds just the replayable ones.
    EXPECT_EQ(room.MainQuests.begin()->second.size(), 2u);
    // An ended event still lists its replayable row, and only that one.
    ASSERT_EQ(room.ActivityQuests.size(), 1u);
    EXPECT_EQ(room.ActivityQuests.begin()->second.size(), 1u);
    EXPECT_EQ(room.ActivityQuests.begin()->second.front()->Id, 621u);
}

TEST_F(PresidentWndTest, PagesTurn527SidewaysIn02SecondsAndTheListsStandAtTheirPlace) {
    Quest({601, QuestPlace::Normal, 3001, 71, 0});
    Records({{601, Status::FINISH}});
    PresidentWnd& wnd = Open();
    wnd.ClickTabBtn(1);
    PresidentFileRoom& room = *wnd.m_PresidentFileRoom;
    EXPECT_TRUE(room.m_StoryArea->activeSelf());
    // The open page's tab is the one that cannot be pressed.
    EXPECT_FALSE(room.Tabs[0]->interactable());
    EXPECT_TRUE(room.Tabs[1]->interactable());

    room.ClickMainStoryBtn();
    // Half of the 0.2 s turn, so half of the 527 way: 263.5 to the left. The margin of 20 allows
    // for frame steps.
    Run(0.1f);
    EXPECT_NEAR(X(room.m_StoryArea), -263.5f, 20.0f);
    Run(0.12f);
    EXPECT_EQ(X(room.m_StoryArea), -527.0f);
    EXPECT_TRUE(room.m_ChapterArea->activeSelf());
    // The turns run one after the other: at 0.22 s the old page is out, and the new one has only
    // just begun to come in from the right.
    EXPECT_GT(X(room.m_ChapterArea), 300.0f);
    // 0.44 s after the click both turns of 0.2 s are over, and the page rests at exactly 0.
    Run(0.22f);
    EXPECT_EQ(X(room.m_ChapterArea), 0.0f);
    EXPECT_FALSE(room.NoChapterWord->activeSelf());
    ASSERT_TRUE(room.m_ChapterMenu);
    EXPECT_EQ(room.m_ChapterMenu->transform().localPosition(), PresidentFileRoom::ListPosition);

    room.ClickMainChapterObj(3001);
    Run(0.22f);
    EXPECT_EQ(X(room.m_ChapterArea), -527.0f);
    EXPECT_TRUE(room.m_SubchapterArea->activeSelf());
    Run(0.22f);
    EXPECT_EQ(X(room.m_SubchapterArea), 0.0f);
    EXPECT_FALSE(room.m_ChapterArea->activeSelf());
    ASSERT_TRUE(room.m_SubchapterMenu);
    EXPECT_EQ(room.m_SubchapterMenu->transform().localPosition(), PresidentFileRoom::ListPosition);
    EXPECT_EQ(room.m_SubchapterMenu->Quests.size(), 1u);

    room.OpenChapterArea();
    Run(0.22f);
    // Going back mirrors the way in: the page leaves to the right, and is switched off once it is
    // out.
    EXPECT_EQ(X(room.m_SubchapterArea), 527.0f);
    EXPECT_FALSE(room.m_SubchapterArea->activeSelf());
    Run(0.22f);
    EXPECT_EQ(X(room.m_ChapterArea), 0.0f);
    room.OpenSelectStoryArea();
    // One wait for both turns, 0.4 s together.
    Run(0.5f);
    EXPECT_FALSE(room.m_ChapterArea->activeSelf());
    EXPECT_EQ(X(room.m_StoryArea), 0.0f);
}

TEST_F(PresidentWndTest, AKindWithoutChaptersShowsTheNotice) {
    PresidentWnd& wnd = Open();
    wnd.ClickTabBtn(1);
    PresidentFileRoom& room = *wnd.m_PresidentFileRoom;
    // No quest rows were added, so the activity list is empty; the page still turns, with the
    // notice in place of cells.
    room.ClickActivityStoryBtn();
    Run(0.5f);
    EXPECT_TRUE(room.NoChapterWord->activeSelf());
    EXPECT_EQ(room.m_ChapterMenu->cellCount(), 0);
}

TEST_F(PresidentWndTest, AReviewPlaysItsScenesOnceUntilTheStoryPlayerCallsBack) {
    // The three shapes of a review: only a scene after, both scenes, and none.
    const std::shared_ptr<const QuestSetting> rows[] = {Quest({601, QuestPlace::Normal, 3001, 0, 81}),
                                                        Quest({602, QuestPlace::Normal, 3001, 82, 83}),
                                                        Quest({603, QuestPlace::Normal, 3001, 0, 0})};
    Records({{601, Status::FINISH}, {602, Status::COMPLETE}, {603, Status::FINISH}});
    std::vector<DialogWndCreateArgs> opened;
    // A coroutine that records the request and ends at once. Its captures live in the stored
    // lambda, so the slot must keep it until the routine has run. The arguments are copied because
    // they come in by reference.
    WindowCreators::DialogWnd = [&](const DialogWndCreateArgs& args) -> Engine::Routine {
        opened.push_back(args);
        co_return;
    };
    PresidentWnd& wnd = Open();
    wnd.ClickTabBtn(1);
    PresidentFileRoom& room = *wnd.m_PresidentFileRoom;
    Engine::SceneObject& cellObject = m_Scene.createObject("Story");
    auto& cell = cellObject.addComponent<HeroStoryObj>();
    const struct {
        size_t row;
        uint32_t first, second;
    } cases[] = {{0, 81, 0}, {1, 82, 83}};
    for (const auto& c : cases) {
        SCOPED_TRACE(rows[c.row]->Id);
        opened.clear();
        cell.QuestXml = rows[c.row];
        room.ClickStoryObj(cell);
        // A quick second click while the first review is open; it must not open another player.
        room.ClickStoryObj(cell);
        Run(1.0f);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].DialogId, c.first);
        EXPECT_EQ(opened[0].SecondDialog, c.second);
        EXPECT_TRUE(opened[0].CanSkip);
        // Stands in for the story player's end. It clears IsOpenDialog, without which the next
        // case's click would be ignored.
        opened[0].BackAction();
        EXPECT_FALSE(room.IsOpenDialog);
    }
    opened.clear();
    cell.QuestXml = rows[2];
    room.ClickStoryObj(cell);
    Run(1.0f);
    // With no scene on either side there is nothing to play, so the click opens no player at all.
    EXPECT_TRUE(opened.empty());
}

TEST_F(PresidentWndTest, ARefusedTitleChangeKeepsTheTitlePopupOpenAndASuccessClosesIt) {
    Quest({501, QuestPlace::Achievement, 7, 0, 0, "Veteran"});
    Records({{501, Status::FINISH}});
    // The text shown for a player without a title, which is the state before the change succeeds.
    Text(3260, "No title");
    std::vector<TitlePopup*> closed;
    // Stands in for the real popup: the room gets a plain component under itself and keeps a
    // reference to it.
    ChangeDesignationSlot::Open = [](Engine::SceneObject& room) -> Engine::Component* {
        return &room.createChild("ChangeDesignation").addComponent<TitlePopup>();
    };
    // Notes the popup before destroying it; the stored pointer is later compared as an address
    // only.
    ChangeDesignationSlot::CloseChangeDesignation = [&](Engine::Component& popup) {
        closed.push_back(static_cast<TitlePopup*>(&popup));
        Engine::destroy(&popup.sceneObject());
    };
    ChangeDesignationSlot::ClearSendProtocol = [](Engine::Component& popup) {
        ++static_cast<TitlePopup&>(popup).Cleared;
    };
    PresidentWndInfo info;
    // Opening straight into the file room lands on the titles page, whereas pressing its tab lands
    // on the stories.
    info.StartTabType = PresidentType::FileRoom;
    PresidentWnd& wnd = Open(info);
    PresidentFileRoom& room = *wnd.m_PresidentFileRoom;
    ASSERT_TRUE(room.m_AchievementArea->activeSelf());
    EXPECT_TRUE(room.Tabs[0]->interactable());
    EXPECT_FALSE(room.Tabs[1]->interactable());
    ASSERT_TRUE(room.m_ShowAchievement);
    EXPECT_EQ(room.m_ShowAchievement->DesignationName->text(), "No title");
    EXPECT_EQ(room.m_ShowAchievement->Quests.size(), 1u);

    room.m_ShowAchievement->ClickOpenBtn();
    auto* popup = static_cast<TitlePopup*>(room.m_ChangeDesignation.get());
    ASSERT_TRUE(popup);
    M2C_ChangeDesignation refused;
    refused.Result = M2C_ChangeDesignation::ResultType::QuestNotFinish;
    CharacterProtocolHandle::ChangeDesignationAction().Raise(refused);
    m_Clock.frames(1);
    EXPECT_EQ(room.m_ChangeDesignation.get(), popup);
    // The refusal clears the pending request, so the player can pick again in the same popup.
    EXPECT_EQ(popup->Cleared, 1);
    EXPECT_TRUE(closed.empty());

    // Changes a copy of the account and hands it over whole, leaving the data in use untouched
    // until SetData.
    auto account =
        std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>(*GData::Character().Data());
    account->DesignationId = 501;
    // Has to come before the success is raised, since the shown title is refreshed from the
    // character's data on that event.
    GData::Character().SetData(account);
    M2C_ChangeDesignation done;
    done.Result = M2C_ChangeDesignation::ResultType::Success;
    CharacterProtocolHandle::ChangeDesignationAction().Raise(done);
    m_Clock.frames(1);
    EXPECT_EQ(closed, std::vector<TitlePopup*>{popup});
    // The room's reference reads as empty once the popup is destroyed, so a later click can open a
    // new one.
    EXPECT_FALSE(room.m_ChangeDesignation);
    // The title id is a quest id: 501 leads to that row's title, "Veteran".
    EXPECT_EQ(room.m_ShowAchievement->DesignationName->text(), "Veteran");
}

}  // namespace
}  // namespace Velmo::Testing

// The home hero picture: which hero it shows (the pinned main hero, or team 0 in slot order from a
// random start, the silent book left out), the silent book that never speaks, the name frame and
// the tutorial bubble sized to their text, and the skeletal form's expression and rest.
#include "home/HeroPicWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Preferences/PlayerPrefsManager.h"
#include "gamecore/EditTeamSystem/Protocols/Structure/EditTeamData.h"
#include "gamecore/HeroSystem/SpineFaceSetting.h"
#include "tests/engine/LiveTree.h"
#include "tests/heroes/HeroPanelFixture.h"
#include "team/EditTeamManager.h"
#include "ui/Guide/GuideWnd.h"

namespace Velmo::Testing {
namespace {

using GameCore::EditTeamSystem::Protocols::Structure::EditData;
using GameCore::EditTeamSystem::Protocols::Structure::EditTeamData;
using GameCore::HeroSystem::HeroBookSetting;
using GameCore::HeroSystem::VoiceSetting;
using GameCore::HeroSystem::VoiceUse;

class HomeHeroPicTest : public HeroPanelTest {
protected:
    HomeHeroPicTest() {
        // The team store is installed before the panel is built, so it is there when the hero
        // picture looks up team 0.
        GData::Install<EditTeamManager>();
        m_Pic = &Panel<HeroPicWnd>([](Engine::SceneObject& root) { BuildHeroPicWnd(root); });
    }
    // Clearing this here also covers a tutorial test that stops early, so no later test finds a
    // pointer to an overlay from this scene.
    ~HomeHeroPicTest() override { GuideWnd::Instance = nullptr; }

    // A hero of its own book (the book's id is the hero id times ten).
    static HeroPtr Owned(uint32_t heroId, bool main = false, uint32_t book = 0) {
        auto row = std::make_shared<GameCore::HeroSystem::HeroSetting>();
        row->Id = heroId;
        // A book of 0 stands for the default, so hero 11 gets book 110. Passing a book id puts the
        // hero in that book, which is how tests make a silent hero.
        row->SubGroupID = book ? book : heroId * 10;
        AddRow(GData::Settings().Hero, row);
        // Heroes may share a book, so its row is added once. The table is tested first because it
        // may not exist before the first row.
        if (!GData::Settings().HeroBook || !GData::Settings().HeroBook->Find(row->SubGroupID)) {
            auto bookRow = std::make_shared<HeroBookSetting>();
            bookRow->Id = row->SubGroupID;
            bookRow->HeroName = "Name" + std::to_string(row->SubGroupID);
            AddRow(GData::Settings().HeroBook, bookRow);
        }
        HeroPtr hero = AddHero(heroId, 1);
        // This assigns the whole flag field, so the hero carries MAIN_HERO and no other flag.
        if (main) hero->_Flag = static_cast<uint32_t>(HeroData::HeroFlag::MAIN_HERO);
        return hero;
    }
    static void Team0(const std::vector<std::pair<int32_t, HeroPtr>>& slots) {
        auto team = std::make_shared<EditTeamData>();
        team->Team = 0;
        // The entries keep the order they are passed in, so a test can store slots out of order
        // and check that the picture sorts them itself.
        for (const auto& [pos, hero] : slots)
            team->EditDatas.push_back(std::make_shared<EditData>(pos, hero->UniqueId));
        GData::Get<EditTeamManager>().UpdateEditTeam(team);
    }
    static void Voices(uint32_t book) {
        auto rows = std::vector<std::shared_ptr<VoiceSetting>>{};
        for (VoiceUse use : {VoiceUse::Greet, VoiceUse::Back_To_MainWnd, VoiceUse::Click}) {
            auto row = std::make_shared<VoiceSetting>();
            row->HeroGroup = book;
            row->Use = use;
            row->FileName = "line" + std::to_string(static_cast<int>(use));
            row->Parameter1 = "05";
            rows.push_back(row);
        }
        // The voice table is replaced and not extended. After a second call only the rows of the
        // last book remain, and changes made to earlier rows are lost.
        GData::Settings().Voice = std::make_shared<Settings::SettingGroup<uint32_t, VoiceSetting>>();
        GData::Settings().Voice->AddRange(rows);
    }
    // UpdateHeroPic is a routine, so its results can be read only after some frames have run.
    void Draw() {
        m_Pic->startRoutine(m_Pic->UpdateHeroPic());
        m_Clock.frames(3);
    }

    HeroPicWnd* m_Pic = nullptr;
};

// Team 0 holds a hero who could be rotated, so an empty RandomHeros shows that the pinned path
// does not touch the rotation at all. The tests that need the rotation switch the preference off
// themselves.
TEST_F(HomeHeroPicTest, PinnedShowsTheMainHeroAndTheRotationIsNeverBuilt) {
    const HeroPtr main = Owned(11, true);
    Team0({{1, Owned(12)}});
    m_Pic->SetHero();
    EXPECT_EQ(m_Pic->Hero, main);
    m_Pic->SetHero();
    EXPECT_EQ(m_Pic->Hero, main);
    EXPECT_TRUE(m_Pic->RandomHeros.empty());
}

TEST_F(HomeHeroPicTest, UnpinnedStartsAtARandomTeamMemberThenFollowsSlotOrder) {
    Owned(11, true);
    const HeroPtr four = Owned(14), one = Owned(12), three = Owned(13);
    const HeroPtr silent = Owned(15, false, HeroPicWnd::SilentBookId);
    // The slots are given as 4, 2, 1, 3 with the silent hero in slot 2, so the expected rotation
    // is heroes 12, 13, 14.
    Team0({{4, four}, {2, silent}, {1, one}, {3, three}});
    PlayerPrefsManager::SetPermanentMainHero(false);
    const std::vector<HeroPtr> order{one, three, four};

    m_Pic->SetHero();
    const auto first = std::find(order.begin(), order.end(), m_Pic->Hero);
    ASSERT_NE(first, order.end()) << "the first pick is a member of the rotation";
    size_t at = static_cast<size_t>(first - order.begin());
    // The start is random, so the steps are counted from the first pick. If that was hero 13, the
    // next five are 14, 12, 13, 14, 12. Five steps in a rotation of three wrap around from any
    // start.
    for (int step = 0; step < 5; ++step) {
        at = (at + 1) % order.size();
        m_Pic->SetHero();
        EXPECT_EQ(m_Pic->Hero, order[at]) << "step " << step;
    }
    // Still three after six calls: the silent hero was not taken in, and later calls do not append
    // the team again.
    EXPECT_EQ(m_Pic->RandomHeros.size(), 3u);
}

TEST_F(HomeHeroPicTest, AnEmptyOrSilentTeamShowsTheMainHero) {
    const HeroPtr main = Owned(11, true);
    PlayerPrefsManager::SetPermanentMainHero(false);
    Team0({{1, Owned(15, false, HeroPicWnd::SilentBookId)}});
    m_Pic->SetHero();
    EXPECT_EQ(m_Pic->Hero, main);
    EXPECT_TRUE(m_Pic->RandomHeros.empty());
}

TEST_F(HomeHeroPicTest, TheSilentBookNeverSpeaksAndAnotherHeroDoes) {
    struct Case {
        const char* name;
        uint32_t book;
        bool speaks;
    };
    for (const Case& c : {Case{"silent", HeroPicWnd::SilentBookId, false}, Case{"other", 160, true}}) {
        SCOPED_TRACE(c.name);
        // The reset drops the hero and book of the previous case, so a new panel is built below
        // and the fixture's own m_Pic is left alone.
        GData::Reset();
        Owned(c.book == 160 ? 16 : 17, true, c.book);
        Voices(c.book);
        HeroPicWnd& pic = Panel<HeroPicWnd>([](Engine::SceneObject& root) { BuildHeroPicWnd(root); });
        pic.SetHero();
        // A picture without a hero would be silent too. This makes sure the silence comes from the
        // book.
        ASSERT_NE(pic.HeroBook(), nullptr);
        for (auto play : {&HeroPicWnd::PlayGreetVoice, &HeroPicWnd::PlayBackToMainWndVoice, &HeroPicWnd::ClickHero}) {
            (pic.*play)();
            EXPECT_EQ(pic.VoicePlaying(), c.speaks);
            // A touch is ignored while a voice plays, so without this stop ClickHero would be
            // judged on the greeting's or the return line's voice instead of its own.
            pic.StopHeroVoice();
        }
    }
}

TEST_F(HomeHeroPicTest, TouchingWhileAVoicePlaysDoesNothingAndTheRestingFaceComesBack) {
    Owned(16, true, 160);
    Voices(160);
    m_Pic->SetHero();
    Draw();
    m_Pic->PlayGreetVoice();
    ASSERT_TRUE(m_Pic->VoicePlaying());
    m_Pic->ClickHero();
    // The touch state was not entered, so the click was dropped. The same click must enter it at
    // the end, once 5.4 s have passed and the voice is over.
    EXPECT_FALSE(m_Pic->HeroAnimator->isInState("touch 0"));
    // No voice channel: the expression shows for the default five seconds.
    m_Clock.advance(4.8f);
    EXPECT_TRUE(m_Pic->VoicePlaying());
    m_Clock.advance(0.6f);
    EXPECT_FALSE(m_Pic->VoicePlaying());
    m_Pic->ClickHero();
    EXPECT_TRUE(m_Pic->HeroAnimator->isInState("touch 0"));
}

TEST_F(HomeHeroPicTest, TheNameFrameGrowsWithALongName) {
    Owned(16, true, 160);
    m_Pic->SetHero();
    struct Case {
        int fontSize;
        const char* name;
        float width;
    };
    // An ASCII letter is half the font size wide.
    for (const Case& c : {Case{30, "ABCDEFG", 143.0f}, Case{26, "ABCDEFGH", 138.0f}, Case{20, "AB", 138.0f}}) {
        SCOPED_TRACE(c.name);
        // The book is handed out as const, so the cast renames the settings row itself. The label
        // and the frame follow only when the picture is drawn again.
        const_cast<HeroBookSetting*>(m_Pic->HeroBook())->HeroName = c.name;
        m_Pic->HeroName->fontSize = c.fontSize;
        Draw();
        EXPECT_EQ(LabelAt(*m_Pic, "HeroPart/NameFrame/HeroName"), c.name);
        EXPECT_FLOAT_EQ(m_Pic->NameFrame->transform().size().x, c.width);
        EXPECT_FLOAT_EQ(m_Pic->NameFrame->transform().size().y, 40.0f);
    }
}

TEST_F(HomeHeroPicTest, TheTutorialBubbleShowsItsStepsTextSizedToIt) {
    for (auto [id, text] : {std::pair<uint32_t, const char*>{5601, "Hello"}, {5605, "a\nb"}}) {
        auto row = std::make_shared<GameCore::StringSetting>();
        row->id = id;
        row->text = text;
        AddRow(GData::Settings().String, row);
    }
    Engine::SceneObject& overlay = m_Scene.createObject("GuideWnd");
    GuideWnd::Instance = &overlay.addComponent<GuideWnd>();
    struct Case {
        uint32_t step;
        int fontSize;
        bool shown;
        float height;
    };
    // The order of the cases matters: step 202 comes right after a step that shows the bubble, so
    // it proves that the bubble is taken down and not merely left hidden. The height varies with
    // text and font size while the width stays at 318.
    for (const Case& c : {Case{201, 80, true, 152.0f}, Case{120, 81, true, 156.0f}, Case{301, 50, true, 175.0f},
                          Case{202, 80, false, 0.0f}, Case{203, 80, false, 0.0f}}) {
        SCOPED_TRACE(c.step);
        m_Pic->HeroDialogText->fontSize = c.fontSize;
        m_Pic->PlayGuideDialog(c.step);
        EXPECT_EQ(m_Pic->HeroDialogPart->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_FLOAT_EQ(m_Pic->HeroDialogBg->transform().size().y, c.height);
            EXPECT_FLOAT_EQ(m_Pic->HeroDialogBg->transform().size().x, 318.0f);
        }
    }
    GuideWnd::Instance = nullptr;
    // Step 201 showed the bubble above. Without the overlay the same step shows nothing.
    m_Pic->PlayGuideDialog(201);
    EXPECT_FALSE(m_Pic->HeroDialogPart->activeSelf());
}

TEST_F(HomeHeroPicTest, ASkeletalHeroPlaysItsExpressionAndReturnsToRest) {
    // The registration is static because the skeleton is looked up by asset path when the picture
    // is drawn. The 170 in the path is the book id given to Owned below.
    static const Engine::AssetRegistration spine(
        GData::AssetBundlePath + "HeroSpinePic/170/ani", [](Engine::SceneObject& root) {
            auto& skeleton = root.addComponent<HeroSkeleton>();
            // Clip lengths in seconds, which set the check times below: the opening runs 1 s, the
            // loop repeats every 0.5 s and the closing runs 1 s.
            skeleton.Lengths = {{"em5", 1.0f}, {"em5loop", 0.5f}, {"em5end", 1.0f}, {"em2", 2.0f}};
        });
    Owned(17, true, 170);
    const_cast<HeroBookSetting*>(GData::Settings().HeroBook->Find(170))->Spine = GameCore::Solution::YES;
    auto face = std::make_shared<GameCore::HeroSystem::SpineFaceSetting>();
    face->Id = 3;
    face->Type = GameCore::HeroSystem::SpineFaceType::SectionFace;
    face->Action1 = "em5";
    face->Action2 = "em5loop";
    face->Action3 = "em5end";
    AddRow(GData::Settings().SpineFace, face);
    Voices(170);
    // The face id ties the voice rows to the face row above. This has to follow Voices, which
    // builds a new table.
    for (auto& row : *GData::Settings().Voice) row->SpineFace = 3;
    m_Pic->SetHero();
    Draw();
    ASSERT_TRUE(m_Pic->SpineHero);
    EXPECT_FALSE(m_Pic->PicPart->activeSelf());

    m_Pic->PlayGreetVoice();
    m_Clock.frames(2);
    EXPECT_EQ(m_Pic->SpineHero->Current(), "em5");
    // Measured from the greeting, the checks fall at about 1.2 s and 4.2 s in the loop, 5.2 s in
    // the closing and 6.4 s at rest.
    m_Clock.advance(1.2f);
    EXPECT_EQ(m_Pic->SpineHero->Current(), "em5loop");
    m_Clock.advance(3.0f);
    EXPECT_EQ(m_Pic->SpineHero->Current(), "em5loop");
    EXPECT_TRUE(m_Pic->VoicePlaying());
    // When the five seconds of the voice are over the closing plays once, then the rest.
    m_Clock.advance(1.0f);
    EXPECT_EQ(m_Pic->SpineHero->Current(), "em5end");
    m_Clock.advance(1.2f);
    EXPECT_EQ(m_Pic->SpineHero->Current(), "em2");
    m_Clock.frames(2);
    EXPECT_FALSE(m_Pic->VoicePlaying());
}

}  // namespace
}  // namespace Velmo::Testing

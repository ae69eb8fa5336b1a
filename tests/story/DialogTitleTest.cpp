// The chapter title card: 2.2 s to appear with its tap area hidden, then a tap (or, in auto mode, a
// 2 s hold that taps cannot shorten) starts the 1.1 s close, after which the end action runs once
// and the card is gone.
#include "story/DialogTitle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "engine/Assets/AssetAudit.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "engine/UI/Pointer.h"
#include "gamecore/DialogSetting.h"
#include "tests/app/GameDataRows.h"
#include "tests/engine/LiveTree.h"
#include "tests/ui/TestUIHost.h"

namespace Velmo::Testing {
namespace {

using namespace Engine;

class DialogTitleTest : public testing::Test {
protected:
    DialogTitleTest() {
        GData::Reset();
        m_Row = std::make_shared<GameCore::DialogSetting>();
        m_Row->Id = 1;
        m_Row->NameType = GameCore::NameType::TITLE;
        m_Row->Name = std::string("chapter_2");
        m_Row->Talk = std::string("The Second Night");
        AddRow(GData::Settings().Dialog, m_Row);
        // The card's chapter atlas holds the story tables' title names.
        m_Host.TextTable = &GData::Settings();
        UIHost::Install(&m_Host);
        m_Prefab = AssetCatalogue::instance().load<Prefab>(DialogTitle::Path);
        EXPECT_TRUE(m_Prefab);
    }
    ~DialogTitleTest() override {
        UIHost::Install(nullptr);
        GData::Reset();
    }

    // A card copied from the registered asset and started as the story window starts it.
    DialogTitle& Open(bool isAuto, const GameCore::DialogSetting* row = nullptr) {
        DialogTitle& card = *m_Scene.instantiate(m_Prefab->root(), &m_Parent).getComponent<DialogTitle>();
        card.sceneObject().setActive(true);
        card.CloseAction = [this] { ++m_Closed; };
        card.IsAuto = isAuto;
        m_Card = &card;
        card.startRoutine(card.StartShow(row ? row : m_Row.get()));
        return card;
    }
    bool TapArea() { return Pointer::tap(ObjectAt(*m_Card, "TitleClickArea")); }
    bool AreaShown() { return ObjectAt(*m_Card, "TitleClickArea").activeSelf(); }
    // Seconds since the card started, stepped in frames of the clock.
    void Until(float seconds) {
        m_Clock.advance(seconds - m_Elapsed);
        m_Elapsed = seconds;
    }

    Scene m_Scene;
    // Short frames: each wait resumes on a frame, so longer ones would add up.
    ScriptedClock m_Clock{m_Scene, 0.01f};
    SceneObject& m_Parent = m_Scene.createObject("DialogTitlePart");
    TestUIHost m_Host;
    std::shared_ptr<Prefab> m_Prefab;
    std::shared_ptr<GameCore::DialogSetting> m_Row;
    Ref<DialogTitle> m_Card;
    int m_Closed = 0;
    float m_Elapsed = 0;
};

TEST_F(DialogTitleTest, TheCardAppearsOverTwoPointTwoSecondsAndATapClosesItOverOnePointOne) {
    DialogTitle& card = Open(false);
    EXPECT_EQ(LabelAt(card, "TitleArea/Title"), "The Second Night");
    EXPECT_EQ(At<Image>(card, "TitleArea/MainTitle").spriteName(), "chapter_2");
    EXPECT_FALSE(AreaShown());

    Until(2.1f);
    EXPECT_FALSE(AreaShown());
    EXPECT_FALSE(TapArea());  // a tap while it appears reaches nothing
    Until(2.3f);
    ASSERT_TRUE(AreaShown());
    EXPECT_FLOAT_EQ(card.TitleText->alpha(), 1.0f);
    EXPECT_EQ(card.TitleText->transform().localPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(card.TitleLeft->transform().localPosition(), (Vector3{-221, 323, 0}));
    EXPECT_EQ(card.TitleLine->transform().localScale(), (Vector3{1, 1, 1}));

    Until(5.0f);  // a manual card waits for the tap
    EXPECT_EQ(m_Closed, 0);
    EXPECT_TRUE(TapArea());
    EXPECT_FALSE(AreaShown());
    Until(6.0f);
    EXPECT_EQ(m_Closed, 0);
    Until(6.2f);
    EXPECT_EQ(m_Closed, 1);
    m_Clock.frames(1);
    EXPECT_FALSE(m_Card);
}

TEST_F(DialogTitleTest, InAutoModeTheCloseStartsFourPointTwoSecondsInAndTapsDoNothing) {
    Open(true);
    Until(3.0f);
    ASSERT_TRUE(AreaShown());
    EXPECT_TRUE(TapArea());
    Until(4.1f);
    EXPECT_TRUE(AreaShown());
    Until(4.3f);
    EXPECT_FALSE(AreaShown());  // closing
    Until(5.2f);
    EXPECT_EQ(m_Closed, 0);
    Until(5.45f);
    EXPECT_EQ(m_Closed, 1);
}

TEST_F(DialogTitleTest, ARowWithoutAChapterPictureShowsNone) {
    // A row the story tables do not hold names no picture of the atlas.
    GameCore::DialogSetting stray = *m_Row;
    stray.Name = std::string("chapter_9");
    DialogTitle& card = Open(false, &stray);
    EXPECT_EQ(At<Image>(card, "TitleArea/MainTitle").spriteName(), "");
    // The atlas is asked for the stray name, and the audit says so.
    const std::vector<std::string> gaps = AssetAudit::Reports();
    EXPECT_NE(std::find(gaps.begin(), gaps.end(), "atlas 'ChapterAtlas' has no sprite 'chapter_9'"), gaps.end());
    AssetAudit::Clear();
}

}  // namespace
}  // namespace Velmo::Testing

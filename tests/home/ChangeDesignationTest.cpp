// Titles: the popup's list of two cells a row (the right one hidden after an odd count), titles not
// owned shown as "????" with a grey equip button, the owned-only switch keeping the selection,
// equipping the shown title closing without a request, a refused change keeping the popup for
// another try; the new-title popup's buttons only once it has appeared.
#include "home/ChangeDesignation.h"
#include "home/GetDesignationWnd.h"

#include <gtest/gtest.h>

#include "app/Sound/SoundManager.h"
#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"
#include "tests/engine/LiveTree.h"
#include "tests/home/AchievementFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::CharacterSystem::Protocols::C2M_ChangeDesignation;
using GameCore::CharacterSystem::Protocols::M2C_ChangeDesignation;

// Holds the quest rows, the records and the popup that the tests below share. A test calls Open,
// finds a cell by its quest id and clicks it, then reads back the cells on view through Cells and
// Framed. Record and the filter button change what is listed between those readings.
class ChangeDesignationTest : public AchievementFixture {
protected:
    ChangeDesignationTest() {
        Text(3260, "No title");
        // Row 3 has an empty title and so gets no cell at all. The expected list holds the "No
        // title" entry and rows 1, 2 and 4.
        for (auto [id, title] : {std::pair{1u, "Rookie"}, {2u, "Veteran"}, {3u, ""}, {4u, "Hero"}}) {
            auto& row = Quest(id, QuestType::PlayerLevel, 1);
            row.GetTitle = std::string(title);
            row.Content = "About" + std::to_string(id);
        }
        // This row has a title but sits in the Normal place, so it must not turn up in the list
        // either.
        Quest(5, QuestType::PlayerLevel, 1, QuestPlace::Normal).GetTitle = std::string("NotAnAchievement");
        // FINISH makes title 1 owned, while COMPLETE leaves title 2 unowned. Row 4 has no record
        // and is unowned as well.
        Record(1, Status::FINISH);
        Record(2, Status::COMPLETE);
        Regroup();
    }
    ~ChangeDesignationTest() override {
        // The reference is already empty when a test has closed the popup itself, so the destroy
        // is needed just for tests that leave it open.
        if (m_Popup) Engine::destroy(&m_Popup->sceneObject());
        m_Scene.step(0.0f);
    }
    void Open() {
        m_Popup = ChangeDesignation::Create(*GData::MainCanvas);
        m_Clock.frames(3);
        // A failed ASSERT returns from Open alone and not from the test that called it.
        ASSERT_TRUE(m_Popup);
    }
    // The title texts of the shown cells, row by row; hidden cells as "-".
    std::vector<std::string> Cells() const {
        // Walks the scroller's visible rows, left cell before right, so four entries make two rows
        // and the vector reads like the screen. A hidden cell still adds its "-", which lets a
        // test tell an odd count from a missing row.
        std::vector<std::string> out;
        for (const auto& shown : m_Popup->Scroller->visibleCells())
            for (const auto& cell : shown.cell->getComponent<MultiDesignation>()->DesignationObjs)
                out.push_back(cell->sceneObject().activeSelf() ? cell->DesignationName->text() : "-");
        return out;
    }
    // Hidden cells are passed over, as a match there would not be something a player can press. Id
    // 0 asks for the "No title" entry. The result is null when no shown cell has the id.
    DesignationObj* CellOf(uint32_t id) const {
        for (const auto& shown : m_Popup->Scroller->visibleCells())
            for (const auto& cell : shown.cell->getComponent<MultiDesignation>()->DesignationObjs)
                if (cell->sceneObject().activeSelf() && cell->QuestXml() && cell->QuestXml()->Id == id)
                    return cell.get();
        return nullptr;
    }
    // Gathers the ids of the framed cells instead of stopping at the first, so a frame left behind
    // on an earlier selection makes the comparison fail.
    std::vector<uint32_t> Framed() const {
        std::vector<uint32_t> ids;
        for (const auto& shown : m_Popup->Scroller->visibleCells())
            for (const auto& cell : shown.cell->getComponent<MultiDesignation>()->DesignationObjs)
                if (cell->sceneObject().activeSelf() && cell->SelectFrame->sceneObject().activeSelf())
                    ids.push_back(cell->QuestXml()->Id);
        return ids;
    }

    // Turns false once the popup's object is destroyed, which is how the tests see that it has
    // closed.
    Engine::Ref<ChangeDesignation> m_Popup;
};

TEST_F(ChangeDesignationTest, TitlesComeTwoARowWithUnownedOnesHiddenAndTheOddCellLeftOut) {
    Open();
    EXPECT_EQ(m_Popup->Scroller->cellSize.y, 60.0f);
    // Four entries fill two rows exactly: the "No title" entry with title 1, then titles 2 and 4,
    // both masked because they are not owned.
    EXPECT_EQ(Cells(), (std::vector<std::string>{"No title", "Rookie", "????", "????"}));
    const auto& row = *m_Popup->Scroller->visibleCells()[0].cell->getComponent<MultiDesignation>();
    ASSERT_EQ(row.DesignationObjs.size(), 2u);
    // The two offsets are not mirror images, -196 on the left and 198 on the right, so neither can
    // be derived from the other.
    EXPECT_EQ(row.DesignationObjs[0]->transform().localPosition(), (Engine::Vector3{-196.0f, 0.0f, 0.0f}));
    EXPECT_EQ(row.DesignationObjs[1]->transform().localPosition(), (Engine::Vector3{198.0f, 0.0f, 0.0f}));

    // The first press turns the owned-only filter on. Two entries remain, an even count, so both
    // cells of the single row are shown.
    m_Popup->ClickHaveBtn();
    EXPECT_EQ(Cells(), (std::vector<std::string>{"No title", "Rookie"}));
    // RECEIVE takes title 1 out of the owned ones. The open popup has to build its list again to
    // notice, hence the two presses: filter off, then on again.
    Record(1, Status::RECEIVE);
    m_Popup->ClickHaveBtn();
    m_Popup->ClickHaveBtn();
    EXPECT_EQ(Cells(), (std::vector<std::string>{"No title", "-"})) << "an odd count hides the right cell";
}

TEST_F(ChangeDesignationTest, AnUnownedTitleShowsItsDescriptionButCannotBeEquipped) {
    Open();
    m_Popup->ClickDesignationObj(CellOf(2));
    EXPECT_EQ(m_Popup->DesignationText->text(), "About2");
    EXPECT_FALSE(m_Popup->SetBnt->interactable());
    // Compares against white alone, so the exact shade of the disabled button may change without
    // breaking the test.
    EXPECT_NE(m_Popup->ButtonImage->color, Engine::Color::white());
    EXPECT_EQ(Framed(), (std::vector<uint32_t>{2}));

    // Selecting an owned title after an unowned one must undo both the disabled state and the
    // tint, and must move the frame from 2 to 1.
    m_Popup->ClickDesignationObj(CellOf(1));
    EXPECT_TRUE(m_Popup->SetBnt->interactable());
    EXPECT_EQ(m_Popup->ButtonImage->color, Engine::Color::white());
    EXPECT_EQ(Framed(), (std::vector<uint32_t>{1}));
    m_Popup->ClickHaveBtn();
    EXPECT_EQ(Framed(), (std::vector<uint32_t>{1})) << "the frame follows the selection through the filter";
}

TEST_F(ChangeDesignationTest, EquippingTheShownTitleClosesWithoutARequest) {
    // Covers both kinds of shown title: 0 for none, and 1 for an owned one. The first pass ends
    // with the popup closed, so the second opens a new one.
    for (uint32_t shown : {0u, 1u}) {
        Level(12, shown);
        Open();
        m_Popup->ClickButton();
        EXPECT_TRUE(m_Popup) << "nothing selected: nothing happens";
        m_Popup->ClickDesignationObj(CellOf(shown));
        m_Popup->ClickButton();
        // The closing shows after a frame has passed, so the reference is checked after this step.
        m_Clock.frames(1);
        EXPECT_FALSE(m_Popup) << "title " << shown;
        EXPECT_TRUE(Sent<C2M_ChangeDesignation>().empty());
    }
}

TEST_F(ChangeDesignationTest, ARefusedChangeShowsItsTextAndKeepsThePopupForAnotherTry) {
    Open();
    m_Popup->ClickDesignationObj(CellOf(1));
    m_Popup->ClickButton();
    // The first press is still waiting for its reply here, and that wait has to swallow this one.
    m_Popup->ClickButton();
    ASSERT_EQ(Sent<C2M_ChangeDesignation>().size(), 1u) << "a second press while waiting sends nothing";
    EXPECT_EQ(Sent<C2M_ChangeDesignation>()[0]->NewDesignationId, 1u);
    EXPECT_TRUE(MaskUp());

    auto reply = std::make_shared<M2C_ChangeDesignation>();
    // One reply object serves both refusals, since the popup must react the same way each time.
    reply->Result = M2C_ChangeDesignation::ResultType::NoTitle;
    Receive(reply);
    m_Clock.frames(20);
    // The test sets no text for id 2541, so the alert shows the id in its placeholder form.
    EXPECT_EQ(AlertBody(), "string#2541");
    ASSERT_TRUE(m_Popup);
    // The waiting state and the mask both have to be cleared by a refusal. If the first stayed
    // set, the next press would be swallowed like the second one above.
    EXPECT_FALSE(m_Popup->IsSendProtocol());
    EXPECT_FALSE(MaskUp());
    AlertWnd::Delete();
    m_Clock.frames(1);
    m_Popup->ClickButton();
    EXPECT_EQ(Sent<C2M_ChangeDesignation>().size(), 2u) << "a new press sends again";
    Receive(reply);
    m_Clock.frames(20);
    AlertWnd::Delete();
    m_Clock.frames(1);

    // The second refusal's alert has been deleted and a frame has passed, so the popup is the
    // window left for the back key.
    BackKey();
    m_Clock.frames(1);
    EXPECT_FALSE(m_Popup) << "the back key closes it";
}

// Opens the new-title popup with two callbacks that do nothing but count, so a test can tell a
// plain close from a press on the change button. The counters are not reset between openings in
// one test.
class GetDesignationWndTest : public AchievementFixture {
protected:
    ~GetDesignationWndTest() override {
        if (m_Wnd) Engine::destroy(&m_Wnd->sceneObject());
        m_Scene.step(0.0f);
    }
    void Open(const QuestSetting* row) {
        m_Wnd = GetDesignationWnd::Create(
            *GData::MainCanvas, row, [this] { ++m_Closed; }, [this] { ++m_Changed; });
        // Two frames create the window but do not finish its appearance. A test that needs working
        // buttons advances the clock by a second more.
        m_Clock.frames(2);
    }

    Engine::Ref<GetDesignationWnd> m_Wnd;
    int m_Closed = 0, m_Changed = 0;
};

TEST_F(GetDesignationWndTest, ThePopupSoundsAsItAppears) {
    SoundManager::Reset();
    SoundManager::Initialize();
    GData::Sound = &m_Scene.createObject("Sound").addComponent<SoundManager>();
    // The sound pointer is global while the component lives in this test's scene. A local's
    // destructor clears it before the fixture tears the scene down, even when an ASSERT leaves the
    // test early.
    struct Unset {
        ~Unset() {
            GData::Sound = nullptr;
            SoundManager::Reset();
        }
    } unset;
    auto& row = Quest(1, QuestType::PlayerLevel, 1);
    row.GetTitle = std::string("Rookie");
    Open(&row);
    ASSERT_TRUE(m_Wnd);
    std::vector<std::string> heard;
    for (const auto& player : SoundManager::SoundPlayers()) heard.push_back(player->ClipName());
    // Comparing the whole list also fails if a second sound plays along with the expected one.
    EXPECT_EQ(heard, std::vector<std::string>{"GetDesignation"});
}

TEST_F(GetDesignationWndTest, ItsButtonsAndTheBackKeyWorkOnlyOnceItHasAppeared) {
    Text(3527, "New title: {0}");
    auto& row = Quest(1, QuestType::PlayerLevel, 1);
    row.GetTitle = std::string("Rookie");
    Open(&row);
    ASSERT_TRUE(m_Wnd);
    EXPECT_EQ(LabelAt(*m_Wnd, "Panel/Info"), "New title: Rookie");
    // Both ways out are tried while the window is still appearing. Neither may close it or reach a
    // callback, so the sum of the counters stays 0.
    BackKey();
    m_Wnd->ChangeDesignation();
    EXPECT_TRUE(m_Wnd);
    EXPECT_EQ(m_Closed + m_Changed, 0);
    m_Clock.advance(1.0f);
    EXPECT_TRUE(m_Wnd->Started);
    BackKey();
    m_Clock.frames(1);
    EXPECT_FALSE(m_Wnd);
    EXPECT_EQ(m_Closed, 1);

    Open(&row);
    m_Clock.advance(1.0f);
    m_Wnd->ChangeDesignation();
    m_Clock.frames(1);
    EXPECT_FALSE(m_Wnd);
    EXPECT_EQ(m_Changed, 1);

    Open(nullptr);
    m_Clock.frames(2);
    EXPECT_FALSE(m_Wnd) << "without a row it closes itself";
    // The sum is 2 from the earlier steps, one close and one change. A window opened without a row
    // therefore goes away without calling either callback.
    EXPECT_EQ(m_Closed + m_Changed, 2);
}

}  // namespace
}  // namespace Velmo::Testing

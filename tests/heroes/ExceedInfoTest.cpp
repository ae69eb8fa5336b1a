// The exceed table: reached rows, the progress row and its layout, the pooled rows, and the
// back-key entry of the popup.
#include "heroes/ExceedInfo.h"

#include <gtest/gtest.h>

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "heroes/HeroManager.h"
#include "tests/heroes/ExceedRows.h"
#include "tests/ui/TestUIHost.h"

namespace Velmo::Testing {
namespace {

using GameCore::HeroSystem::Protocols::Structure::HeroData;

// Opens the exceed table popup from its prefab for heroes of a chosen level and points, and reads
// back the rows it shows. Hero makes a record for hero row 100, SetData fills the popup, and Shown
// gives the active rows in table order. The popup keeps its row objects between calls and holds an
// entry on the back-key stack while it is open, so the tests call SetData repeatedly on the same
// instance.
class ExceedInfoTest : public KitTest {
protected:
    ExceedInfoTest() {
        GData::Reset();
        Exceed::Rows();
        // The rows' number atlas answers the exceed table's levels.
        m_Host.TextTable = &GData::Settings();
        auto prefab = Engine::AssetCatalogue::instance().load<Engine::Prefab>(ExceedInfo::Path);
        EXPECT_TRUE(prefab);
        m_Info = m_Scene.instantiate(prefab->root(), nullptr).getComponent<ExceedInfo>();
    }
    ~ExceedInfoTest() override { GData::Reset(); }

    static std::shared_ptr<HeroData> Hero(int32_t exceed, int32_t points) {
        auto hero = std::make_shared<HeroData>(Guid::NewGuid(), Guid(), 100);
        hero->ExceedTimes = exceed;
        hero->ExceedAccumulationTimes = points;
        return hero;
    }
    std::vector<ExceedObj*> Shown() const {
        std::vector<ExceedObj*> out;
        // ExceedObjs also keeps rows left over from a longer group, so inactive ones have to be
        // filtered out.
        for (const auto& r : m_Info->ExceedObjs)
            if (r && r->sceneObject().activeSelf()) out.push_back(r.get());
        return out;
    }

    ExceedInfo* m_Info = nullptr;
};

TEST_F(ExceedInfoTest, ReachedRowsAreMarkedAndTheNextShowsItsProgress) {
    m_Info->SetData(Hero(2, 4), 2, {10.0f, -20.0f, 0.0f});
    m_Clock.frames(1);
    EXPECT_TRUE(m_Info->sceneObject().activeSelf());
    EXPECT_EQ(m_Info->transform().localScale(), Engine::Vector3::one());
    EXPECT_EQ(m_Info->ExceedObjParent->transform().localPosition(), (Engine::Vector3{10.0f, -20.0f, 0.0f}));
    auto rows = Shown();
    ASSERT_EQ(rows.size(), 3u);
    struct Expect {
        bool reached, next;
        float frameHeight, effectY;
    };
    // At level 2 the first two rows are reached and the third is next. The next row alone is
    // taller, 66 against 44, and its effect text moves down by 12 to go with the progress part.
    const Expect expected[] = {{true, false, 44.0f, 0.0f}, {true, false, 44.0f, 0.0f}, {false, true, 66.0f, -12.0f}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const ExceedObj& row = *rows[i];
        EXPECT_EQ(row.ExceedPic->activeSelf(), expected[i].reached);
        EXPECT_EQ(row.ExpPart->activeSelf(), expected[i].next);
        EXPECT_EQ(row.Frame->transform().size().y, expected[i].frameHeight);
        EXPECT_EQ(row.Effect->transform().localPosition().y, expected[i].effectY);
        // Levels count from 1 while the loop counts from 0.
        EXPECT_EQ(row.Number->spriteName(), std::to_string(i + 1));
        EXPECT_EQ(row.Number->color, expected[i].reached ? Engine::Color::black() : Engine::Color::white());
    }
    // The hero's 4 points count towards level 3, which needs 30.
    EXPECT_EQ(rows[2]->NextWord->text(), "string#5376 4,30");
    EXPECT_FLOAT_EQ(rows[2]->ExceedExp->fillAmount(), 4.0f / 30.0f);
    EXPECT_EQ(rows[2]->MainPart->transform().size(), (Engine::Vector2{495.0f, 66.0f}));
    EXPECT_EQ(rows[2]->ExceedBg->transform().localPosition(), (Engine::Vector3{-268.0f, 17.0f, 0.0f}));
    EXPECT_EQ(Stack().ActionStack.size(), 1u);

    // At the highest level every row is reached and none shows progress; the rows are reused.
    m_Info->SetData(Hero(3, 0), 3, {});
    rows = Shown();
    ASSERT_EQ(rows.size(), 3u);
    // Still three objects, so the second SetData refilled the old rows and created none.
    EXPECT_EQ(m_Info->ExceedObjs.size(), 3u);
    for (auto* row : rows) {
        EXPECT_TRUE(row->ExceedPic->activeSelf());
        EXPECT_FALSE(row->ExpPart->activeSelf());
    }
    // Filling a popup that is already open must not push a second entry, or one press of the back
    // key would not clear the stack.
    EXPECT_EQ(Stack().ActionStack.size(), 1u);
}

TEST_F(ExceedInfoTest, ShorterGroupsHideLeftoverRowsAndTheBackKeyHidesThePopup) {
    m_Info->SetData(Hero(0, 0), 0, {});
    // Group 8 has a single step, so two of the three rows made by the first call are left over and
    // must be hidden.
    Exceed::SetGroup(GData::Settings().Exceed, {Exceed::Step(8, 1, 50)});
    Exceed::HeroRow(200, 20, 8);
    auto other = std::make_shared<HeroData>(Guid::NewGuid(), Guid(), 200);
    m_Info->SetData(other, 0, {});
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(Shown()[0]->ExpPart->activeSelf());

    BackKey();
    EXPECT_FALSE(m_Info->sceneObject().activeSelf());
    // Hiding and popping go together: an entry left behind would swallow the next press of the
    // back key.
    EXPECT_TRUE(Stack().ActionStack.empty());

    // No hero row: the popup stays hidden and pushes nothing.
    m_Info->SetData(std::make_shared<HeroData>(Guid::NewGuid(), Guid(), 999), 0, {});
    // Hero id 999 has no row in the tables.
    EXPECT_FALSE(m_Info->sceneObject().activeSelf());
    EXPECT_TRUE(Stack().ActionStack.empty());
}

}  // namespace
}  // namespace Velmo::Testing

// The support carousel: its geometry, how candidates are dealt round the ring, the clamp of a
// drag, the snap after a drag or a tap, and the flip that an element change waits for.
#include "team/SupportList.h"
#include "team/SupportSelect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Rendering/Renderer.h"
#include "engine/UI/Pointer.h"
#include "tests/team/SallyFixture.h"

namespace Velmo::Testing {
namespace {

// m_List points into the instantiated page, which the scene owns. Every callback of
// SelectSupportAction lands in m_Selected as a name, or as "-" when the list reports no candidate.
class SupportListTest : public SallyFixture {
protected:
    SupportListTest() {
        // The carousel of the registered support page, the page shown.
        auto prefab = Engine::AssetCatalogue::instance().load<Engine::Prefab>(SupportSelect::Path);
        EXPECT_TRUE(prefab);
        Engine::SceneObject& page = m_Scene.instantiate(prefab->root(), GData::MainCanvas.get());
        page.setActive(true);
        m_List = page.getComponent<SupportSelect>()->SupportListObj.get();
        m_List->SelectSupportAction = [this](const SupportInfoPtr& info) {
            m_Selected.push_back(info ? info->Name : "-");
        };
    }
    std::vector<SupportInfoPtr> Candidates(int n) {
        std::vector<SupportInfoPtr> infos;
        for (int i = 0; i < n; ++i)
            infos.push_back(std::make_shared<SupportInfo>(Lender("P" + std::to_string(i), "inv" + std::to_string(i))));
        return infos;
    }
    // The card at offset steps × XSpace from the centre.
    SupportHeroUnit* CardAt(float x) const {
        // Cards move as floats, so a card within half a unit counts as standing at x. Null means
        // that no card is there, and callers assert on it before use.
        for (const auto& unit : m_List->Units)
            if (unit && std::fabs(unit->PositionX() - x) < 0.5f) return unit.get();
        return nullptr;
    }
    // Reads the row from the centre outwards, six entries with the centre first. The value -99
    // marks a place without a card and differs from -1, the index of a card that has no candidate.
    std::vector<int32_t> Indexes(int direction) const {
        std::vector<int32_t> indexes;
        for (int step = 0; step <= m_List->Unit_Half_Amount; ++step) {
            const SupportHeroUnit* card = CardAt(static_cast<float>(direction * step) * m_List->XSpace);
            indexes.push_back(card ? card->Index : -99);
        }
        return indexes;
    }
    // Moving is set during the opening flip as well as during a snap, so this one wait serves
    // after Open, a drag release and a tap.
    void Settle() {
        m_Clock.runUntil([this] { return !m_List->Moving; });
    }
    static Engine::PointerEventData Moved(float dx) {
        Engine::PointerEventData e;
        e.delta = {dx, 0};
        return e;
    }

    SupportList* m_List = nullptr;
    std::vector<std::string> m_Selected;
};

// With cards 250 apart, half a step is 125 and five steps are 1250. One and two steps more give
// 1500 and 1750, and the ring of 2 × 5 + 1 = 11 cards is 11 × 250 = 2750 long.
TEST_F(SupportListTest, DefaultGeometry) {
    m_List->ComputeGeometry();
    EXPECT_FLOAT_EQ(m_List->Half_X, 125.0f);
    EXPECT_EQ(m_List->Unit_Half_Amount, 5);
    EXPECT_FLOAT_EQ(m_List->Unit_Half_Amount_X, 1250.0f);
    EXPECT_FLOAT_EQ(m_List->Unit_Half_Amount_Add_One_X, 1500.0f);
    EXPECT_FLOAT_EQ(m_List->Unit_Half_Amount_Add_Two_X, 1750.0f);
    EXPECT_FLOAT_EQ(m_List->RingLength(), 2750.0f);
}

TEST_F(SupportListTest, ANarrowScreenWidensTheCameraOnce) {
    struct Case {
        float aspect, fieldOfView;
    };
    for (const Case c : {Case{4.0f / 3.0f, 80.0f}, Case{2.0f, 60.0f}}) {
        SCOPED_TRACE(c.aspect);
        // Each case takes a new page, because a list that has been opened has already had its
        // camera adjusted.
        auto prefab = Engine::AssetCatalogue::instance().load<Engine::Prefab>(SupportSelect::Path);
        ASSERT_TRUE(prefab);
        Engine::SceneObject& page = m_Scene.instantiate(prefab->root(), GData::MainCanvas.get());
        page.setActive(true);
        SupportList& list = *page.getComponent<SupportSelect>()->SupportListObj;
        list.MainCamera->aspect = c.aspect;
        list.Open(Candidates(1));
        // The second Open must leave the field of view alone. If the widening were applied again,
        // the 4:3 case would end above 80.
        list.Open(Candidates(2));
        EXPECT_NEAR(list.MainCamera->fieldOfView, c.fieldOfView, 0.01f);
    }
}

TEST_F(SupportListTest, ACardShowsItsHerosPicturesAndItsOwnersRelation) {
    m_List->Open({std::make_shared<SupportInfo>(GameCore::StageSystem::SupportNPC{HeroRow, 10, 1, 1}),
                  std::make_shared<SupportInfo>(Lender("Ann", "inv-ann"))});
    // The face is hidden until the opening flip ends, so the active flags below can only be read
    // once the row has settled.
    Settle();
    auto spriteName = [](const Engine::Ref<Engine::Image>& image) {
        return image && image->sprite ? std::string(image->sprite->name()) : std::string("-");
    };
    const SupportHeroUnit* npc = CardAt(0);
    const SupportHeroUnit* lender = CardAt(250);
    ASSERT_TRUE(npc && lender);
    EXPECT_EQ(spriteName(npc->Relation), "Relation_System");
    EXPECT_EQ(spriteName(lender->Relation), "Relation_Stranger");
    EXPECT_EQ(spriteName(npc->HeroElement), "Fire");
    EXPECT_EQ(spriteName(npc->HeroRank), "N");
    EXPECT_EQ(spriteName(npc->RankBackground), "N");
    EXPECT_TRUE(npc->RankBackground->sceneObject().activeSelf());
    EXPECT_FALSE(npc->NoneBakground->activeSelf());
    EXPECT_TRUE(npc->HeroPic->sceneObject().activeSelf());
    EXPECT_EQ(spriteName(npc->HeroPic), "70") << "by the hero's base group";
    EXPECT_EQ(npc->HeroLevel->text(), "Lv10");

    // The cards are reused when the candidates change, so npc still points at the centre card. It
    // now shows its blank background in place of the rank background.
    m_List->RefreshSupport({});
    Settle();
    EXPECT_FALSE(npc->RankBackground->sceneObject().activeSelf());
    EXPECT_TRUE(npc->NoneBakground->activeSelf()) << "a blank face without candidates";
}

TEST_F(SupportListTest, ACardTurnedToItsBackHidesItsWholeFace) {
    m_List->Open(Candidates(1));
    SupportHeroUnit* card = CardAt(0);
    ASSERT_TRUE(card && card->Info);
    // The checks use activeInHierarchy because a part can keep its own active flag while a parent
    // that is switched off hides it.
    auto face = [card] {
        std::vector<Engine::SceneObject*> parts{card->NoneBakground.get(),         &card->RankBackground->sceneObject(),
                                                &card->HeroPic->sceneObject(),     &card->HeroElement->sceneObject(),
                                                &card->HeroRank->sceneObject(),    &card->Relation->sceneObject(),
                                                &card->HeroName->sceneObject(),    &card->HeroLevel->sceneObject(),
                                                &card->RelationWord->sceneObject()};
        return parts;
    };
    // The opening flip starts with every card on its back.
    EXPECT_TRUE(card->CoverBackground->activeInHierarchy());
    for (Engine::SceneObject* part : face()) EXPECT_FALSE(part->activeInHierarchy()) << part->name();
    Settle();
    EXPECT_FALSE(card->CoverBackground->activeInHierarchy());
    EXPECT_TRUE(card->HeroPic->sceneObject().activeInHierarchy());
    EXPECT_TRUE(card->HeroName->sceneObject().activeInHierarchy());
    // The clock does not run between this call and the checks, so CoverUnit has to hide the face
    // at once.
    card->CoverUnit();
    for (Engine::SceneObject* part : face()) EXPECT_FALSE(part->activeInHierarchy()) << part->name();
}

TEST_F(SupportListTest, ARowHiddenMidFlipStillTakesTapsWhenShownAgain) {
    m_List->Open(Candidates(3));
    m_Clock.frames(1);
    // Without a running flip, hiding the row would interrupt nothing and the test would prove
    // nothing.
    ASSERT_TRUE(m_List->Moving);
    m_List->sceneObject().setActive(false);
    m_List->sceneObject().setActive(true);
    Settle();
    // The interrupted flip must still finish for each card. One left on its back, or a Moving flag
    // that never clears, would spoil the tap that follows.
    for (const auto& unit : m_List->Units) EXPECT_TRUE(unit->HidePart->activeSelf()) << "face up";
    SupportHeroUnit* tapped = CardAt(250);
    ASSERT_TRUE(tapped);
    m_List->ClickUnit(*tapped);
    Settle();
    EXPECT_FLOAT_EQ(tapped->PositionX(), 0.0f);
}

// With n candidates, the card k steps right gets k mod n, and the card k steps left counts down
// from n. For three candidates, two steps left is 3 - 2 = 1. Eleven cards are no multiple of
// three, so the order breaks where the ring closes, far from the centre.
TEST_F(SupportListTest, CandidatesAreDealtRoundTheRing) {
    struct Case {
        int candidates;
        std::vector<int32_t> right, left;
    };
    const Case cases[] = {
        {3, {0, 1, 2, 0, 1, 2}, {0, 2, 1, 0, 2, 1}},
        {1, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
        {0, {-1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.candidates);
        // The same list is opened for each case, so selections of the previous case must go first.
        // Opening then reports the centre candidate exactly once, or nothing when there are no
        // candidates.
        m_Selected.clear();
        m_List->Open(Candidates(c.candidates));
        Settle();
        EXPECT_EQ(Indexes(+1), c.right);
        EXPECT_EQ(Indexes(-1), c.left);
        ASSERT_EQ(m_List->Units.size(), 11u);
        const SupportHeroUnit* centre = CardAt(0);
        ASSERT_TRUE(centre);
        EXPECT_EQ(centre->IsSelect(), c.candidates > 0);
        EXPECT_EQ(m_Selected, c.candidates > 0 ? std::vector<std::string>{"P0"} : std::vector<std::string>{});
    }
}

TEST_F(SupportListTest, ADragIsClampedAndTheRowSnapsToTheNearestCard) {
    m_List->Open(Candidates(3));
    Settle();
    SupportHeroUnit* first = CardAt(0);
    m_List->BeginDrag({});
    // The finger asks for 4000, but one drag step may move the row by at most 1500, one place
    // beyond the outermost card.
    m_List->OnDrag(Moved(4000));
    EXPECT_FLOAT_EQ(first->PositionX(), 1500.0f) << "the row moved by 1500 only";
    // From 1500 this takes the first card back to 100. That is less than half a step of 125, so it
    // is still the nearest card and the snap returns it to the centre.
    m_List->OnDrag(Moved(-1500 + 100));
    m_List->EndDrag({});
    EXPECT_TRUE(m_List->Moving);
    const float start = static_cast<float>(m_Scene.time().time);
    Settle();
    // The wide tolerance allows for the clock moving in whole frames, so the snap may be seen to
    // end a frame late.
    EXPECT_NEAR(static_cast<float>(m_Scene.time().time) - start, 0.1f, 0.11f) << "the snap takes 0.1 seconds";
    const SupportHeroUnit* centre = CardAt(0);
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre->Index, 0) << "the card 100 right of the centre went back 100";
    EXPECT_TRUE(centre->IsSelect());
    for (const auto& unit : m_List->Units) EXPECT_NEAR(std::fmod(std::fabs(unit->PositionX()), 250.0f), 0.0f, 0.01f);

    // Nothing moved between press and release, so Moving has to be false straight away, without a
    // frame to clear it.
    m_List->BeginDrag({});
    m_List->EndDrag({});
    EXPECT_FALSE(m_List->Moving) << "a card already in the centre needs no snap";
}

TEST_F(SupportListTest, TappingACardTwoPlacesRightTurnsTheRowIntoIt) {
    m_List->Open(Candidates(3));
    Settle();
    m_Selected.clear();
    SupportHeroUnit* tapped = CardAt(500);
    ASSERT_TRUE(tapped);
    // The tap goes through the pointer system and not through ClickUnit, so it also proves that
    // the card can be hit.
    ASSERT_TRUE(Engine::Pointer::click(tapped->sceneObject())) << "the card takes the finger";
    Settle();
    EXPECT_FLOAT_EQ(tapped->PositionX(), 0.0f);
    EXPECT_TRUE(tapped->IsSelect());
    EXPECT_EQ(tapped->Index, 2);
    ASSERT_FALSE(m_Selected.empty());
    EXPECT_EQ(m_Selected.back(), "P2");
    // The row moves 500 to the left, so the two leftmost cards leave that side and return at 1000
    // and 1250. They held indexes 1 and 2 and must now be dealt 0 and 1, to continue the count
    // from the new centre.
    EXPECT_EQ(Indexes(+1), (std::vector<int32_t>{2, 0, 1, 2, 0, 1}));
    EXPECT_EQ(Indexes(-1), (std::vector<int32_t>{2, 1, 0, 2, 1, 0}));
}

TEST_F(SupportListTest, CardsFlipOverHalfASecondAndAnElementChangeWaitsForASnap) {
    // The angle falls from 180, the back, to 0, the face, and the card stands edge-on at 90
    // halfway through, at 0.15.
    EXPECT_FLOAT_EQ(SupportHeroUnit::FlipAngle(0.0f), 180.0f);
    EXPECT_FLOAT_EQ(SupportHeroUnit::FlipAngle(0.15f), 90.0f);
    EXPECT_FLOAT_EQ(SupportHeroUnit::FlipAngle(0.3f), 0.0f);

    auto infos = Candidates(2);
    infos.push_back(std::make_shared<SupportInfo>(Lender("Fire", "inv-fire", /*fire=*/true)));
    m_List->Open(infos);
    Settle();
    SupportHeroUnit* tapped = CardAt(250);
    ASSERT_TRUE(tapped);
    m_List->ClickUnit(*tapped);
    // The snap started by the tap is still running here. The new element must neither filter the
    // candidates nor turn a card over yet, so all three stay and no cover shows.
    m_List->SelectSupportElement(3);
    EXPECT_EQ(m_List->SupportInfos.size(), 3u) << "the change waits for the snap";
    for (const auto& unit : m_List->Units) EXPECT_FALSE(unit->CoverBackground->activeSelf());
    // One wait covers the snap, the filtering and the flip that follows, since the row is checked
    // face up afterwards. Moving must therefore not be seen false between snap and flip.
    Settle();
    EXPECT_EQ(m_List->SupportInfos.size(), 1u) << "only the fire lender lends in the fire slot";
    const SupportHeroUnit* centre = CardAt(0);
    ASSERT_TRUE(centre && centre->Info);
    EXPECT_EQ(centre->Info->Name, "Fire");
    EXPECT_FALSE(centre->CoverBackground->activeSelf());
    EXPECT_TRUE(centre->HidePart->activeSelf());
}

}  // namespace
}  // namespace Velmo::Testing

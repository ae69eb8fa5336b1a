// The team pager and its pages: where pages and slots stand, which teams the three pages show with
// wrap-around, the swipe distances that turn and those that only glide back, the glide itself,
// and the entries a pick or a drop sends, within the team's cost limit.
#include "team/TeamDrag.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "engine/UI/Pointer.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "tests/app/GameDataRows.h"
#include "tests/team/TeamFixture.h"

namespace Velmo::Testing {
namespace {

using Engine::Pointer::Kind;
using GameCore::EditTeamSystem::Protocols::C2M_UpdateTeamHero;

// The tests see the pager from two sides: Shown and PageX read the three pages from left to right,
// and m_Centres records the team number of every UpdateAction call. The eight teams are loaded
// before the pager exists.
class TeamDragTest : public TeamFixture {
protected:
    TeamDragTest() {
        EightTeams();
        Engine::SceneObject& object = m_Scene.createObject("TeamDrag", GData::MainCanvas.get());
        m_Pager = &object.addComponent<TeamDrag>();
        m_Pager->UpdateAction = [this](const TeamDrag::EditTeamPtr& team) { m_Centres.push_back(team->Team); };
        m_Clock.frames(1);
    }
    std::vector<int32_t> Shown() const {
        std::vector<int32_t> shown;
        // A page that has not been filled has no Data and reads as -1, which no team uses as its
        // number.
        for (const auto& page : m_Pager->Teams) shown.push_back(page->Data ? page->Data->Team : -1);
        return shown;
    }
    // Sends a whole gesture whose two moves add up to dx, so the pager must sum the deltas.
    // Neither half of a 220 swipe would reach the turn distance by itself.
    void Swipe(float dx) {
        Engine::SceneObject& o = m_Pager->sceneObject();
        Engine::Pointer::send(o, Kind::BeginDrag);
        // Two moves, as a finger sends them.
        Engine::Pointer::send(o, Kind::Drag, {{}, {dx / 2, 0.0f}, 0});
        Engine::Pointer::send(o, Kind::Drag, {{}, {dx / 2, 0.0f}, 0});
        Engine::Pointer::send(o, Kind::EndDrag);
    }
    std::vector<float> PageX() const {
        std::vector<float> xs;
        for (const auto& page : m_Pager->Teams) xs.push_back(page->transform().localPosition().x);
        return xs;
    }

    // Team 0 holds A (cost 5) in slot 1, the support marker in slot 2 and B (cost 6) in slot 4, under
    // a limit of 15; C (cost 4) and D (cost 10) are free, E has no table row.
    static std::map<char, Guid> FillTeamZero() {
        using HeroData = GameCore::HeroSystem::Protocols::Structure::HeroData;
        using GameCore::EditTeamSystem::Protocols::Structure::EditData;
        auto level = std::make_shared<GameCore::ExpSetting>();
        level->Level = 1;
        level->PartyCostLimit = 15;
        AddRow(GData::Settings().Exp, level);
        std::map<char, Guid> ids;
        std::vector<std::shared_ptr<HeroData>> heroes;
        for (auto [name, cost] : {std::pair{'A', 5}, std::pair{'B', 6}, std::pair{'C', 4}, std::pair{'D', 10}}) {
            auto row = std::make_shared<GameCore::HeroSystem::HeroSetting>();
            // The row id is 3000 plus the character code, so 'A' gets 3065 and 'D' 3068. None of
            // them meets 9999, which E uses as an id without a row.
            row->Id = 3000u + static_cast<uint32_t>(name);
            row->Cost = cost;
            AddRow(GData::Settings().Hero, row);
            ids[name] = Guid::NewGuid();
            heroes.push_back(std::make_shared<HeroData>(ids[name], Guid(), row->Id));
        }
        ids['E'] = Guid::NewGuid();
        heroes.push_back(std::make_shared<HeroData>(ids['E'], Guid(), 9999u));
        GData::Get<HeroManager>().LoadHero(heroes);
        // This replaces the single marker entry from EightTeams. An empty id marks the support,
        // while slots 0, 3 and 5 have no entry and are empty. A and B together cost 11, which
        // leaves 4 under the limit.
        GData::Get<EditTeamManager>().GetEditTeam(0)->EditDatas = {std::make_shared<EditData>(1, ids['A']),
                                                                   std::make_shared<EditData>(2, Guid()),
                                                                   std::make_shared<EditData>(4, ids['B'])};
        return ids;
    }

    TeamDrag* m_Pager = nullptr;
    std::vector<int32_t> m_Centres;
};

TEST_F(TeamDragTest, PagesAndSlotsStandAtTheirPlaces) {
    EXPECT_EQ(TeamDrag::TITLE_INTEVAL, 1280.0f);
    // This is 1280 + 1280/6, where the right page stands once the row has been dragged by a sixth
    // of a page, the distance that turns.
    EXPECT_EQ(TeamDrag::TEAM_MAX_RIGHT_POS_X, 1493.3334f);
    EXPECT_EQ(TeamDrag::TurnCheckDistance, 75.0f);
    m_Pager->SetData(nullptr, 0);
    m_Clock.frames(1);
    EXPECT_EQ(PageX(), (std::vector<float>{-1280.0f, 0.0f, 1280.0f}));
    const Team& centre = *m_Pager->Teams[1];
    ASSERT_EQ(centre.TeamHeros.size(), 6u);
    // The gaps between slots vary from 206 to 209, so the places are listed and cannot be computed
    // from one step.
    const float xs[] = {-517, -310, -104, 105, 311, 517};
    for (size_t i = 0; i < 6; ++i) {
        const auto at = centre.TeamHeros[i]->transform().localPosition();
        EXPECT_EQ(at.x, xs[i]) << i;
        EXPECT_EQ(at.y, 3.0f) << i;
        EXPECT_EQ(centre.TeamHeros[i]->Target, static_cast<int32_t>(i));
        EXPECT_EQ(centre.TeamHeros[i]->sceneObject().name(), "TeamHero" + std::to_string(i));
    }
}

TEST_F(TeamDragTest, TheOuterPagesWrapAroundTheCentreTeam) {
    m_Pager->SetData(nullptr, 0);
    m_Clock.frames(1);
    EXPECT_EQ(Shown(), (std::vector<int32_t>{7, 0, 1}));
    EXPECT_EQ(m_Centres, std::vector<int32_t>{0});
    // ResetData fills the pages at once, so no frame is needed. To the right of team 7, the last
    // one, comes team 0 again.
    m_Pager->ResetData(7);
    EXPECT_EQ(Shown(), (std::vector<int32_t>{6, 7, 0}));
}

// The cases run on one pager and build on each other: each starts from the centre team the
// previous one left, going 0, 7, 0, 1, 2. Changing their order changes the expected teams.
TEST_F(TeamDragTest, OnlyASwipePastTheTurnDistanceTurnsOneTeamAndThePagesGlideBack) {
    m_Pager->SetData(nullptr, 0);
    m_Clock.frames(1);
    m_Centres.clear();
    struct Case {
        float dx;
        std::vector<int32_t> shown;  // after the release
        std::vector<int32_t> centres;
    };
    const Case cases[] = {
        {100.0f, {7, 0, 1}, {}},  // past 75 but not 1280/6: checks, does not turn
        {-100.0f, {7, 0, 1}, {}},  {50.0f, {7, 0, 1}, {}},     {220.0f, {6, 7, 0}, {7}},  // to the previous team
        {-220.0f, {7, 0, 1}, {0}},                                                        // and back to the next
        {-220.0f, {0, 1, 2}, {1}}, {-3000.0f, {1, 2, 3}, {2}},  // however far, one team per release
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        m_Centres.clear();
        Swipe(c.dx);
        // The teams change at the release and not at the end of the glide, so they are read before
        // any frame runs.
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(m_Centres, c.centres);
        // A glide starts after every release, also when no team was turned, because the drag has
        // moved the pages off their places.
        EXPECT_TRUE(m_Pager->IsGliding());
        m_Clock.frames(5);
        EXPECT_FALSE(m_Pager->IsGliding());
        EXPECT_EQ(PageX(), (std::vector<float>{-1280.0f, 0.0f, 1280.0f}));
    }
}

TEST_F(TeamDragTest, ThePagesGlideBackAndANewSwipeHoldsThemWhereTheyAre) {
    // The longer glide spreads over several frames of 0.1 seconds, so one frame after the release
    // the pages are still between the two ends.
    m_Pager->GlideSeconds = 0.6f;  // as the asset sets it
    m_Pager->SetData(nullptr, 0);
    m_Clock.frames(1);
    Swipe(100.0f);
    m_Clock.frames(1);
    const std::vector<float> midway = PageX();
    EXPECT_GT(midway[1], 0.0f);
    EXPECT_LT(midway[1], 100.0f);
    // The three pages move as one row and keep a page width of 1280 between them at every moment
    // of the glide.
    EXPECT_FLOAT_EQ(midway[0], midway[1] - 1280.0f);
    EXPECT_FLOAT_EQ(midway[2], midway[1] + 1280.0f);

    // Taking hold again must stop the glide. Five frames later the pages still stand exactly where
    // the finger caught them.
    Engine::Pointer::send(m_Pager->sceneObject(), Kind::BeginDrag);
    m_Clock.frames(5);
    EXPECT_FALSE(m_Pager->IsGliding());
    EXPECT_EQ(PageX(), midway);
    // A release without any move still starts a glide, as the pages were caught off their places.
    // It is running after three frames and over after nine, which is more than the 0.6 seconds it
    // needs.
    Engine::Pointer::send(m_Pager->sceneObject(), Kind::EndDrag);
    m_Clock.frames(3);
    EXPECT_TRUE(m_Pager->IsGliding());
    m_Clock.frames(6);
    EXPECT_FALSE(m_Pager->IsGliding());
    EXPECT_EQ(PageX(), (std::vector<float>{-1280.0f, 0.0f, 1280.0f}));
}

TEST_F(TeamDragTest, WithFewerThanEightTeamsThePagesAreNotFilled) {
    GData::Reset();
    // The list holds one entry, so there are not enough teams for the wrap-around. The pages stay
    // without data and UpdateAction is not called.
    GData::Get<EditTeamManager>().LoadEditTeam(std::vector{GData::Get<EditTeamManager>().GetEditTeam(0)});
    m_Pager->SetData(nullptr, 0);
    m_Clock.frames(1);
    EXPECT_EQ(Shown(), (std::vector<int32_t>{-1, -1, -1}));
    EXPECT_TRUE(m_Centres.empty());
}

// The team costs 11 at the start of every case, as no reply ever applies a change. C joins at 11 +
// 4 = 15, which the limit still allows. D for B gives 11 - 6 + 10 = 15 and passes, D for A gives
// 11 - 5 + 10 = 16 and is refused, and D joining would make 21.
TEST_F(TeamDragTest, APickSwapsMovesJoinsOrReplacesAndOneOverTheCostLimitAlerts3160) {
    std::map<char, Guid> ids = FillTeamZero();
    int picked = 0;
    m_Pager->SelectHeroAction = [&](TeamHeroes::HeroPtr) { ++picked; };
    m_Pager->SetData(nullptr, 0);
    m_Clock.frames(1);
    Team& page = *m_Pager->Teams[1];

    struct Case {
        const char* name;
        int32_t slot;
        char hero;
        std::vector<std::pair<int32_t, char>> sent;  // none: nothing goes out
        const char* alert;
    };
    const Case cases[] = {
        {"swap with slot 4", 1, 'B', {{1, 'B'}, {4, 'A'}}, ""},
        {"move to an empty slot", 0, 'B', {{0, 'B'}}, ""},
        {"join up to the limit", 0, 'C', {{0, 'C'}}, ""},
        {"replace up to the limit", 4, 'D', {{4, 'D'}}, ""},
        {"replace over the limit", 1, 'D', {}, "string#3160"},
        {"join over the limit", 0, 'D', {}, "string#3160"},
        {"the hero already there", 1, 'A', {}, ""},
        {"a hero without a table row", 0, 'E', {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The client keeps all messages of the test, so each case compares with the count before
        // its pick.
        const size_t before = Sent<C2M_UpdateTeamHero>().size();
        const int pickedBefore = picked;
        // SelectHero puts the hero into the slot that TargetHero names, so it has to be set before
        // each pick.
        page.TargetHero = page.TeamHeros[static_cast<size_t>(c.slot)];
        page.SelectHero(GData::Get<HeroManager>().GetHero(ids[c.hero]));
        m_Clock.frames(5);
        EXPECT_EQ(AlertBody(), c.alert);
        const auto sent = Sent<C2M_UpdateTeamHero>();
        ASSERT_EQ(sent.size(), before + (c.sent.empty() ? 0 : 1));
        // SelectHeroAction goes together with a sent request: a refused or pointless pick must not
        // call it.
        EXPECT_EQ(picked, pickedBefore + (c.sent.empty() ? 0 : 1));
        if (!c.sent.empty()) {
            std::vector<std::pair<int32_t, Guid>> entries, expected;
            // The comparison includes the order. The picked hero's new slot comes first, then the
            // slot that takes the displaced hero.
            for (const auto& e : sent.back()->EditDatas) entries.emplace_back(e->Pos, e->HeroUid);
            for (auto [pos, hero] : c.sent) expected.emplace_back(pos, ids[hero]);
            EXPECT_EQ(entries, expected);
            EXPECT_EQ(sent.back()->Team, 0);
            m_Clock.advance(10.5f);  // no reply: the next pick may go out
        }
        // An alert left open would still supply its text to AlertBody in the next case.
        CloseAlert();
    }
}

// The entry for the slot dropped on comes first, then the one for the slot the drag began in. A
// slot that ends up empty gets no entry, so dragging empty slot 0 onto B in slot 4 sends only B
// for slot 0.
TEST_F(TeamDragTest, ADropNamesTheNewOccupantOfEachSlotAndSwapsTheSupportMarker) {
    std::map<char, Guid> ids = FillTeamZero();
    m_Pager->SetData(nullptr, 0);
    m_Pager->UpdateCanDrag(true);
    m_Clock.frames(1);
    Team& page = *m_Pager->Teams[1];
    struct Case {
        const char* name;
        int32_t from, onto;
        std::vector<std::pair<int32_t, char>> sent;  // '-' the support marker
    };
    const Case cases[] = {
        {"two heroes swap", 1, 4, {{4, 'A'}, {1, 'B'}}},
        {"a hero onto an empty slot", 1, 5, {{5, 'A'}}},
        {"the support onto a hero", 2, 4, {{4, '-'}, {2, 'B'}}},
        {"an empty slot onto a hero", 0, 4, {{0, 'B'}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous drop swapped the support flags on the slots, but no reply changed the team.
        // Filling the pages again puts the slots back to the team's data.
        m_Pager->ResetData();
        m_Clock.frames(1);
        TeamHero& dragged = *page.TeamHeros[static_cast<size_t>(c.from)];
        TeamHero& target = *page.TeamHeros[static_cast<size_t>(c.onto)];
        // The flags are copied before the drop, because the drop exchanges them and the checks
        // need the old values.
        const bool draggedSupport = dragged.IsSupport, targetSupport = target.IsSupport;
        Engine::Pointer::send(dragged.sceneObject(), Kind::Down);
        Engine::Pointer::send(dragged.sceneObject(), Kind::BeginDrag);
        // The finger is lifted before the target hears of the drop, so the page must still know
        // the dragged slot at that point. Only after the drop is DragHero expected to be null.
        Engine::Pointer::send(dragged.sceneObject(), Kind::Up);
        target.OnDrop();
        m_Clock.frames(20);
        const auto sent = Sent<C2M_UpdateTeamHero>();
        ASSERT_FALSE(sent.empty());
        std::vector<std::pair<int32_t, Guid>> entries, expected;
        for (const auto& e : sent.back()->EditDatas) entries.emplace_back(e->Pos, e->HeroUid);
        for (auto [pos, hero] : c.sent) expected.emplace_back(pos, hero == '-' ? Guid() : ids[hero]);
        EXPECT_EQ(entries, expected);
        EXPECT_EQ(dragged.IsSupport, targetSupport);
        EXPECT_EQ(target.IsSupport, draggedSupport);
        EXPECT_EQ(page.DragHero, nullptr);
        // No reply comes, so the clock is run on until the next drop may send its request, as in
        // the pick test.
        m_Clock.advance(10.5f);
    }
}

// The team holds nothing but the support marker here. Slot 5 therefore gets an entry with an empty
// id, and slot 2, with nobody to take it, is not mentioned.
TEST_F(TeamDragTest, DroppingTheSupportSlotOnAnEmptySlotSendsOneEntry) {
    m_Pager->SetData(nullptr, 0);
    m_Pager->UpdateCanDrag(true);
    m_Clock.frames(1);
    Team& centre = *m_Pager->Teams[1];
    TeamHero& support = *centre.TeamHeros[2];
    TeamHero& empty = *centre.TeamHeros[5];
    ASSERT_TRUE(support.IsSupport);
    Engine::Pointer::send(support.sceneObject(), Kind::Down);
    Engine::Pointer::send(support.sceneObject(), Kind::BeginDrag);
    Engine::Pointer::send(support.sceneObject(), Kind::Up);
    empty.OnDrop();
    m_Clock.frames(20);
    const auto sent = Sent<C2M_UpdateTeamHero>();
    // The whole drop must go out as one message, so the exact count is checked and not just the
    // last message.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Team, 0);
    ASSERT_EQ(sent[0]->EditDatas.size(), 1u);
    EXPECT_EQ(sent[0]->EditDatas[0]->Pos, 5);
    EXPECT_TRUE(sent[0]->EditDatas[0]->HeroUid.IsEmpty());
    EXPECT_TRUE(empty.IsSupport);
    EXPECT_FALSE(support.IsSupport);
}

}  // namespace
}  // namespace Velmo::Testing

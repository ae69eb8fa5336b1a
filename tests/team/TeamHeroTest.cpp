// The team slot: what an empty, support or filled slot shows, taps against long presses, the end
// of a style request's wait on any reply, the style taps that ask nothing, the sign-and-percent texts of a style's values, the
// portrait loaded once per picture row, and the switch between the compact and the detail block.
#include "team/TeamHero.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/Managers/Character.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/UI/Canvas.h"
#include "gamecore/BattleSystem/BattleStyleSetting.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "heroes/HeroProtocolHandle.h"
#include "tests/app/GameDataRows.h"
#include "tests/team/TeamFixture.h"

namespace Velmo::Testing {
namespace {

using Engine::Pointer::Kind;
using GameCore::HeroSystem::Protocols::M2C_HeroChangeNowStyle;

// Drives a slot made from the real prefab with pointer events, stepped time and server replies,
// then reads back its parts, its callback counts and the requests sent. The base fixture builds
// the slot under the main canvas; the derived ones add the table rows a hero is looked up in
// before SetData runs. One of them also swaps the global picture loader, which has to be put back
// when the test ends. The two counters belong to the fixture, so they add up over a whole test and
// over its slots. Many checks step m_Clock first, because the slot does part of its work over
// later frames.
class TeamHeroTest : public TeamFixture {
protected:
    // Returns a reference to a slot that lives in m_Scene. Target, support flag and callbacks are
    // set before activation and the first frame, so the slot wakes with them in place. Earlier
    // slots of the same test stay under the canvas.
    TeamHero& Slot(int32_t target, bool support = false) {
        auto prefab = Engine::AssetCatalogue::instance().load<Engine::Prefab>(TeamHero::Path);
        TeamHero& slot = m_Scene.instantiate(*prefab->component<TeamHero>(), GData::MainCanvas.get());
        slot.Target = target;
        slot.IsSupport = support;
        slot.OpenPosPic = true;
        slot.ClickAction = [this](TeamHero&) { ++m_Taps; };
        slot.LongPressAction = [this](TeamHero&) { ++m_LongPresses; };
        slot.sceneObject().setActive(true);
        m_Clock.frames(1);
        return slot;
    }
    int m_Taps = 0;
    int m_LongPresses = 0;
};

// A picture that is there at once, or missing.
class ReadyPicture final : public AssetLoader::LoadAssetOperation<Engine::Sprite> {
public:
    explicit ReadyPicture(std::shared_ptr<Engine::Sprite> sprite) : m_Sprite(std::move(sprite)) {}
    // A caller that polls this never has to wait, so the sprite, or the lack of one, is known as
    // soon as the load is asked for.
    bool keepWaiting() const override { return false; }
    std::shared_ptr<Engine::Sprite> GetAsset() const override { return m_Sprite; }
    // For a missing picture the list still has one entry, a null pointer; it is not empty.
    std::vector<std::shared_ptr<Engine::Sprite>> GetAllAssets() const override { return {m_Sprite}; }

private:
    std::shared_ptr<Engine::Sprite> m_Sprite;
};

// Hero rows 5001 and 5002 share the picture row 600; 5003 has row 601, whose face is missing.
class TeamHeroPictureTest : public TeamHeroTest {
protected:
    TeamHeroPictureTest() {
        for (auto [id, book] : {std::pair{5001u, 600u}, std::pair{5002u, 600u}, std::pair{5003u, 601u}}) {
            auto row = std::make_shared<GameCore::HeroSystem::HeroSetting>();
            row->Id = id;
            // SubGroupID is the link to the picture row: it equals the Id of a HeroBook row added
            // below. Heroes 5001 and 5002 both lead to 600, which is what lets a test tell loading
            // per row from loading per hero.
            row->SubGroupID = book;
            row->Element = GameCore::HeroSystem::Element::FIRE;
            row->StyleA = 1;
            row->StyleB = 2;
            AddRow(GData::Settings().Hero, row);
        }
        // Every hero of the tables has its two battle styles.
        AddStyleRows({{1u, GameCore::BattleSystem::StyleType::ATTACK}, {2u, GameCore::BattleSystem::StyleType::GUARD}});
        for (uint32_t id : {600u, 601u}) {
            auto book = std::make_shared<GameCore::HeroSystem::HeroBookSetting>();
            book->Id = id;
            // The four offsets differ in size and sign, so a mix-up of axes, or of body and face,
            // would show in the positions checked later.
            book->BodyX = 12.5f;
            book->BodyY = 30.0f;
            book->FaceX = 4.0f;
            book->FaceY = -8.0f;
            AddRow(GData::Settings().HeroBook, book);
        }
        // The loader is shared by the whole program, so the one in place is kept before it is
        // replaced.
        m_Saved = TeamHeroes::Cells::PictureLoader;
        TeamHeroes::Cells::PictureLoader = [this](const std::string& path) {
            // Keeps the path from "HeroPic/" on, so the expected values do not depend on the
            // folder before it. A path without that text would make substr throw, as find then
            // returns npos.
            m_Loads.push_back(path.substr(path.find("HeroPic/")));
            // Only the face of row 601 is missing; its body, 601.png, still gets a sprite.
            const bool missing = path.ends_with("601/01.png");
            return std::make_shared<ReadyPicture>(
                missing ? nullptr : std::make_shared<Engine::Sprite>(path, Engine::Vector2{200.0f, 300.0f}));
        };
    }
    // The replacement loader captures this fixture, so leaving it installed would let a later load
    // call into a destroyed object. The same line also undoes a loader that a test body installed
    // itself.
    ~TeamHeroPictureTest() override { TeamHeroes::Cells::PictureLoader = m_Saved; }

    // Each call makes a hero with a new Guid, shown in style A, so two calls with one heroId still
    // give two distinct heroes.
    static TeamHeroes::BattleHeroPtr Battle(uint32_t heroId) {
        auto hero =
            std::make_shared<GameCore::HeroSystem::Protocols::Structure::HeroData>(Guid::NewGuid(), Guid(), heroId);
        return TeamHeroes::Build(hero, GameCore::HeroSystem::Protocols::Structure::NowBattleStyle::StyleA);
    }
    // Expects the part to carry a CanvasGroup, as the result is dereferenced directly.
    static float Alpha(const Engine::Ref<Engine::SceneObject>& part) {
        return part->getComponent<Engine::CanvasGroup>()->alpha();
    }

    decltype(TeamHeroes::Cells::PictureLoader) m_Saved;
    // Paths in the order they were asked for, failed ones included; tests compare both order and
    // count.
    std::vector<std::string> m_Loads;
};

TEST_F(TeamHeroPictureTest, APortraitLoadsOncePerPictureRowAndStandsAtItsRowsOffsets) {
    TeamHero& slot = Slot(0);
    slot.SetData(Battle(5001));
    m_Clock.frames(3);
    // The order is part of the check: the body, named after the row, comes before the face,
    // 01.png.
    EXPECT_EQ(m_Loads, (std::vector<std::string>{"HeroPic/600/600.png", "HeroPic/600/01.png"}));
    ASSERT_TRUE(slot.HeroBody->sceneObject().activeSelf());
    ASSERT_TRUE(slot.HeroFace->sceneObject().activeSelf());
    EXPECT_EQ(slot.HeroBody->transform().size().x, 200.0f) << "native size";
    // The body's x is mirrored and its y is not: BodyX 12.5 and BodyY 30 give (-12.5, 30).
    EXPECT_EQ(slot.HeroBody->transform().localPosition(), (Engine::Vector3{-12.5f, 30.0f, 0.0f}));
    // For the face it is the y that changes sign: FaceX 4 and FaceY -8 give (4, 8).
    EXPECT_EQ(slot.HeroFace->transform().localPosition(), (Engine::Vector3{4.0f, 8.0f, 0.0f}));

    slot.SetData(Battle(5002));
    m_Clock.frames(3);
    EXPECT_EQ(m_Loads.size(), 2u) << "another hero of the same picture row loads nothing";

    slot.SetData(Battle(5003));
    m_Clock.frames(3);
    // Row 601 adds two requests to the two of row 600. The missing face counts too, since the
    // loader notes the path before it decides on the result.
    EXPECT_EQ(m_Loads.size(), 4u);
    EXPECT_TRUE(slot.HeroBody->sceneObject().activeSelf());
    EXPECT_FALSE(slot.HeroFace->sceneObject().activeSelf()) << "a missing face stays hidden";

    // Row 601 was shown in between, so this checks that the pictures of row 600 outlast a change
    // to another row and back, and that the face hidden for 5003 comes back.
    slot.SetData(Battle(5001));
    m_Clock.frames(3);
    EXPECT_EQ(m_Loads.size(), 4u) << "pictures already loaded are kept";
    EXPECT_TRUE(slot.HeroFace->sceneObject().activeSelf());
}

TEST_F(TeamHeroPictureTest, APictureThatCannotBeAskedForIsLeftOutAndTheSlotStillShowsItsHero) {
    // Throws at the call itself, which is a different failure from ReadyPicture's null sprite. The
    // exception must not escape SetData or the frames after it.
    TeamHeroes::Cells::PictureLoader = [](const std::string&) -> TeamHeroes::Cells::PictureLoad {
        throw std::runtime_error("no asset source");
    };
    TeamHero& slot = Slot(0);
    slot.SetData(Battle(5001));
    m_Clock.frames(3);
    EXPECT_TRUE(slot.HeroPart->activeSelf());
    EXPECT_FALSE(slot.HeroBody->sceneObject().activeSelf());
    EXPECT_FALSE(slot.HeroFace->sceneObject().activeSelf());
    // The level text shows that the rest of the hero was still filled in; a hero built from ids
    // alone reads as level 1.
    EXPECT_EQ(slot.HeroLevel->text(), "Lv1");
}

TEST_F(TeamHeroPictureTest, TheDetailSwitchAnimatesIntoTheOtherBlocksRestingStateAndAnEmptySlotJumpsThere) {
    TeamHero& slot = Slot(0);
    slot.SetData(Battle(5001));
    m_Clock.frames(2);
    EXPECT_EQ(Alpha(slot.HeroInfoPart), 1.0f);
    EXPECT_EQ(Alpha(slot.HeroDetailInfoPart), 0.0f);

    slot.SeDetail(true);
    m_Clock.frames(1);
    EXPECT_EQ(Alpha(slot.HeroDetailInfoPart), 0.0f) << "the detail block waits for the compact one to go";
    // Long enough for both halves of the switch: the compact block leaving, then the detail block
    // arriving. The way back below is given 0.8 seconds.
    m_Clock.advance(0.6f);
    struct Rest {
        float alpha, y, scale;
    };
    auto expect = [](const Engine::Ref<Engine::SceneObject>& part, Rest r, const char* what) {
        // Both blocks stay active in either state. The one not shown is hidden by alpha 0, so
        // activeSelf does not tell which block is in view.
        EXPECT_TRUE(part->activeSelf()) << what;
        EXPECT_FLOAT_EQ(Alpha(part), r.alpha) << what;
        EXPECT_FLOAT_EQ(part->transform().localPosition().y, r.y) << what;
        EXPECT_FLOAT_EQ(part->transform().localScale().x, r.scale) << what;
    };
    expect(slot.HeroDetailInfoPart, {1.0f, -50.0f, 1.0f}, "detail shown");
    expect(slot.HeroInfoPart, {0.0f, -280.0f, 1.0f}, "compact hidden");

    slot.SeDetail(false);
    m_Clock.advance(0.8f);
    // The resting places differ per block: hidden detail sits at -395 and is shrunk to 0.85, while
    // hidden compact sits at -280 at full scale.
    expect(slot.HeroDetailInfoPart, {0.0f, -395.0f, 0.85f}, "detail hidden");
    expect(slot.HeroInfoPart, {1.0f, -105.0f, 1.0f}, "compact shown");

    TeamHero& empty = Slot(1);
    empty.SeDetail(true);
    // No time passes between SeDetail and these checks, so the values can only come from a direct
    // set, not from an animation.
    EXPECT_FLOAT_EQ(empty.HeroDetailInfoPart->transform().localPosition().y, -50.0f);
    EXPECT_FLOAT_EQ(Alpha(empty.HeroDetailInfoPart), 1.0f);
}

TEST_F(TeamHeroTest, AnEmptySlotShowsItsRowPictureAndTheSupportSlotItsMarker) {
    struct Case {
        int32_t target;
        bool support;
        const char* pic;
    };
    // Target 4 gives the bench picture, 1 and 2 the forward one. The support case shows that the
    // marker does not replace the picture of its own target.
    for (const Case c : {Case{4, false, "team_bench"}, Case{1, false, "team_forward"}, Case{2, true, "team_forward"}}) {
        SCOPED_TRACE(c.target);
        TeamHero& slot = Slot(c.target, c.support);
        EXPECT_EQ(slot.PosPic->spriteName(), c.pic);
        EXPECT_TRUE(slot.PosPic->sceneObject().activeSelf());
        // Exactly one of the two parts is on: the plain empty part or the support marker.
        EXPECT_EQ(slot.NonePart->activeSelf(), !c.support);
        EXPECT_EQ(slot.SupportPart->activeSelf(), c.support);
        EXPECT_FALSE(slot.HeroPart->activeSelf());
        EXPECT_EQ(slot.Cost(), 0);
    }
}

TEST_F(TeamHeroTest, APressHeldOneSecondIsALongPressOnceAndAShorterOneATap) {
    TeamHero& slot = Slot(0);
    Engine::Pointer::send(slot.sceneObject(), Kind::Down);
    m_Clock.advance(0.5f);
    Engine::Pointer::send(slot.sceneObject(), Kind::Up);
    EXPECT_EQ(m_Taps, 1);
    EXPECT_EQ(m_LongPresses, 0);

    Engine::Pointer::send(slot.sceneObject(), Kind::Down);
    // The finger is still down here: the long press is reported when the time is reached, not on
    // release.
    m_Clock.advance(1.1f);
    EXPECT_EQ(m_LongPresses, 1);
    Engine::Pointer::send(slot.sceneObject(), Kind::Up);
    // The release after a long press must not count as a tap, and no timer may still run that
    // would report a second long press.
    m_Clock.advance(1.1f);
    EXPECT_EQ(m_LongPresses, 1);
    EXPECT_EQ(m_Taps, 1);

    // Both counters stand at 1 from the presses above, so under the lock neither may reach 2.
    slot.SetActionLock(true);
    Engine::Pointer::send(slot.sceneObject(), Kind::Down);
    m_Clock.advance(1.1f);
    Engine::Pointer::send(slot.sceneObject(), Kind::Up);
    EXPECT_EQ(m_LongPresses, 1);
    EXPECT_EQ(m_Taps, 1);
}

TEST_F(TeamHeroTest, InHeroDragModeAPressWhileAnotherSlotIsDraggedDoesNothing) {
    TeamHero& slot = Slot(0);
    slot.CanDrag = true;
    // SetHeroDrag tells the slot that a drag is going on somewhere, while IsHeroDrag says whether
    // this slot is the one held. The press must leave the second false.
    slot.SetHeroDrag(true);
    Engine::Pointer::send(slot.sceneObject(), Kind::Down);
    EXPECT_FALSE(slot.IsHeroDrag());
    slot.SetHeroDrag(false);
    // A second slot puts a later sibling after the first. Without it the first would already be
    // drawn last, and the move to the top could not be seen.
    Slot(1);
    const size_t rest = slot.sceneObject().siblingIndex();
    ASSERT_LT(rest, GData::MainCanvas->childCount() - 1);
    Engine::Pointer::send(slot.sceneObject(), Kind::Down);
    EXPECT_TRUE(slot.IsHeroDrag());
    EXPECT_EQ(slot.sceneObject().siblingIndex(), GData::MainCanvas->childCount() - 1) << "a held slot is drawn on top";
    EXPECT_FALSE(slot.Background->raycastTarget) << "so the slot below takes the drop";
    Engine::Pointer::send(slot.sceneObject(), Kind::Up);
    EXPECT_FALSE(slot.IsHeroDrag());
    // The release puts the slot back at its old index, so the drawing order of the slots is the
    // same after a drag.
    EXPECT_EQ(slot.sceneObject().siblingIndex(), rest);
    EXPECT_TRUE(slot.Background->raycastTarget);
}

TEST_F(TeamHeroTest, AnyStyleReplyEndsTheWaitingSlotsLockAndMaskAlsoOneWithoutAHero) {
    auto row = std::make_shared<GameCore::HeroSystem::HeroSetting>();
    row->Id = 5101;
    row->StyleA = 1;
    row->StyleB = 2;
    AddRow(GData::Settings().Hero, row);
    HeroProtocolHandle heroes(m_Network->ProtocolRouter());
    TeamHero& waiting = Slot(0);
    TeamHero& other = Slot(1);
    // One of the player's own heroes, whose style change is asked of the server.
    auto hero = std::make_shared<GameCore::HeroSystem::Protocols::Structure::HeroData>(
        Guid::NewGuid(), GData::Character().AccountId(), 5101u);
    waiting.SetData(TeamHeroes::Build(hero, GameCore::HeroSystem::Protocols::Structure::NowBattleStyle::StyleA));
    // False asks for style B. The hero belongs to the player's account and shows style A, so this
    // is a real change and a request goes out.
    waiting.ClickStyle(false);
    m_Clock.frames(3);
    ASSERT_EQ(Sent<GameCore::HeroSystem::Protocols::C2M_HeroChangeNowStyle>().size(), 1u);
    // The lock and the mask have to be up before the reply; otherwise the final checks would pass
    // without anything having been released.
    ASSERT_TRUE(waiting.StyleWaiting());
    ASSERT_TRUE(MaskUp());
    waiting.ClickStyle(false);
    m_Clock.frames(3);
    EXPECT_EQ(Sent<GameCore::HeroSystem::Protocols::C2M_HeroChangeNowStyle>().size(), 1u) << "one request at a time";
    // The reply names no hero, so the waiting slot cannot match it to its own and has to end its
    // wait on any reply of this type.
    Receive(std::make_shared<M2C_HeroChangeNowStyle>());  // no hero record
    m_Clock.frames(3);
    EXPECT_FALSE(waiting.StyleWaiting());
    EXPECT_FALSE(other.StyleWaiting());
    EXPECT_FALSE(MaskUp());
}

class TeamHeroStyleTest : public TeamHeroTest {
protected:
    TeamHeroStyleTest() {
        auto row = std::make_shared<GameCore::HeroSystem::HeroSetting>();
        row->Id = 5102;
        row->Element = GameCore::HeroSystem::Element::FIRE;
        row->StyleA = 1;
        row->StyleB = 2;
        row->Cost = 7;
        row->SubGroupID = 602;
        AddRow(GData::Settings().Hero, row);
        auto book = std::make_shared<GameCore::HeroSystem::HeroBookSetting>();
        book->Id = 602;
        AddRow(GData::Settings().HeroBook, book);
        AddStyleRows({{1u, GameCore::BattleSystem::StyleType::ATTACK}, {2u, GameCore::BattleSystem::StyleType::GUARD}});
    }
    // Ownership is decided by the account id alone: the player's own, or a new Guid for a hero
    // that belongs to someone else.
    static TeamHeroes::BattleHeroPtr Hero(bool own) {
        auto hero = std::make_shared<GameCore::HeroSystem::Protocols::Structure::HeroData>(
            Guid::NewGuid(), own ? GData::Character().AccountId() : Guid::NewGuid(), 5102u);
        return TeamHeroes::Build(hero, GameCore::HeroSystem::Protocols::Structure::NowBattleStyle::StyleA);
    }
};

TEST_F(TeamHeroStyleTest, ABorrowedSupportShowsItsCostAndItsMarksWhileTheTeamPaysNothingForIt) {
    struct Case {
        const char* name;
        bool support;
        int32_t teamCost;
    };
    for (const Case c : {Case{"own", false, 7}, Case{"support", true, 0}}) {
        SCOPED_TRACE(c.name);
        TeamHero& slot = Slot(2, c.support);
        slot.SetData(Hero(!c.support));
        // Both labels show the row's cost of 7 in either case; only Cost(), checked below, drops
        // to 0 for the support slot.
        EXPECT_EQ(slot.HeroCost->text(), "string#3152 7");
        EXPECT_EQ(slot.DetailHeroCost->text(), "string#3152 7");
        EXPECT_EQ(slot.Cost(), c.teamCost);
        ASSERT_EQ(slot.SupportIcons.size(), 2u);
        for (const auto& icon : slot.SupportIcons) EXPECT_EQ(icon->activeSelf(), c.support);
    }
}

TEST_F(TeamHeroStyleTest, TheShownStyleIsPlainTheOtherDarkAndAStyleOutsideTheSevenClearsItsPicture) {
    TeamHero& slot = Slot(0);
    slot.SetData(Hero(true));
    EXPECT_EQ(slot.StyleA->spriteName(), "Attack");
    EXPECT_EQ(slot.StyleB->spriteName(), "Guard_Dark");
    EXPECT_EQ(slot.DetailStyleA->spriteName(), "Attack");
    EXPECT_EQ(slot.DetailStyleB->spriteName(), "Guard_Dark");

    // A hero whose style B row holds no style of the seven: no emblem, not a picture without a name.
    auto row = std::make_shared<GameCore::HeroSystem::HeroSetting>(*GData::Settings().Hero->Find(5102u));
    // The row is a copy of 5102, so Id and StyleB are the only differences and style A keeps its
    // emblem.
    row->Id = 5103;
    row->StyleB = 3;
    AddRow(GData::Settings().Hero, row);
    auto styleRow = std::make_shared<GameCore::BattleSystem::BattleStyleSetting>();
    styleRow->Id = 3;
    styleRow->Style = static_cast<GameCore::BattleSystem::StyleType>(9);
    AddRow(GData::Settings().BattleStyle, styleRow);
    auto hero = std::make_shared<GameCore::HeroSystem::Protocols::Structure::HeroData>(
        Guid::NewGuid(), GData::Character().AccountId(), 5103u);
    // The same slot is filled again on purpose: style B held "Guard_Dark" until now, so a null
    // sprite proves that the old emblem was taken off.
    slot.SetData(TeamHeroes::Build(hero, GameCore::HeroSystem::Protocols::Structure::NowBattleStyle::StyleA));
    EXPECT_EQ(slot.StyleA->spriteName(), "Attack");
    EXPECT_EQ(slot.StyleB->sprite, nullptr);
    EXPECT_EQ(slot.DetailStyleB->sprite, nullptr);
}

TEST_F(TeamHeroStyleTest, AStyleTapAsksTheServerOnlyForAnOwnHeroOfTheOtherStyleOnAnOpenSlot) {
    using GameCore::HeroSystem::Protocols::C2M_HeroChangeNowStyle;
    struct Case {
        const char* name;
        bool hero, own, locked, tapA;
        bool styleAAfter;
        bool stored;  // the choice is kept for the sortie
    };
    const Case cases[] = {
        {"no hero", false, true, false, false, true, false},
        {"the style shown", true, true, false, true, true, false},
        {"locked slot", true, true, true, false, true, false},
        {"borrowed to B", true, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t tapped = c.tapA ? 0 : 1;
        // Stores the opposite of the tapped style first, so a write shows as a change. For
        // "borrowed to B" tapped is 1: the store starts at 0 and must end at 1; in the other cases
        // it must keep its start value.
        PlayerPrefsManager::SetTeamSupportStyle(1 - tapped);
        TeamHero& slot = Slot(0);
        if (c.hero) slot.SetData(Hero(c.own));
        slot.SetActionLock(c.locked);
        slot.ClickStyle(c.tapA);
        m_Clock.frames(3);
        EXPECT_TRUE(Sent<C2M_HeroChangeNowStyle>().empty());
        EXPECT_FALSE(MaskUp());
        EXPECT_FALSE(slot.StyleWaiting());
        EXPECT_EQ(slot.IsStyleA, c.styleAAfter);
        // The slot has its own IsStyleA even when empty; the hero's copy can be compared only when
        // there is a hero, and the two must agree.
        if (c.hero) {
            EXPECT_EQ(slot.Hero->IsStyleA(), c.styleAAfter);
        }
        EXPECT_EQ(PlayerPrefsManager::TeamSupportStyle(), c.stored ? tapped : 1 - tapped);
    }
    // The borrowed hero back to A: still no request, the choice kept.
    TeamHero& borrowed = Slot(0);
    borrowed.SetData(Hero(false));
    borrowed.ClickStyle(false);
    // The tap on B stores 1, so the 0 expected below can only come from this second tap.
    borrowed.ClickStyle(true);
    EXPECT_TRUE(borrowed.IsStyleA);
    EXPECT_EQ(PlayerPrefsManager::TeamSupportStyle(), 0);
    EXPECT_TRUE(Sent<C2M_HeroChangeNowStyle>().empty());
}

TEST(TeamHeroesPercent, ASignTextAndTheWholePercentOfTheMagnitude) {
    struct Case {
        float value;
        uint32_t sign;
        int64_t whole;
    };
    // The fraction is cut off, not rounded: -0.125 is 12.5 percent and gives 12, 0.079 gives 7.
    // Zero takes the same sign text as a positive value, and -2.5 gives 250, so nothing caps the
    // result at 100.
    const Case cases[] = {{0.0f, 3154, 0}, {0.25f, 3154, 25}, {-0.125f, 3155, 12}, {0.079f, 3154, 7}, {-2.5f, 3155, 250}};
    for (const Case& c : cases) {
        const auto p = TeamHeroes::PercentOf(c.value);
        EXPECT_EQ(p.SignText, c.sign) << c.value;
        EXPECT_EQ(p.Whole, c.whole) << c.value;
    }
}

}  // namespace
}  // namespace Velmo::Testing

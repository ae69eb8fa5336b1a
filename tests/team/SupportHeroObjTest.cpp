// The own-support card: its pictures, loaded once per hero-book row and kept while the card lives,
// and the detail switch that ends in the detailed layout, or jumps there on an empty card.
#include "team/SupportHeroObj.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/UI/Canvas.h"
#include "gamecore/BattleSystem/BattleStyleSetting.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "tests/app/GameDataRows.h"
#include "tests/team/TeamFixture.h"

namespace Velmo::Testing {
namespace {

using HeroData = GameCore::HeroSystem::Protocols::Structure::HeroData;

// A picture the test finishes by hand.
class PendingPicture final : public AssetLoader::LoadAssetOperation<Engine::Sprite> {
public:
    explicit PendingPicture(std::string name) : Name(std::move(name)) {}
    bool Done = false;
    std::string Name;
    // A routine waiting on this operation stays parked until the test sets Done, so the card can
    // be observed with a picture still outstanding.
    bool keepWaiting() const override { return !Done; }
    std::shared_ptr<Engine::Sprite> GetAsset() const override { return std::make_shared<Engine::Sprite>(Name); }
    std::vector<std::shared_ptr<Engine::Sprite>> GetAllAssets() const override { return {GetAsset()}; }
};

// The loader hook is replaced for the lifetime of each test, and m_Loads keeps the requests in the
// order the card made them. Tests therefore index it by order: body first, then face.
class SupportHeroObjTest : public TeamFixture {
protected:
    SupportHeroObjTest() {
        auto row = std::make_shared<GameCore::HeroSystem::HeroSetting>();
        row->Id = 6001;
        row->SubGroupID = 700;
        row->Element = GameCore::HeroSystem::Element::FIRE;
        row->StyleA = 1;
        row->StyleB = 2;
        AddRow(GData::Settings().Hero, row);
        // Every hero of the tables has its two battle styles.
        AddStyleRows({{1u, GameCore::BattleSystem::StyleType::ATTACK}, {2u, GameCore::BattleSystem::StyleType::GUARD}});
        auto book = std::make_shared<GameCore::HeroSystem::HeroBookSetting>();
        book->Id = 700;
        // The card places a picture at the negated offset: BodyX -3 puts the body at x = 3, and
        // FaceY 6 puts the face at y = -6.
        book->BodyX = -3.0f;
        book->FaceY = 6.0f;
        AddRow(GData::Settings().HeroBook, book);
        // The hook is shared by all cards and the lambda below captures this, so the destructor
        // must put the saved loader back before the fixture is gone.
        m_Saved = TeamHeroes::Cells::PictureLoader;
        TeamHeroes::Cells::PictureLoader = [this](const std::string& path) {
            // Only the part from "HeroPic/" on is kept, so the expected names do not depend on the
            // folder in front. A path without that part makes substr throw.
            m_Loads.push_back(std::make_shared<PendingPicture>(path.substr(path.find("HeroPic/"))));
            return m_Loads.back();
        };
        auto prefab = Engine::AssetCatalogue::instance().load<Engine::Prefab>(SupportHeroObj::Path);
        m_Card = &m_Scene.instantiate(*prefab->component<SupportHeroObj>(), GData::MainCanvas.get());
        m_Card->m_Element = GameCore::HeroSystem::Element::FIRE;
        m_Card->sceneObject().setActive(true);
        m_Clock.frames(1);
    }
    ~SupportHeroObjTest() override { TeamHeroes::Cells::PictureLoader = m_Saved; }

    // Each call makes a hero with a new id on the same row 6001. Two results are different heroes
    // that share book row 700, which is what the caching test relies on.
    static TeamHeroes::BattleHeroPtr Battle() {
        auto hero = std::make_shared<HeroData>(Guid::NewGuid(), Guid(), 6001);
        return TeamHeroes::Build(hero, GameCore::HeroSystem::Protocols::Structure::NowBattleStyle::StyleA);
    }
    void FinishLoads() {
        // This releases only the requests made so far. A load that starts during the two frames
        // below is a new entry with Done still false, so body and face need one call each.
        for (auto& load : m_Loads) load->Done = true;
        m_Clock.frames(2);
    }

    decltype(TeamHeroes::Cells::PictureLoader) m_Saved;
    std::vector<std::shared_ptr<PendingPicture>> m_Loads;
    SupportHeroObj* m_Card = nullptr;
};

TEST_F(SupportHeroObjTest, PicturesLoadOncePerHeroBookRowAndARedrawWhileLoadingStartsAgain) {
    m_Card->SetData(Battle());
    m_Clock.frames(1);
    ASSERT_EQ(m_Loads.size(), 1u);
    EXPECT_EQ(m_Loads[0]->Name, "HeroPic/700/700.png");
    m_Card->SetData(Battle());
    m_Clock.frames(1);
    ASSERT_EQ(m_Loads.size(), 2u) << "the running load is started again";
    FinishLoads();
    ASSERT_EQ(m_Loads.size(), 3u) << "the body is in, the face is asked for";
    EXPECT_EQ(m_Loads[2]->Name, "HeroPic/700/01.png");
    FinishLoads();
    EXPECT_TRUE(m_Card->HeroBody->sceneObject().activeSelf());
    EXPECT_TRUE(m_Card->HeroFace->sceneObject().activeSelf());
    EXPECT_EQ(m_Card->HeroBody->transform().localPosition(), (Engine::Vector3{3.0f, 0.0f, 0.0f}));
    EXPECT_EQ(m_Card->HeroFace->transform().localPosition(), (Engine::Vector3{0.0f, -6.0f, 0.0f}));
    EXPECT_EQ(m_Card->LoadPaths.size(), 2u);

    // A new hero with the same book row must be served from the pictures already held, so the
    // count stays at 3.
    m_Card->SetData(Battle());
    m_Clock.frames(1);
    EXPECT_EQ(m_Loads.size(), 3u) << "cached pictures appear at once";
    EXPECT_TRUE(m_Card->HeroBody->sceneObject().activeSelf());
}

TEST_F(SupportHeroObjTest, TheDetailSwitchEndsInTheDetailedLayoutAndAnEmptyCardJumpsThere) {
    auto alpha = [](const Engine::Ref<Engine::SceneObject>& part) {
        return part->getComponent<Engine::CanvasGroup>()->alpha();
    };
    for (bool withHero : {true, false}) {
        SCOPED_TRACE(withHero);
        m_Card->SetDetail(false);
        m_Card->SetData(withHero ? Battle() : nullptr);
        m_Clock.advance(1.0f);
        m_Card->SetDetail(true);
        // The empty card is checked with no frame in between, so SetDetail itself has to put it
        // into the final layout. With a hero, the first frame must still show the detail part
        // invisible, and the longer advance carries the animation to its end.
        if (withHero) {
            m_Clock.frames(1);
            EXPECT_EQ(alpha(m_Card->DetailInfoPart), 0.0f) << "still animating";
            m_Clock.advance(0.6f);
        }
        EXPECT_FLOAT_EQ(alpha(m_Card->DetailInfoPart), 1.0f);
        EXPECT_FLOAT_EQ(alpha(m_Card->InfoPart), 0.0f);
        EXPECT_FLOAT_EQ(m_Card->DetailInfoPart->transform().localPosition().y, -50.0f);
        EXPECT_FLOAT_EQ(m_Card->InfoPart->transform().localPosition().y, -280.0f);
        EXPECT_FLOAT_EQ(m_Card->DetailInfoPart->transform().localScale().x, 1.0f);
    }
}

}  // namespace
}  // namespace Velmo::Testing

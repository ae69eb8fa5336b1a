// The change-hero window and its HUD button: who is offered, the fades, dragging, swaps with the
// travelling figure and the tutorial step it advances, what OK and cancel report, and the button's cooldown.
#include "battle/ChangeHeroWnd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "battle/BattleWnd.h"
#include "battle/ChangeHeroBtn.h"
#include "engine/Assets/AssetAudit.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/UI/Pointer.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "gamecore/battle/Model/BattleModel.h"
#include "heroes/HeroExtensions.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/gamecore/BattleDataFixture.h"
#include "tests/gamecore/battle/BattleTestData.h"
#include "tests/support/BattleCorpus.h"
#include "tests/ui/TestUIHost.h"
#include "ui/Guide/GuideWnd.h"

namespace {

using namespace Velmo::Engine;
using namespace GameCore::BattleSystem::Model;
using namespace GameCore::BattleSystem::Model::Testing;
using SpriteOperation = AssetLoader::LoadAssetOperation<Sprite>;

// Tests the change-hero window through the same pointer events a player causes, then its button
// alone and both inside a battle window. The fixture builds a model with five heroes, 1 to 3 on
// the field and 4 and 5 in reserve, and a window instantiated from its prefab. Open fades it in,
// Drag swaps two slots, WaitTravel lets the displaced figure arrive, and OK or cancel reports
// through callbacks that the fixture records. The order matters: the window refuses drags while it
// fades and while a figure travels.
PointerEventData At(float x, float y) {
    PointerEventData data;
    data.position = {x, y};
    return data;
}

// A sprite load that never finishes. Figures keep waiting without art, and the tests look only at
// which paths were asked for.
class PendingSprites final : public SpriteOperation {
public:
    bool keepWaiting() const override { return true; }
    std::shared_ptr<Sprite> GetAsset() const override { return nullptr; }
    std::vector<std::shared_ptr<Sprite>> GetAllAssets() const override { return {}; }
};

class ChangeHeroWndTest : public Velmo::Testing::KitTest {
protected:
    ChangeHeroWndTest() {
        // The loader is a static hook. This one captures the fixture, so the destructor must
        // replace it before the fixture is gone.
        HeroSD::Loader = [this](const std::string& path) {
            m_SpritePaths.push_back(path);
            return std::make_shared<PendingSprites>();
        };
        auto prefab = AssetCatalogue::instance().load<Prefab>(ChangeHeroWnd::Path);
        EXPECT_NE(prefab, nullptr);
        wnd = &m_Scene.instantiate(*prefab->component<ChangeHeroWnd>(), &m_Scene.createObject("Interface"));
        // Drops whatever the audit gathered up to here, so that the destructor's check covers only
        // what happens from this point on.
        AssetAudit::Clear();
        // Reports are appended and not overwritten, so a test can also see that OK reported just
        // once.
        wnd->BackAction = [this](std::vector<Velmo::Guid> activity, std::vector<Velmo::Guid> all) {
            m_Activity.push_back(std::move(activity));
            m_All.push_back(std::move(all));
        };
        wnd->CancelAction = [this] { ++m_Cancels; };
        // The window needs a frame to run its set-up before a test can open it.
        m_Clock.frames(1);
    }
    ~ChangeHeroWndTest() override {
        EXPECT_EQ(AssetAudit::Reports(), std::vector<std::string>{}) << "the asset holds every sprite asked for";
        HeroSD::Loader = [](const std::string& p) { return AssetLoader::LoadAllAsync<Sprite>(p); };
    }

    std::vector<BattleHero*> Field() const {
        return {model.GetActivityHero(0), model.GetActivityHero(1), model.GetActivityHero(2)};
    }
    // Opens with the hero of field slot `acting` taking its turn, and lets the fade end.
    void Open(int acting) {
        const auto field = Field();
        // The acting hero is passed by id, the field as three slots and then the whole party; the
        // window works out the reserves from these.
        wnd->Open(field[static_cast<size_t>(acting)]->UniqueId(), field, model.AllHeros());
        m_Clock.advance(0.5f);
        m_Clock.frames(1);
    }
    // Looks the slot up anew on each call. A swap exchanges the figures in the array, so Figure(0)
    // before and after a drag are different objects, and a reference kept across a drag still
    // names the old one.
    ChangeHero& Figure(size_t slot) const { return *wnd->ChangeHeros[slot]; }
    // The party's heroes by the number they were created with.
    Velmo::Guid Party(uint32_t n) const { return Id(n); }
    std::vector<Velmo::Guid> Ids(std::vector<uint32_t> numbers) const {
        std::vector<Velmo::Guid> out;
        // The number 0 gives a default Guid in place of a hero's id.
        for (uint32_t n : numbers) out.push_back(n == 0 ? Velmo::Guid() : Id(n));
        return out;
    }
    // Slots whose figure shows, as the heroes' numbers.
    std::vector<std::pair<size_t, Velmo::Guid>> Shown() const {
        std::vector<std::pair<size_t, Velmo::Guid>> out;
        for (size_t i = 0; i < ChangeHeroWnd::SlotCount; ++i)
            if (Figure(i).sceneObject().activeSelf()) out.emplace_back(i, Figure(i).UniqueId());
        return out;
    }
    bool CardShown(size_t slot) const { return wnd->ChangeHeroInfos[slot]->sceneObject().activeSelf(); }
    void Drag(ChangeHero& dragged, ChangeHero* target) {
        Pointer::send(dragged.sceneObject(), Pointer::Kind::BeginDrag, At(10.0f, 20.0f));
        Pointer::send(dragged.sceneObject(), Pointer::Kind::Drag, At(40.0f, 50.0f));
        // The drop goes to the target before the drag ends on the source, because the end of the
        // drag clears the dragged figure. Without a target no drop is sent, and the figure returns
        // to its place.
        if (target) Pointer::send(target->sceneObject(), Pointer::Kind::Drop);
        Pointer::send(dragged.sceneObject(), Pointer::Kind::EndDrag);
    }
    void WaitTravel() {
        // The limit of 100 turns a travel that never ends into a failure and not a hang.
        ASSERT_TRUE(m_Clock.runUntil([this] { return !wnd->Running; }, 100));
    }

    // Must stay above the model, which is built from it: members are initialised in the order they
    // are declared.
    std::unique_ptr<GameCore::GameSettingContext> context = LoadContext();
    BattleModel model{*context, Data(1, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}, {{501}}), {}};
    ChangeHeroWnd* wnd = nullptr;
    std::vector<std::string> m_SpritePaths;
    std::vector<std::vector<Velmo::Guid>> m_Activity;
    std::vector<std::vector<Velmo::Guid>> m_All;
    int m_Cancels = 0;
};

TEST_F(ChangeHeroWndTest, SetUpMakesSixFiguresAndCardsAndHidesTheWindow) {
    EXPECT_TRUE(wnd->Started());
    EXPECT_FALSE(wnd->sceneObject().activeSelf());
    for (size_t i = 0; i < ChangeHeroWnd::SlotCount; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(wnd->ChangeHeros[i]);
        ASSERT_TRUE(wnd->ChangeHeroInfos[i]);
        EXPECT_EQ(Figure(i).ChangeHeroIndex, static_cast<int32_t>(i));
        EXPECT_EQ(wnd->ChangeHeroInfos[i]->ChangeHeroIndex, static_cast<int32_t>(i));
        EXPECT_EQ(wnd->ChangeHeroInfos[i]->transform().localPosition(), wnd->InfoPosition[i]);
    }
}

TEST_F(ChangeHeroWndTest, OffersTheActingHeroAndTheLivingReservesOnly) {
    struct Case {
        const char* name;
        int acting;
        std::vector<uint32_t> dead;
        std::vector<std::pair<size_t, uint32_t>> shown;
    };
    // Pairs of slot and hero number. The acting hero keeps its field slot, and living reserves
    // fill the slots from 3 on. With hero 4 dead, hero 5 therefore moves up from slot 4 to slot 3.
    const Case cases[] = {
        {"all alive, the middle hero acts", 1, {}, {{1, 2}, {3, 4}, {4, 5}}},
        {"two field heroes dead", 0, {2, 3}, {{0, 1}, {3, 4}, {4, 5}}},
        {"a dead reserve leaves no gap", 2, {4}, {{2, 3}, {3, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one model, so every hero is healed before this case's dead are set.
        for (BattleHero* hero : model.AllHeros()) hero->InitialHP();
        for (uint32_t n : c.dead)
            for (BattleHero* hero : model.AllHeros())
                if (hero->UniqueId() == Id(n)) hero->HP(0);
        Open(c.acting);
        std::vector<std::pair<size_t, Velmo::Guid>> expected;
        for (auto [slot, n] : c.shown) expected.emplace_back(slot, Id(n));
        EXPECT_EQ(Shown(), expected);
        for (size_t i = 0; i < ChangeHeroWnd::SlotCount; ++i)
            EXPECT_EQ(CardShown(i), Figure(i).sceneObject().activeSelf()) << i;
        for (auto [slot, n] : c.shown) EXPECT_EQ(Figure(slot).transform().localPosition(), wnd->HeroPosition[slot]);
        wnd->ClickCancel();
        // Lets the window finish closing before the next case opens it. The cancel count of 3
        // after the loop shows one report for each case.
        m_Clock.advance(0.6f);
    }
    EXPECT_EQ(m_Cancels, 3);
}

TEST_F(ChangeHeroWndTest, ACardShowsItsSlotNumberHPAndGaugeAndMarksASupportHero) {
    // Index 3 is hero 4, the first reserve, so its card is the one in slot 3 and bears the number
    // 4, one more than the slot.
    BattleHero* reserve = model.AllHeros()[3];
    struct Case {
        int64_t hpQuarters;
        int32_t zol;
        const char* hp;
        const char* power;
        float powerFill;
    };
    // The gauge is full at 1000, so 250 reads 25% with a fill of 0.25. HP is set in quarters of
    // the maximum: 1 gives 25%.
    const Case cases[] = {{4, 0, "100%", "0%", 0.0f}, {1, 250, "25%", "25%", 0.25f}, {2, 1000, "50%", "100%", 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        // Integer division may round the HP down a little, which is why the bar is compared with a
        // tolerance.
        reserve->HP(reserve->MaxHP() * c.hpQuarters / 4);
        reserve->ZOL(c.zol);
        Open(0);
        ChangeHeroInfo& card = *wnd->ChangeHeroInfos[3];
        ASSERT_TRUE(card.sceneObject().activeSelf());
        EXPECT_EQ(card.Number->spriteName(), "4");
        // A search that may match only at position 0, so it checks that the name starts with this
        // prefix.
        EXPECT_EQ(card.StyleAIcon->spriteName().rfind("Style_", 0), 0u);
        EXPECT_EQ(card.StyleBIcon->spriteName().rfind("Style_", 0), 0u);
        EXPECT_EQ(card.ElementIcon->spriteName(), HeroExtensions::ElementWord(reserve->Element()));
        EXPECT_EQ(Figure(3).ElementCircle->spriteName(), HeroExtensions::ElementWord(reserve->Element()));
        EXPECT_EQ(card.HPPercent->text(), c.hp);
        EXPECT_NEAR(card.HPBar->fillAmount(), static_cast<float>(c.hpQuarters) / 4.0f, 1e-3f);
        EXPECT_EQ(card.PowerPercent->text(), c.power);
        EXPECT_FLOAT_EQ(card.PowerBar->fillAmount(), c.powerFill);
        for (const auto& buff : card.Buffs) EXPECT_FALSE(buff->sceneObject().activeSelf()) << "no status icons";
        EXPECT_TRUE(card.SupportTip->activeSelf()) << "the fixture's heroes belong to no signed-in account";
        wnd->ClickCancel();
        m_Clock.advance(0.6f);
    }
}

TEST_F(ChangeHeroWndTest, OpeningFadesInLockedAndFiguresWithoutAtlasLoadTheirGroup) {
    const auto field = Field();
    // Opened directly and not through the helper, which would wait until the fade is over.
    wnd->Open(field[0]->UniqueId(), field, model.AllHeros());
    EXPECT_TRUE(wnd->Lock);
    m_Clock.frames(1);
    // Strictly between 0 and 1 after one frame, which shows a fade in progress and not a sudden
    // appearance.
    EXPECT_GT(wnd->AlphaGroup->alpha(), 0.0f);
    EXPECT_LT(wnd->AlphaGroup->alpha(), 1.0f);
    Drag(Figure(0), &Figure(3));
    EXPECT_FALSE(Figure(0).IsDrag) << "no drag while the window fades";
    // The refused drag must leave the line-up untouched as well, not only the figure.
    EXPECT_EQ(wnd->AllHeros[0], field[0]);
    m_Clock.advance(0.5f);
    EXPECT_FALSE(wnd->Lock);
    EXPECT_EQ(wnd->AlphaGroup->alpha(), 1.0f);
    const std::string group = std::to_string(field[0]->SubGroupId());
    ASSERT_FALSE(m_SpritePaths.empty());
    EXPECT_EQ(m_SpritePaths.front(), GData::AssetBundlePath + "HeroSD/" + group);
}

TEST_F(ChangeHeroWndTest, TheActingHeroDroppedOnAReserveTakesItsPlaceWhenConfirmed) {
    Open(0);
    // Slots 0 and 3 exchange heroes, so the party order 1, 2, 3, 4, 5 becomes 4, 2, 3, 1, 5. The
    // line-up changes at the drop; the travel that follows only moves the picture.
    Drag(Figure(0), &Figure(3));
    EXPECT_EQ(Figure(0).UniqueId(), Party(4)) << "the reserve's figure now belongs to slot 0";
    EXPECT_EQ(Figure(3).UniqueId(), Party(1));
    EXPECT_EQ(Figure(3).transform().localPosition(), wnd->HeroPosition[3]) << "the dragged figure lands at once";
    EXPECT_EQ(Figure(0).ChangeHeroIndex, 0);
    EXPECT_EQ(Figure(0).PartyIndex, 0);
    EXPECT_EQ(Figure(3).PartyIndex, 3);
    EXPECT_TRUE(wnd->Running) << "the reserve travels to the field slot";
    ASSERT_EQ(m_Host.Sounds.size(), 1u);
    ASSERT_TRUE(m_Host.Sounds[0].Clip);
    EXPECT_EQ(m_Host.Sounds[0].Clip->name(), "ChangeHero");

    // Tried on purpose while the reserve is still under way: the refusal must leave hero 5 in slot
    // 4.
    Drag(Figure(4), &Figure(3));
    EXPECT_FALSE(Figure(4).IsDrag) << "no new drag while a figure travels";
    EXPECT_EQ(Figure(4).UniqueId(), Party(5));

    WaitTravel();
    EXPECT_EQ(Figure(0).transform().localPosition(), wnd->HeroPosition[0]);
    EXPECT_EQ(Figure(0).SDControl->transform().localEulerAngles().y, 0.0f);

    wnd->ClickOK();
    wnd->ClickOK();
    m_Clock.advance(0.6f);
    ASSERT_EQ(m_Activity.size(), 1u) << "a second OK while closing reports nothing";
    // Heroes 2 and 3 were not shown in the window, yet they keep their field slots in the report.
    EXPECT_EQ(m_Activity[0], Ids({4, 2, 3}));
    EXPECT_EQ(m_All[0], Ids({4, 2, 3, 1, 5}));
    EXPECT_FALSE(wnd->sceneObject().activeSelf());
    EXPECT_EQ(m_Cancels, 0);
}

TEST_F(ChangeHeroWndTest, ReservesSwapWithEachOtherAlongAnArc) {
    Open(1);
    const Vector3 from = wnd->HeroPosition[3];
    const Vector3 to = wnd->HeroPosition[4];
    // One second for the whole way.
    wnd->MovePerThousandPixelsTime = 1000.0f / (to - from).magnitude();
    Drag(Figure(4), &Figure(3));
    ASSERT_TRUE(wnd->Running);
    // Taken after the drop, when slot 4 already holds the figure of hero 4, which sets out from
    // slot 3.
    ChangeHero& travelling = Figure(4);
    EXPECT_EQ(travelling.UniqueId(), Party(4));
    EXPECT_EQ(travelling.SDControl->transform().localEulerAngles().y, 180.0f) << "it faces right, where it goes";
    // Half of the one-second way, where the arc is highest and easiest to check: the middle of the
    // line plus 100.
    m_Clock.frames(5);
    const Vector3 half = travelling.transform().localPosition();
    EXPECT_NEAR(half.x, (from.x + to.x) / 2.0f, 0.05f);
    EXPECT_NEAR(half.y, (from.y + to.y) / 2.0f + 100.0f, 0.05f) << "100 above the straight line at mid-way";
    WaitTravel();
    EXPECT_EQ(travelling.transform().localPosition(), to);
    wnd->ClickOK();
    m_Clock.advance(0.6f);
    ASSERT_EQ(m_Activity.size(), 1u);
    EXPECT_EQ(m_Activity[0], Ids({1, 2, 3})) << "the field line-up is unchanged";
    // Only the last two places change, as both swapped heroes are reserves.
    EXPECT_EQ(m_All[0], Ids({1, 2, 3, 5, 4}));
}

TEST_F(ChangeHeroWndTest, ASwapAdvancesARunningTutorialOnceAndADropOnNothingDoesNot) {
    struct CountingGuide final : GuideWnd {
        int Steps = 0;
        void NextGuide() override { ++Steps; }
    };
    auto& guide = m_Scene.createObject("Guide").addComponent<CountingGuide>();
    // The window finds the tutorial through this static pointer. It is cleared again further down,
    // before the scene that owns the guide is destroyed.
    GuideWnd::Instance = &guide;
    Open(0);
    Drag(Figure(3), nullptr);
    EXPECT_EQ(guide.Steps, 0);
    Drag(Figure(0), &Figure(3));
    EXPECT_EQ(guide.Steps, 1);
    // The next drag would be refused while the figure travels, and the last check would then not
    // show a swap without a tutorial.
    WaitTravel();
    GuideWnd::Instance = nullptr;
    // Without a tutorial a swap goes on as before.
    Drag(Figure(4), &Figure(3));
    EXPECT_TRUE(wnd->Running);
    EXPECT_EQ(guide.Steps, 1);
}

TEST_F(ChangeHeroWndTest, AFigureDroppedOnNothingGoesBackAndNothingIsSwapped) {
    Open(0);
    ChangeHero& figure = Figure(3);
    Pointer::send(figure.sceneObject(), Pointer::Kind::BeginDrag, At(10.0f, 20.0f));
    EXPECT_TRUE(figure.IsDrag);
    EXPECT_EQ(wnd->NowDrageHero.get(), &figure);
    // With its own raycast switched off, the dragged figure no longer hides the one under the
    // pointer. It is switched on again when the drag ends, or the figure could not be picked up a
    // second time.
    EXPECT_FALSE(figure.Collider->raycastTarget) << "the figure below must receive the drop";
    // The figure leaves its place as soon as the drag begins, before any drag event is sent.
    EXPECT_NE(figure.transform().localPosition(), wnd->HeroPosition[3]);
    Pointer::send(figure.sceneObject(), Pointer::Kind::EndDrag);
    EXPECT_FALSE(figure.IsDrag);
    EXPECT_TRUE(figure.Collider->raycastTarget);
    EXPECT_EQ(wnd->NowDrageHero.get(), nullptr);
    EXPECT_EQ(figure.transform().localPosition(), wnd->HeroPosition[3]);
    EXPECT_TRUE(m_Host.Sounds.empty());
    wnd->ClickOK();
    m_Clock.advance(0.6f);
    ASSERT_EQ(m_All.size(), 1u);
    EXPECT_EQ(m_All[0], Ids({1, 2, 3, 4, 5}));
}

TEST_F(ChangeHeroWndTest, ClosingDuringATravelLeavesTheNextOpeningUsable) {
    Open(0);
    Drag(Figure(0), &Figure(3));
    ASSERT_TRUE(wnd->Running);
    // Closes while the travelling routine is still under way, so its normal end can't be relied on
    // to clear Running.
    wnd->ClickCancel();
    m_Clock.advance(0.6f);
    EXPECT_EQ(m_Cancels, 1);
    Open(0);
    // The next opening must start with Running cleared, since a value left over would refuse every
    // drag from then on.
    EXPECT_FALSE(wnd->Running);
    Drag(Figure(3), &Figure(4));
    EXPECT_TRUE(wnd->Running) << "a swap works again";
}

TEST(ChangeHeroBtnTest, ACooldownCoversTheButtonAndRefusesTaps) {
    Scene scene;
    SceneObject& root = scene.createObject("ChangeHeroBtn");
    BuildChangeHeroBtn(root);
    ChangeHeroBtn& btn = *root.getComponent<ChangeHeroBtn>();
    int clicks = 0;
    btn.ClickAction = [&] { ++clicks; };
    struct Case {
        int32_t round;
        bool mask;
        std::string text;
        int clicks;
    };
    // A round above 0 shows the mask with the number and swallows the tap; 0 removes both and lets
    // the tap through.
    const Case cases[] = {{2, true, "string#246 2", 0}, {1, true, "string#246 1", 0}, {0, false, "", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.round);
        // Reset for each case, so the expected count is that of a single tap.
        clicks = 0;
        btn.UpdateData(c.round);
        EXPECT_EQ(btn.Mask->activeSelf(), c.mask);
        EXPECT_EQ(btn.CooldownRound->text(), c.text);
        Pointer::tap(root);
        EXPECT_EQ(clicks, c.clicks);
    }
    btn.ClickAction = nullptr;
    // With no action set, a click must simply do nothing.
    btn.Click();
}

TEST(ChangeHeroWndInBattleTest, TheBattleWindowHoldsItHiddenWithTheButtonShowingTheModelsCooldown) {
    GData::Reset();
    // The global data, UI host and platform services are put in place before the battle window is
    // created, as its start-up draws on them.
    GData::InstallUIHost();
    GameCore::Testing::LoadBattleData(GData::Settings());
    PlatformServices::Install({nullptr, std::make_shared<Velmo::Platform::MemoryPreferences>(), nullptr, nullptr});
    {
        Scene scene;
        ScriptedClock clock{scene, 1.0f / 30.0f};
        auto prefab = AssetCatalogue::instance().load<Prefab>(BattleWnd::Path);
        ASSERT_NE(prefab, nullptr);
        BattleWnd& battle = scene.instantiate(*prefab->component<BattleWnd>(), &scene.createObject("World"));
        namespace Corpus = GameCore::BattleSystem::Testing;
        // The battle is assigned while the window is still inactive; activating it starts the
        // set-up that reads this data.
        battle.BattleData = Corpus::MakeCreateBattleData(Corpus::CorpusScenarios().front());
        battle.sceneObject().setActive(true);
        // Set-up runs over many frames, so the clock is stepped until the window reports that it
        // has finished, within a fixed limit.
        ASSERT_TRUE(clock.runUntil([&] { return battle.InitailIsFinished; }, 2000));

        ASSERT_TRUE(battle.ChangeHeroOverlay);
        auto* overlay = battle.ChangeHeroOverlay->getComponent<ChangeHeroWnd>();
        ASSERT_NE(overlay, nullptr);
        EXPECT_TRUE(overlay->Started());
        EXPECT_FALSE(overlay->sceneObject().activeSelf());
        // The overlay shares the battle window's load info object itself, so both find the same
        // loaded assets.
        EXPECT_EQ(overlay->LoadInfo, battle.LoadInfo.get());
        // Both callbacks must be connected by the battle window, or OK and cancel would have
        // nowhere to report.
        EXPECT_TRUE(overlay->BackAction);
        EXPECT_TRUE(overlay->CancelAction);
        ASSERT_TRUE(battle.ChangeHeroBtn);
        auto* button = battle.ChangeHeroBtn->getComponent<ChangeHeroBtn>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Round, battle.Model->ChangeHeroCooldownTime());
        EXPECT_TRUE(button->ClickAction);
        EXPECT_EQ(battle.ChangeHeroBtn->activeSelf(), !battle.BattleStarted)
            << "shown only while a manual turn is open";
    }
    // Runs after the inner block has destroyed the scene, so the windows are gone before the
    // services and global data are taken away.
    PlatformServices::Install({});
    GData::Reset();
}

}  // namespace

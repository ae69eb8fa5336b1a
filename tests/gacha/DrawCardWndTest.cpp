// The draw-card window: the cost and limit check in its order, the request a confirmed draw sends,
// the tutorial draw against an independent MT19937, every road out of a draw reply, and the
// interface leaving for the rates and coming back.
#include "gacha/DrawCardWnd.h"

#include <gtest/gtest.h>

#include <random>

#include "app/Assets/LoadTextureManager.h"
#include "app/Platform/PlatformServices.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/SceneObject.h"
#include "gacha/AlertDrawWnd.h"
#include "gacha/DrawCardRate.h"
#include "gacha/DrawScreen.h"
#include "gacha/GuideDrawState.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/HeroSystem/ExceedSetting.h"
#include "gamecore/ParameterDefine.h"
#include "platform/Http/ScriptedHttpClient.h"
#include "tests/engine/LiveTree.h"
#include "tests/gacha/DrawFixture.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Kit/Request.h"

namespace Velmo::Testing {
namespace {

using GameCore::HeroSystem::Protocols::C2M_DrawCard;
using GameCore::HeroSystem::Protocols::M2C_DrawCard;
using GameCore::HeroSystem::Protocols::Structure::DrawCardResultData;
using GameCore::HeroSystem::Protocols::Structure::DrawCardType;
using GameCore::ShopSystem::ShopItemSetting;

// Each test starts with the pool of id 1 loaded and 1000 money, no points. Open runs the window's
// own creation routine, so the tests act on a window built the way the program builds it.
class DrawCardWndTest : public DrawFixture {
protected:
    DrawCardWndTest() {
        GData::Get<DrawCardManager>().LoadDrawCard(std::vector{Pool()});
        Coins(1000, 0);
    }
    // The tutorial's seed and draw counter are static, so they would outlive the test that set
    // them and change the next one.
    ~DrawCardWndTest() override { GuideDrawState::Reset(); }

    // Creation is a routine spread over frames, so this steps until the window turns up, at most
    // 50 frames, and then ten more so that its opening is over before a test touches it. The
    // lookup takes a window already on the canvas for the new one, so a test that opens several
    // must destroy each before the next.
    DrawCardWnd& Open(int64_t id = 1) {
        m_Main->startRoutine(DrawCardWnd::Create(*GData::MainCanvas, id));
        for (int i = 0; i < 50 && !Wnd(); ++i) m_Clock.frames(1);
        EXPECT_NE(Wnd(), nullptr);
        m_Clock.frames(10);
        return *Wnd();
    }
    static DrawCardWnd* Wnd() { return GData::MainCanvas->getComponentInChildren<DrawCardWnd>(); }
    static const ShopItemSetting* Shop(uint32_t id) { return GData::Settings().ShopItem->Find(id); }
    // A multi-draw reply with the given number of cards, all of hero 12. Result and card count are
    // set apart on purpose: SUCCESS with 0 cards is a case of its own.
    static std::shared_ptr<M2C_DrawCard> Reply(M2C_DrawCard::DrawCardResultType result, int cards) {
        auto reply = std::make_shared<M2C_DrawCard>();
        reply->Result = result;
        reply->Type = DrawCardType::MULTI_DRAW;
        reply->DrawCardId = 1;
        reply->ShopId = TenShop;
        reply->UpdateCoin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
        std::vector<std::shared_ptr<DrawCardResultData>> results;
        for (int i = 0; i < cards; ++i) {
            auto r = std::make_shared<DrawCardResultData>();
            r->HeroId = 12;
            results.push_back(r);
        }
        reply->ResultDatas = Velmo::Array<std::shared_ptr<DrawCardResultData>>(std::move(results));
        return reply;
    }
};

// Most refusal rows break one rule while a later one is broken or satisfied too, so the alert's
// text tells which check ran first: closed pool, used-up limit, missing rows, then the price.
TEST_F(DrawCardWndTest, CheckDrawRefusesInItsOrder) {
    DrawCardWnd& wnd = Open();
    ASSERT_EQ(wnd.SelectData()->UniqueId, 1);
    struct Case {
        const char* Name;
        std::function<void(DrawCardData&, ShopItemSetting&)> Set;
        uint32_t Shop;
        std::function<void()> Hold;
        const char* Alert;  // "" passes
    };
    auto closed = [](DrawCardData& p, ShopItemSetting&) { p.EndTime = DateTime(2026, 3, 1); };
    // A limited entry with an amount of 0 has no purchase left.
    auto used = [](DrawCardData&, ShopItemSetting& s) {
        s.LimitType = GameCore::ShopSystem::ShopLimit::LIMIT;
        s.LimitAmount = 0;
    };
    // Both group ids point to groups without rows, so there is nothing to draw from. The refusal
    // comes even with a ticket in hand, as the third case shows.
    auto noRows = [](DrawCardData& p, ShopItemSetting&) {
        p.GroupId = 98;
        p.AddGroupId = 99;
    };
    auto none = [](DrawCardData&, ShopItemSetting&) {};
    // The price cases sit on the edge. Money costs 100, so 99 is short; points cost 900, so 899 is
    // short; the item entry takes 3, so 3 passes and 2 does not. With a ticket held, 10 money is
    // no obstacle.
    const Case cases[] = {
        {"ClosedBeforeLimit", [&](DrawCardData& p, ShopItemSetting& s) { closed(p, s), used(p, s); }, MoneyShop,
         nullptr, "string#315"},
        {"LimitBeforeRows", [&](DrawCardData& p, ShopItemSetting& s) { used(p, s), noRows(p, s); }, MoneyShop, nullptr,
         "string#310"},
        {"RowsBeforeTicket", noRows, TicketShop, [] { Hold(56, 1); }, "string#325"},
        {"TicketPaysWhatMoneyCannot", none, TicketShop,
         [] {
             Coins(10, 0);
             Hold(56, 1);
         },
         ""},
        {"MoneyShort", none, MoneyShop, [] { Coins(99, 0); }, "string#309"},
        {"PointsShort", none, TenShop, [] { Coins(1000, 899); }, "string#309"},
        {"ItemExactlyThePrice", none, ItemShop, [] { Hold(55, 3); }, ""},
        {"ItemOneShort", none, ItemShop, [] { Hold(55, 2); }, "string#309"},
        {"CrusadePointsWithoutBalance", none, CrusadeShop, [] { Coins(0, 0); }, ""},
    };
    // Each case alters a copy of this pool and a copy of the shop entry, so neither the shared
    // settings nor the next case see the change.
    const auto original = wnd.DrawCards[static_cast<size_t>(wnd.SelectIndex)];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Coins(1000, 1000);
        auto pool = std::make_shared<DrawCardData>(*original);
        ShopItemSetting shop = *Shop(c.Shop);
        c.Set(*pool, shop);
        // CheckDraw is given only the shop entry and takes the pool from the window's selected
        // page, so the altered copy has to stand in that slot.
        wnd.DrawCards[static_cast<size_t>(wnd.SelectIndex)] = pool;
        // Runs after the balances are set to 1000 and 1000, so a case that sets its own coins has
        // the last word.
        if (c.Hold) c.Hold();
        // The alert of the previous case must be gone, with a frame for its removal, or its text
        // would be read as this case's answer.
        AlertWnd::Delete();
        m_Clock.frames(1);
        // An empty expected text means that the check passes, so the same column gives both the
        // result and the alert.
        EXPECT_EQ(wnd.CheckDraw(&shop), *c.Alert == 0);
        EXPECT_EQ(AlertBody(), c.Alert);
        // Held items last from case to case; a ticket left over would pay for the next one.
        Hold(55, 0);
        Hold(56, 0);
    }
    // A missing shop entry is refused rather than dereferenced.
    EXPECT_FALSE(wnd.CheckDraw(nullptr));
}

// Follows a draw through its whole request: DrawCard only asks, the yes button sends, and the draw
// flag and the back key stay locked while the answer is awaited.
TEST_F(DrawCardWndTest, AConfirmedDrawSendsThePoolAndEntryAndLocksUntilTheReply) {
    DrawCardWnd& wnd = Open();
    wnd.DrawCard(DrawCardType::ONE_DRAW, Shop(MoneyShop));
    m_Clock.frames(2);
    AlertDrawWnd* ask = GData::AlertCanvas->getComponentInChildren<AlertDrawWnd>();
    ASSERT_NE(ask, nullptr);
    // The text carries the price and the number of draws, here 100 for 1.
    EXPECT_EQ(ask->CommentText->text(), "string#331 100,1");
    ask->ClickYesBtn();
    // The request leaves some frames after the tap, so the test waits for it, but for no more than
    // 20 frames.
    for (int i = 0; i < 20 && Sent<C2M_DrawCard>().empty(); ++i) m_Clock.frames(1);
    ASSERT_EQ(Sent<C2M_DrawCard>().size(), 1u);
    const auto& sent = *Sent<C2M_DrawCard>()[0];
    EXPECT_EQ(sent.Type, DrawCardType::ONE_DRAW);
    EXPECT_EQ(sent.DrawCardId, 1);
    EXPECT_EQ(sent.ShopId, MoneyShop);
    EXPECT_TRUE(GData::Get<DrawCardManager>().DrawBtnLock);
    EXPECT_TRUE(Escape().Locked());
    // A second tap while the request is out does nothing.
    wnd.SendDrawCard(DrawCardType::ONE_DRAW, Shop(MoneyShop));
    // Gives a second request the time to show up; without these frames the count below would prove
    // nothing.
    m_Clock.frames(3);
    EXPECT_EQ(Sent<C2M_DrawCard>().size(), 1u);
}

// Every road out of a draw request leaves the window usable; a failed again-draw shows the body
// that the reveal left hidden.
TEST_F(DrawCardWndTest, EveryDrawReplyFreesTheScreen) {
    using R = M2C_DrawCard::DrawCardResultType;
    // BodyShown is the state after the reply. A success without cards has nothing to reveal, so it
    // must bring the body back just as a failure does, only without an alert. With one card the
    // reveal takes over and the body stays hidden.
    const struct {
        const char* Name;
        bool Again;
        R Result;
        int Cards;
        bool BodyShown;
        const char* Alert;
    } cases[] = {
        {"FailedAgainDraw", true, R::COIN_NOT_ENOUGH, 0, true, "string#309"},
        {"FailedFirstDraw", false, R::DRAWCARD_IS_LIMIT, 0, true, "string#315"},
        {"EmptyAgainDraw", true, R::SUCCESS, 0, true, ""},
        {"Success", true, R::SUCCESS, 1, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        DrawCardWnd& wnd = Open();
        auto& pools = GData::Get<DrawCardManager>();
        if (c.Again) {
            pools.DrawBtnLock = true;  // the reveal's again-draw takes the flag
            auto send = std::make_shared<C2M_DrawCard>();
            send->Type = DrawCardType::MULTI_DRAW;
            send->DrawCardId = 1;
            send->ShopId = TenShop;
            wnd.AgainDrawCard(send);
        } else {
            wnd.SendDrawCard(DrawCardType::MULTI_DRAW, Shop(TenShop));
        }
        // Sent requests pile up over the cases, so the wait looks for a change in the count and
        // not for a first request.
        const size_t before = Sent<C2M_DrawCard>().size();
        for (int i = 0; i < 20 && Sent<C2M_DrawCard>().size() == before; ++i) m_Clock.frames(1);
        m_Clock.frames(3);
        EXPECT_TRUE(Escape().Locked());
        // An again-draw starts from the reveal, where the body is hidden, and keeps it so while
        // waiting; a first draw leaves the body up.
        EXPECT_EQ(wnd.MainPart->activeSelf(), !c.Again);

        // As the network does: the reply ends the request, then its handler runs.
        Kit::Request::Arrived(M2C_DrawCard::StaticType());
        m_Draws.Handle(*Reply(c.Result, c.Cards));
        m_Clock.frames(10);
        EXPECT_FALSE(pools.DrawBtnLock);
        EXPECT_EQ(wnd.MainPart->activeSelf(), c.BodyShown);
        // After a successful draw with a card the reveal is running and may hold the back key and
        // the mask itself, so they are checked only where the window is back in use.
        if (c.BodyShown) {
            EXPECT_FALSE(Escape().Locked());
            EXPECT_FALSE(MaskUp());
        }
        EXPECT_EQ(AlertBody(), c.Alert);
        AlertWnd::Delete();
        wnd.sceneObject().setActive(false);
        // The window has to go before the next case, or Open would find this one and return it.
        m_Scene.destroy(wnd.sceneObject());
        // The draw screen hangs under the world parent and the reveal under the main canvas, not
        // under the window, so destroying the window does not remove them. Inactive ones are
        // searched too.
        for (DrawScreen* screen : GData::WorldParent->getComponentsInChildren<DrawScreen>(true))
            m_Scene.destroy(screen->sceneObject());
        for (DrawCardShow* show : GData::MainCanvas->getComponentsInChildren<DrawCardShow>(true))
            m_Scene.destroy(show->sceneObject());
        m_Clock.frames(2);
    }
}

// Pages wrap at both ends; a drag turns at most one page, and only past the sensitivity.
TEST_F(DrawCardWndTest, PagesWrapAndOneDragTurnsOnePage) {
    DrawCardWnd& wnd = Open();
    ASSERT_EQ(wnd.DrawCards.size(), 2u);  // the pool, then the main-story pool
    ASSERT_EQ(wnd.SelectIndex, 0);
    // One drag runs until End. The first 0.6 turns to page 1; the second 0.6 and even -3.0 belong
    // to the same drag and turn nothing. Once the drag has ended, -0.6 turns again.
    const struct {
        float Delta;
        bool End;
        int Page;
    } steps[] = {{0.4f, false, 0}, {0.6f, false, 1}, {0.6f, false, 1}, {-3.0f, true, 1}, {-0.6f, false, 0}};
    for (const auto& step : steps) {
        wnd.Drage(step.Delta);
        if (step.End) wnd.EndDrage();
        m_Clock.frames(5);
        EXPECT_EQ(wnd.SelectIndex, step.Page) << step.Delta;
    }
    // Closes the last drag of the table before pages are turned directly. With two pages, -1 from
    // page 0 wraps to 1 and +1 from page 1 wraps to 0.
    wnd.EndDrage();
    wnd.ChangePage(-1);
    EXPECT_EQ(wnd.SelectIndex, 1);
    wnd.ChangePage(1);
    EXPECT_EQ(wnd.SelectIndex, 0);
    // Nothing turns while a draw is pending.
    GData::Get<DrawCardManager>().DrawBtnLock = true;
    wnd.ChangePage(1);
    EXPECT_EQ(wnd.SelectIndex, 0);
}

// The short way through the rates: they open over the window with the selected pool's own data,
// and their back action returns the body within the call itself.
TEST_F(DrawCardWndTest, TheRatesOpenOverTheSelectedPoolAndHandTheBodyBack) {
    DrawCardWnd& wnd = Open();
    wnd.OpenDrawCardRate();
    // The rates appear only after the interface has left, so they are not there right after the
    // call.
    for (int i = 0; i < 30 && !wnd.sceneObject().getComponentInChildren<DrawCardRate>(); ++i) m_Clock.frames(1);
    DrawCardRate* rates = wnd.sceneObject().getComponentInChildren<DrawCardRate>();
    ASSERT_NE(rates, nullptr);
    EXPECT_EQ(rates->Data, wnd.SelectData());
    EXPECT_FALSE(wnd.MainPart->activeSelf());
    // The window's lock is already free while the rates are open; it covers the way out and the
    // way back, not the stay.
    EXPECT_FALSE(wnd.CommonLock);
    ASSERT_TRUE(rates->BackAction);
    rates->BackAction();
    EXPECT_TRUE(wnd.MainPart->activeSelf());
}

// The rates wait for the interface to leave, and the window takes no input until it has come back.
TEST_F(DrawCardWndTest, TheInterfaceLeavesBeforeTheRatesAndComesBackAfterThem) {
    DrawCardWnd& wnd = Open();
    ASSERT_GE(wnd.DrawCards.size(), 2u);
    struct Tween {
        const char* Name;
        UI::UITweener* Tween;
        // The delay depends on the direction. Going out, the buttons start at once, the banner at
        // 0.2 and the outer parts at 0.33; coming back, the buttons follow 0.13 after the rest.
        float ExitDelay, ReturnDelay;
    };
    std::vector<Tween> tweens = {
        {"BannerAlpha", wnd.BannerTweenA.get(), 0.2f, 0.0f},
        {"BannerScale", wnd.BannerTweenS.get(), 0.2f, 0.0f},
        {"RightCircle", wnd.RightCircleTweenP.get(), 0.33f, 0.0f},
        {"LeftCircle", wnd.LeftCircleTweenP.get(), 0.33f, 0.0f},
        {"HomeBtn", wnd.HomeBtnTweenP.get(), 0.33f, 0.0f},
        {"Point", wnd.PointTweenP.get(), 0.33f, 0.0f},
    };
    // A button can be missing or hidden for a pool, and only visible ones are animated.
    for (DrawButton* button : {wnd.OneDrawButton.get(), wnd.TenDrawButton.get(), wnd.ExtraOneDrawButton.get()})
        if (button && button->sceneObject().activeInHierarchy()) {
            tweens.push_back({"ButtonScale", button->TweenS.get(), 0.0f, 0.13f});
            tweens.push_back({"ButtonAlpha", button->TweenA.get(), 0.0f, 0.13f});
        }
    // Six tweens are fixed, so more than six means that at least one button is checked as well.
    ASSERT_GT(tweens.size(), 6u);
    // Forward is the way out and backward the way back. Both are checked right after the call that
    // starts them, before a frame passes.
    auto expectPlaying = [&](bool forward) {
        for (const Tween& t : tweens) {
            SCOPED_TRACE(t.Name);
            ASSERT_NE(t.Tween, nullptr);
            EXPECT_TRUE(t.Tween->enabled());
            EXPECT_EQ(t.Tween->IsForward, forward);
            EXPECT_FLOAT_EQ(t.Tween->delay, forward ? t.ExitDelay : t.ReturnDelay);
        }
    };
    // Taken before anything moves, to show later that the parts return to exactly where they
    // stood.
    const Engine::Vector3 home = wnd.HomeBtnTweenP->sceneObject().transform().localPosition();

    wnd.OpenDrawCardRate();
    expectPlaying(true);
    m_Clock.frames(3);
    // InterfaceShowing is true while the interface is moving, not while it stands: it is false
    // again once the rates are open and also after the return has finished.
    EXPECT_TRUE(wnd.InterfaceShowing());
    EXPECT_TRUE(wnd.MainPart->activeSelf());
    EXPECT_TRUE(Escape().Locked());
    EXPECT_EQ(wnd.sceneObject().getComponentInChildren<DrawCardRate>(), nullptr);
    // A page turned now would change the pool under rates that are about to open, so the tap must
    // be ignored.
    wnd.ChangePage(1);
    EXPECT_EQ(wnd.SelectIndex, 0);

    for (int i = 0; i < 30 && !wnd.sceneObject().getComponentInChildren<DrawCardRate>(); ++i) m_Clock.frames(1);
    DrawCardRate* rates = wnd.sceneObject().getComponentInChildren<DrawCardRate>();
    ASSERT_NE(rates, nullptr);
    EXPECT_FALSE(wnd.InterfaceShowing());
    EXPECT_FALSE(wnd.MainPart->activeSelf());
    EXPECT_NE(wnd.HomeBtnTweenP->sceneObject().transform().localPosition(), home);
    EXPECT_FLOAT_EQ(wnd.BannerTweenA->value(), 0.0f);

    rates->BackAction();
    // The body is active at once so that its return can be seen, but the lock holds until the
    // tweens are done.
    EXPECT_TRUE(wnd.MainPart->activeSelf());
    EXPECT_TRUE(wnd.CommonLock);
    expectPlaying(false);
    m_Clock.frames(2);
    // A second close or a new tap on the rates during the return changes nothing.
    const float factor = wnd.HomeBtnTweenP->tweenFactor();
    // A restarted or reversed tween would change its factor or direction. No frame passes between
    // the two readings, so both must be exactly the same.
    rates->BackAction();
    wnd.OpenDrawCardRate();
    wnd.ChangePage(1);
    EXPECT_FLOAT_EQ(wnd.HomeBtnTweenP->tweenFactor(), factor);
    EXPECT_FALSE(wnd.HomeBtnTweenP->IsForward);
    EXPECT_EQ(wnd.SelectIndex, 0);

    for (int i = 0; i < 30 && wnd.CommonLock; ++i) m_Clock.frames(1);
    EXPECT_FALSE(wnd.CommonLock);
    EXPECT_FALSE(wnd.InterfaceShowing());
    EXPECT_EQ(wnd.HomeBtnTweenP->sceneObject().transform().localPosition(), home);
    EXPECT_FLOAT_EQ(wnd.BannerTweenA->value(), 1.0f);
    EXPECT_EQ(wnd.TenDrawButton->sceneObject().transform().localScale(), Engine::Vector3::one());
    // The same call that was ignored twice above now turns the page, which shows that input is
    // back.
    wnd.ChangePage(1);
    EXPECT_EQ(wnd.SelectIndex, 1);
}

// Points of pools that have ended become items through one request; the newcomer pool's points
// and empty records take no part.
TEST_F(DrawCardWndTest, StalePointsAreConvertedOnceInOneRequest) {
    // The records must exist before the window opens, since it gathers the ids while opening. Of
    // the five, 99998 is the newcomer pool, 1 is still running and 78 has no points, which leaves
    // 77 and 79.
    for (auto [pool, points] : {std::pair{int64_t{99998}, 50}, std::pair{int64_t{77}, 10}, std::pair{int64_t{1}, 30},
                                std::pair{int64_t{78}, 0}, std::pair{int64_t{79}, 5}}) {
        auto record = std::make_shared<GameCore::HeroSystem::Protocols::Structure::DrawGuaranteedData>();
        record->DrawCardId = pool;
        record->GuaranteedPoint = points;
        GData::Get<HeroManager>().UpdateGuaranteed(record);
    }
    DrawCardWnd& wnd = Open();
    EXPECT_EQ(wnd.PointTransItemDrawIds, (std::vector<int64_t>{77, 79}));
    EXPECT_EQ(AlertBody(), "string#6329");
    // Nothing is converted until the alert is confirmed; the OK button sends the one request with
    // both ids.
    AlertWnd::Instance->ClickOkBtn();
    for (int i = 0; i < 20 && Sent<GameCore::HeroSystem::Protocols::C2M_GuaranteedPointTransItem>().empty(); ++i)
        m_Clock.frames(1);
    const auto sent = Sent<GameCore::HeroSystem::Protocols::C2M_GuaranteedPointTransItem>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::vector<int64_t>(sent[0]->DrawCardIds.begin(), sent[0]->DrawCardIds.end()),
              (std::vector<int64_t>{77, 79}));
}

// Every page's banner is in the picture cache once the window stands, not only the first page's,
// so a page turned behind the mask never shows the banner of the page before.
TEST_F(DrawCardWndTest, EveryBannerIsCachedBeforeTheWindowStands) {
    // Only the PNG signature and header, without picture data. The lengths are given because the
    // pieces contain zero bytes, at which a plain C string would end.
    auto png = [] {
        std::string b = "\x89PNG\r\n\x1A\n";
        b += std::string("\0\0\0\x0DIHDR", 8);
        b += std::string("\0\0\0\x04\0\0\0\x02", 8);
        return b + std::string("\x08\x06\0\0\0", 5);
    }();
    auto http = std::make_shared<Platform::ScriptedHttpClient>();
    // Starts from the current services and swaps only the HTTP client, so the others go on
    // working.
    PlatformServices services = PlatformServices::Current();
    services.Http = http;
    PlatformServices::Install(services);
    for (const char* name : {"1", "2", "3"})
        http->Script(std::string("http://pictures/DrawCard/") + name, Platform::ScriptedHttpClient::Ok(png));
    auto& pictures = m_Root->addComponent<LoadTextureManager>();
    pictures.m_TextureSource = LoadTextureManager::TextureSource::Url;
    pictures.m_Url = "http://pictures/";
    m_Main->LoadTexture = &pictures;
    std::vector<std::shared_ptr<DrawCardData>> pools;
    for (int64_t id : {1, 2, 3}) {
        auto pool = Pool();
        pool->UniqueId = id;
        // The order follows the id, so that the pages, and with them the expected banners, come in
        // a known sequence.
        pool->Order = static_cast<int32_t>(id);
        pool->Banner = std::to_string(id);
        pools.push_back(pool);
    }
    GData::Get<DrawCardManager>().LoadDrawCard(pools);

    // Open is not used here because it runs ten frames more, in which a late banner could still
    // arrive. The loop below stops in the first frame that finds the window started. No pool has
    // the id 0, and the window then stands on the first page.
    m_Main->startRoutine(DrawCardWnd::Create(*GData::MainCanvas, 0));
    DrawCardWnd* wnd = nullptr;
    for (int i = 0; i < 100 && !(wnd && wnd->Started()); ++i) {
        m_Clock.frames(1);
        wnd = Wnd();
    }
    ASSERT_NE(wnd, nullptr);
    ASSERT_TRUE(wnd->Started());
    for (const char* name : {"DrawCard/1", "DrawCard/2", "DrawCard/3"})
        EXPECT_NE(pictures.Cached(name), nullptr) << name;
    EXPECT_EQ(wnd->MainBackground->sprite, pictures.Cached("DrawCard/1"));
    // A turned page shows its own banner as the mask covers it.
    wnd->ChangePage(1);
    // Enough frames for the mask to cover the window, which is when the banner is exchanged.
    m_Clock.frames(6);
    EXPECT_EQ(wnd->MainBackground->sprite, pictures.Cached("DrawCard/2"));
    // Takes the scripted client out again, so that later tests do not send their requests to it.
    PlatformServices::Install({});
}

// The crystal fades its particle renderers by the window's own rule: a material with both colour
// properties takes the colour of "_Color" into both, each halved; other renderers are left alone.
TEST_F(DrawCardWndTest, TheCrystalFadeWritesEveryParticleMaterialInTheColourOfColorFirst) {
    DrawCardWnd& wnd = Open();
    using Engine::Color;
    using Engine::Material;
    // An empty colour means that the material does not have that property, before the fade or
    // after it.
    struct Case {
        const char* Name;
        std::optional<Color> ColorIn, TintIn, ColorOut, TintOut;
    };
    // The fade value is 0.6. A single property has its alpha multiplied by it: 1 gives 0.6 and 0.5
    // gives 0.3. With both, the red of "_Color" goes into each at half strength, 1 * 0.6 / 2 =
    // 0.3, and the blue tint is lost.
    const Case cases[] = {
        {"ColorOnly", Color(1, 0, 0, 1), std::nullopt, Color(1, 0, 0, 0.6f), std::nullopt},
        {"TintOnly", std::nullopt, Color(0, 0, 1, 0.5f), std::nullopt, Color(0, 0, 1, 0.3f)},
        {"Both", Color(1, 0, 0, 1), Color(0, 0, 1, 0.5f), Color(1, 0, 0, 0.3f), Color(1, 0, 0, 0.3f)},
        {"Neither", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    Engine::SceneObject& effectObject = m_Scene.createObject("Crystal");
    auto& effect = effectObject.addComponent<Engine::ParticleSystem>();
    std::vector<Engine::ParticleSystemRenderer*> renderers;
    for (const Case& c : cases) {
        auto& r = effectObject.createChild(c.Name).addComponent<Engine::ParticleSystemRenderer>();
        r.material = std::make_shared<Material>();
        if (c.ColorIn) r.material->setColor("_Color", *c.ColorIn);
        if (c.TintIn) r.material->setColor("_TintColor", *c.TintIn);
        renderers.push_back(&r);
    }
    // A sprite renderer under the same effect, with a "_Color" the fade could write to, shows that
    // only particle renderers are touched.
    auto& sprite = effectObject.createChild("Sprite").addComponent<Engine::SpriteRenderer>();
    sprite.material = std::make_shared<Material>();
    sprite.material->setColor("_Color", Color(1, 1, 1, 1));

    // Start and end value are the same, so the expected colours do not depend on how far the fade
    // has come after two frames.
    wnd.startRoutine(wnd.EffectAlpha(&effect, 10.0f, 0.6f, 0.6f));
    m_Clock.frames(2);
    auto expectColor = [](const std::optional<Color>& got, const std::optional<Color>& want, const char* what) {
        // Also fails when the fade adds a property that the material did not have.
        ASSERT_EQ(got.has_value(), want.has_value()) << what;
        if (!want) return;
        EXPECT_NEAR(got->r, want->r, 1e-6f) << what;
        EXPECT_NEAR(got->g, want->g, 1e-6f) << what;
        EXPECT_NEAR(got->b, want->b, 1e-6f) << what;
        EXPECT_NEAR(got->a, want->a, 1e-6f) << what;
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].Name);
        expectColor(renderers[i]->material->getColor("_Color"), cases[i].ColorOut, "_Color");
        expectColor(renderers[i]->material->getColor("_TintColor"), cases[i].TintOut, "_TintColor");
    }
    EXPECT_FLOAT_EQ(sprite.material->getColor("_Color")->a, 1.0f) << "no particle renderer";
}

// The window's crystal draws, and fading it out changes its own material only: the template, and
// so the next window's crystal, keeps its colour.
TEST_F(DrawCardWndTest, TheCrystalDrawsAndItsFadeLeavesTheTemplateAsItWas) {
    DrawCardWnd& wnd = Open();
    ASSERT_TRUE(wnd.CrystalObj);
    ASSERT_TRUE(wnd.CrystalEffectPrefab);
    // Gives the tint's alpha, or -1 if there is no renderer or material, a value that no real tint
    // has and that fails the check above zero.
    auto tintOf = [](const Engine::ParticleSystem& effect) {
        const auto* r = effect.sceneObject().getComponentInChildren<Engine::ParticleSystemRenderer>(true);
        EXPECT_TRUE(r && r->material) << "the crystal has nothing to draw with";
        return r && r->material ? r->material->getColor("_TintColor").value_or(Engine::Color::clear()).a : -1.0f;
    };
    const float before = tintOf(*wnd.CrystalEffectPrefab);
    EXPECT_GT(before, 0.0f);
    wnd.startRoutine(wnd.EffectAlpha(wnd.CrystalObj, 1.0f, 1.0f, 0.0f));
    // Stops at 0.9 of the one-second fade from 1 to 0, when the alpha is clearly lower but the
    // routine has not yet ended.
    m_Clock.advance(0.9f);
    EXPECT_LT(tintOf(*wnd.CrystalObj), before);
    EXPECT_FLOAT_EQ(tintOf(*wnd.CrystalEffectPrefab), before);
}

// The tutorial pool's ten picks from seed 20261228, drawn by an independent MT19937: each pick is
// trunc(((a >> 5) * 2^26 + (b >> 6)) * 2^-53 * 2147483647) modulo the total weight 100, the first
// running sum (50, 80, 100) above it. Heroes 11 and 13 share a sub-group.
TEST_F(DrawCardWndTest, TutorialDrawMatchesTheServersGenerator) {
    auto& settings = GData::Settings();
    // Puts the three heroes into exceed group 7, for which the rows below give three steps of 20
    // points each, so that a repeated hero has a record to add points to.
    for (uint32_t id : {11u, 12u, 13u})
        const_cast<GameCore::HeroSystem::HeroSetting*>(settings.Hero->Find(id))->Exceed = 7;
    std::vector<std::shared_ptr<GameCore::HeroSystem::ExceedSetting>> exceeds;
    for (uint32_t times : {1u, 2u, 3u}) {
        auto row = std::make_shared<GameCore::HeroSystem::ExceedSetting>();
        row->GroupId = 7;
        row->ExceedTimes = times;
        exceeds.push_back(row);
        auto exp = std::make_shared<GameCore::ExpSetting>();
        exp->Level = times;
        exp->HeroExceedNeedTimes = 20;
        AddRow(settings.Exp, exp);
    }
    settings.Exceed = std::make_shared<Settings::SettingGroup<uint32_t, GameCore::HeroSystem::ExceedSetting>>();
    settings.Exceed->AddRange(exceeds);
    // The tutorial's pool and its shop entry are named by parameters, so these must be set before
    // the tutorial pool is created below.
    SetParameters({{GameCore::ParameterDefine::GuideDrawCardId, 3},
                   {GameCore::ParameterDefine::GuideAddDrawCardId, 3},
                   {GameCore::ParameterDefine::GuideDrawCardShopId, 2102}});

    DrawCardWnd& wnd = Open();
    // The window was opened on the ordinary pool; its list is replaced so that the selected page
    // is the tutorial's.
    wnd.DrawCards = {GData::Get<DrawCardManager>().CreateGuidDrawCardData()};
    wnd.SelectIndex = 0;

    // No seed yet: text 1003 and the flag freed.
    GData::Get<DrawCardManager>().DrawBtnLock = true;
    EXPECT_EQ(wnd.GuideDrawReply(), nullptr);
    EXPECT_EQ(AlertBody(), "string#1003");
    EXPECT_FALSE(GData::Get<DrawCardManager>().DrawBtnLock);
    AlertWnd::Delete();

    const int32_t seed = 20261228;
    GuideDrawState::Seed = seed;
    // Standard MT19937, seeded with the same 32 bits, so the expected picks owe nothing to the
    // code under test.
    std::mt19937 reference(static_cast<uint32_t>(seed));
    std::vector<uint32_t> expected;
    for (int i = 0; i < 10; ++i) {
        // Each pick uses two outputs, and their order matters: the first gives the upper 27 bits
        // of the fraction, the second the lower 26.
        const uint32_t a = reference(), b = reference();
        const double unit = (double(a >> 5) * 67108864.0 + double(b >> 6)) * (1.0 / 9007199254740992.0);
        // The fraction is below 1, so the product stays below 2147483647 and fits a signed 32-bit
        // number.
        const int32_t next = static_cast<int32_t>(unit * 2147483647.0);
        const int32_t r = next % 100;
        // The limits belong to the next hero: 49 is hero 11, 50 and 79 are hero 12, 80 is hero 13.
        expected.push_back(r < 50 ? 11u : r < 80 ? 12u : 13u);
    }

    auto reply = wnd.GuideDrawReply();
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->Result, M2C_DrawCard::DrawCardResultType::SUCCESS);
    EXPECT_EQ(reply->Type, DrawCardType::MULTI_DRAW);
    EXPECT_EQ(reply->ShopId, 2102u);
    EXPECT_EQ(reply->DrawCardId, 0);
    EXPECT_EQ(GuideDrawState::DrawTimes, 1);
    std::vector<uint32_t> drawn;
    // Counts the cards of heroes 11 and 13 together, as they share one record. For picks 11, 13,
    // 12, 11 the first is new, the second and fourth are repeats and the third is passed over.
    int32_t sub110 = 0;
    for (const auto& result : reply->ResultDatas.Items()) {
        drawn.push_back(result->HeroId);
        const bool repeat = result->HeroId != 12 ? sub110++ > 0 : false;
        if (result->HeroId == 12) continue;
        // The first of sub-group 110 is new; each later one adds a point to that same record.
        EXPECT_EQ(result->IsNew, !repeat);
        if (repeat) {
            EXPECT_EQ(result->AddExceedAccumnlationTimes, 1);
            // The old and new totals are compared with each other, so the check holds for
            // whichever repeat it is.
            EXPECT_EQ(result->NowExceedAccumulationTimes, result->OldExceedAccumulationTimes + 1);
        }
    }
    EXPECT_EQ(drawn, expected);

    // The next draw goes on with the same generator.
    for (int i = 0; i < 10; ++i) {
        // The reference is not seeded again: the first draw used 20 outputs and this one starts at
        // the 21st. A window that seeded its generator for each draw would repeat the first ten
        // picks.
        const uint32_t a = reference(), b = reference();
        const double unit = (double(a >> 5) * 67108864.0 + double(b >> 6)) * (1.0 / 9007199254740992.0);
        const int32_t r = static_cast<int32_t>(unit * 2147483647.0) % 100;
        expected[static_cast<size_t>(i)] = r < 50 ? 11u : r < 80 ? 12u : 13u;
    }
    auto again = wnd.GuideDrawReply();
    ASSERT_NE(again, nullptr);
    drawn.clear();
    for (const auto& result : again->ResultDatas.Items()) drawn.push_back(result->HeroId);
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(GuideDrawState::DrawTimes, 2);
}

// The tutorial's opening hands the window to the overlay, whose draw steps drive it, and goes on
// to the next step once.
TEST_F(DrawCardWndTest, TheTutorialOpeningRegistersWithTheOverlayAndAdvancesItOnce) {
    // Stands in for the overlay and only counts the calls to NextGuide, so no real tutorial step
    // runs.
    struct CountingGuide final : GuideWnd {
        int Steps = 0;
        void NextGuide() override { ++Steps; }
    };
    auto& guide = m_Scene.createObject("GuideWnd").addComponent<CountingGuide>();
    // Must be set before Open, because the window looks for the overlay while it is opening.
    GuideWnd::Instance = &guide;
    // Clears the static pointer on the way out even if an ASSERT ends the test early, so that it
    // does not outlive the guide.
    struct Unset {
        ~Unset() { GuideWnd::Instance = nullptr; }
    } unset;
    DrawCardWnd& wnd = Open(DrawCardManager::GuideDrawUID);
    EXPECT_EQ(guide.DrawWnd.get(), &wnd);
    EXPECT_EQ(guide.Steps, 1);
    // The ordinary pool is loaded too, yet the tutorial window offers its own pool alone.
    ASSERT_EQ(wnd.DrawCards.size(), 1u);
    EXPECT_EQ(wnd.DrawCards.front()->UniqueId, DrawCardManager::GuideDrawUID);
}

}  // namespace
}  // namespace Velmo::Testing

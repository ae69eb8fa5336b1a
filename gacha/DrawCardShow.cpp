/*
 * Turns the answer to a hero draw into the reveal window: one hidden card per hero, shown in order
 * with an animation ahead of new and exceed heroes, then the choice to close or draw again.
 * DrawCardShowInfo resolves the answer into pool, shop row and paying item, and the window asks it
 * for prices, checks and texts. TurnUp and NextCard hand control to each other until CardIndex has
 * passed the last card, when End opens the buttons. Lock bars closing and hero previews from start
 * to End, while DrawBtnLock, shared through DrawCardManager, keeps a second draw from being asked
 * for. Info has to be set before start runs, because the cards are built from it there.
 */
#include "gacha/DrawCardShow.h"

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "app/Network/Network.h"
#include "app/Screens/MainScreen.h"
#include "app/Screens/WindowCreators.h"
#include "gamecore/GuideSystem/GuideEnumerations.h"
#include "core/Loggers/Logger.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "equipment/ItemManager.h"
#include "gacha/AlertDrawWnd.h"
#include "gacha/DrawCardAni.h"
#include "gacha/DrawCardHeroWnd.h"
#include "gacha/DrawCardManager.h"
#include "gacha/DrawCardWnd.h"
#include "gacha/GachaSprites.h"
#include "gacha/GuideDrawState.h"
#include "gacha/ShopExtensions.h"
#include "gacha/ShopManager.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/DrawCardSetting.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/GuideSystem/Protocols/GuideProtocols.h"
#include "heroes/ExceedAni.h"
#include "heroes/HeroManager.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::HeroSystem::Protocols::C2M_DrawCard;
using GameCore::HeroSystem::Protocols::M2C_DrawCard;
using GameCore::HeroSystem::Protocols::Structure::DrawCardType;
using GameCore::ShopSystem::CoinType;
using GameCore::ShopSystem::ShopEffect;
using Velmo::Loggers::Logger;
using Texts = GameCore::GameSettingContextExtensions;

namespace {

// The id is tested as a signed 64-bit number before the cast: -1 would otherwise become 4294967295
// and be looked up as a real id. Gives null for an id below 1, a table that isn't loaded or an
// unknown id.
const GameCore::ItemSystem::ItemSetting* ItemRow(int64_t id) {
    const auto& items = GData::Settings().Item;
    return items && id > 0 ? items->Find(static_cast<uint32_t>(id)) : nullptr;
}

// Takes ItemRow's result as it comes, so a null row simply counts as an item not held.
std::shared_ptr<const DrawCardShowInfo::ItemData> Owned(const GameCore::ItemSystem::ItemSetting* row) {
    return row ? GData::Get<ItemManager>().GetItem(row->Id) : nullptr;
}

// The flag lets CheckAgainDraw serve both as a silent test, for End, and as one that tells the
// player the reason, for ClickAgainDrawCard.
void Alert(uint32_t text, bool show) {
    if (show) AlertWnd::Create(text, 0u);
}

}  // namespace

// --- the draw shown -------------------------------------------------------------------------

DrawCardShowInfo::DrawCardShowInfo(const M2C_DrawCard* data) {
    // Without an answer the card list stays empty and the pool and shop row are unset;
    // CheckAgainDraw then refuses and ConfirmMessage gives an empty text.
    if (!data) return;
    for (const auto& result : data->ResultDatas.Items())
        HeroInfos.push_back(std::make_shared<ShowCardHeroInfo>(result));
    DrawType = data->Type;
    auto& pools = GData::Get<DrawCardManager>();
    // Three ids stand for pools that have their own getters; any other id is looked up among the
    // manager's pools.
    switch (data->DrawCardId) {
    case DrawCardManager::StageDrawUID: DrawData = DrawCardWnd::GetMainStoryDrawCardData(); break;
    case DrawCardManager::SRTicketDrawUID: DrawData = pools.GetSRTicketDrawCardData(); break;
    case DrawCardManager::SSRTicketDrawUID: DrawData = pools.GetSSRTicketDrawCardData(); break;
    default: DrawData = pools.GetDrawCard(data->DrawCardId); break;
    }
    const auto& shops = GData::Settings().ShopItem;
    ShopXml = shops ? shops->Find(data->ShopId) : nullptr;
    // A draw is tied to at most one item. Parameter1 names an item that replaces the price and
    // wins over CoinParameter, which names the item the price is counted in. So with Parameter1 at
    // 7 and CoinParameter at 9, only item 7 is resolved and DrawItem stays null.
    if (ShopXml && ShopXml->Effect == ShopEffect::DRAW) {
        if (ShopXml->Parameter1 > 0) {
            RedemptionItemXml = ItemRow(ShopXml->Parameter1);
            RedemptionItem = Owned(RedemptionItemXml);
        } else if (ShopXml->CoinType == CoinType::ITEM && ShopXml->CoinParameter != 0) {
            DrawItemXml = ItemRow(ShopXml->CoinParameter);
            DrawItem = Owned(DrawItemXml);
        }
    }
}

// One piece is enough whatever the Price, unlike HaveDrawItem, where a price of 10 needs an amount
// of 10.
bool DrawCardShowInfo::HaveRedemptionItem() const { return RedemptionItem && RedemptionItem->Amount != 0; }

bool DrawCardShowInfo::HaveDrawItem() const { return DrawItem && ShopXml && DrawItem->Amount >= ShopXml->Price; }

std::shared_ptr<Sprite> DrawCardShowInfo::GetDrawCoinPicAndPrice(const ShowCardHero::AtlasPtr& coinAtlas,
                                                                 const ShowCardHero::AtlasPtr& itemAtlas,
                                                                 uint32_t& price) const {
    // Zeroed first so that a caller without a shop row still reads a defined price; start would
    // then print "x0".
    price = 0;
    if (!ShopXml) return nullptr;
    return ShopExtensions::GetDrawCoinPicAndPrice(ShopXml, coinAtlas, itemAtlas, price);
}

// The order decides which alert the player sees: pool closed, then purchase limit reached, then
// balance too low. The first failure ends the check, so at most one alert opens.
bool DrawCardShowInfo::CheckAgainDraw(bool showAlert) const {
    if (!DrawData || !ShopXml) return false;
    const auto now = GData::ServerTime();
    if (!DrawData->IsOpen(now)) {
        Alert(315, showAlert);
        return false;
    }
    if (GData::Get<ShopManager>().GetCanBuyAmount(ShopXml, now, 1) == 0) {
        Alert(310, showAlert);
        return false;
    }
    // A redemption item pays for the draw by itself, so no balance is looked at. It comes after
    // the pool and limit checks because it lifts neither.
    if (HaveRedemptionItem()) return true;
    const auto& coins = GData::CoinManager();
    bool enough = false;
    switch (ShopXml->CoinType) {
    case CoinType::MONEY: enough = coins.MoneyIsEnough(ShopXml->Price); break;
    case CoinType::POINT: enough = coins.TotalPointIsEnough(ShopXml->Price); break;
    case CoinType::CHARGE_POINT: enough = coins.PointIsEnough(ShopXml->Price); break;
    case CoinType::ITEM: {
        // Asks the manager again instead of using DrawItem, which the constructor leaves unset
        // when Parameter1 names a redemption item.
        auto owned = GData::Get<ItemManager>().GetItem(static_cast<uint32_t>(ShopXml->CoinParameter));
        enough = owned && owned->Amount >= ShopXml->Price;
        break;
    }
    // A coin type that can't pay for a draw is logged and refused without an alert, even when
    // showAlert is set.
    default:
        Logger::Instance().Error("Unknow CoinType : {0}", ShopXml->CoinType == CoinType::CRUSADE_POINT
                                                              ? std::string("CRUSADE_POINT")
                                                              : std::to_string(int(ShopXml->CoinType)));
        return false;
    }
    if (!enough) Alert(309, showAlert);
    return enough;
}

// Follows the same choice as CheckAgainDraw: with a redemption item in hand the coin bar shows
// that item, otherwise the shop row's normal currency.
std::optional<CoinInfoParameter> DrawCardShowInfo::GetCoinInfoParameter() const {
    if (!ShopXml) return std::nullopt;
    return HaveRedemptionItem() ? ShopExtensions::GetRedemptionCoinInfoParameter(ShopXml)
                                : ShopExtensions::GetCoinInfoParameter(ShopXml);
}

std::string DrawCardShowInfo::AgainDrawMessage() const { return ConfirmMessage(DrawType, DrawData.get(), ShopXml); }

// Builds the question from what would be spent: the item if it is held in a sufficient amount,
// otherwise the currency with the balances left after the draw. An ITEM price that isn't covered
// ends in the switch's default and gives an empty text, so callers should check affordability
// first.
std::string DrawCardShowInfo::ConfirmMessage(DrawCardType type, const DrawCardData* pool,
                                             const GameCore::ShopSystem::ShopItemSetting* shopXml) {
    if (!pool || !shopXml) return {};
    const auto& settings = GData::Settings();
    // Heroes the draw will give: 1 for a single draw, and for a multi draw the pool's times plus
    // its added ones, such as 10 + 1 = 11. Other types leave it at 0.
    int32_t n = 0;
    if (type == DrawCardType::ONE_DRAW || type == DrawCardType::EXTRA_ONE_DRAW)
        n = 1;
    else if (type == DrawCardType::MULTI_DRAW)
        n = pool->Times + pool->AddTimes;
    const uint32_t price = shopXml->Price;
    if (shopXml->Effect == ShopEffect::DRAW) {
        if (shopXml->Parameter1 != 0) {
            const auto* row = ItemRow(shopXml->Parameter1);
            // A non-null held also proves that row is non-null, since Owned gives null for a null
            // row; that is why row->Name needs no check of its own.
            if (auto held = Owned(row); held && held->Amount >= 1)
                return Texts::Format(settings, 332, 1, Velmo::StrOrEmpty(row->Name), n);
        } else if (shopXml->CoinType == CoinType::ITEM && shopXml->CoinParameter != 0) {
            const auto* row = ItemRow(shopXml->CoinParameter);
            if (auto held = Owned(row); held && held->Amount >= price)
                return Texts::Format(settings, 332, 1, Velmo::StrOrEmpty(row->Name), n);
        }
    }
    const auto& coins = GData::CoinManager();
    // Unsigned 32-bit throughout, as the balances are.
    const uint32_t total = coins.TotalPoint(), point = coins.Point(), freePoint = coins.FreePoint();
    switch (shopXml->CoinType) {
    case CoinType::MONEY: return Texts::Format(settings, 331, price, n);
    case CoinType::CHARGE_POINT:
        // Only paid points are spent, so the free balance is passed unchanged as the last value.
        // With total 700, point 500, free 200 and price 300, the remainders are 400, 200 and 200.
        // The price must be covered: 100 - 300 in unsigned 32 bits would print as 4294967096.
        return Texts::Format(settings, 328, price, n, total, point, freePoint, uint32_t(total - price),
                             uint32_t(point - price), freePoint);
    case CoinType::POINT: {
        // This price may draw on both balances, so CheckCostTotalPoint works out how it is split
        // and fills in what remains of each.
        uint32_t remainPoint = 0, remainFree = 0;
        coins.CheckCostTotalPoint(price, remainPoint, remainFree);
        return Texts::Format(settings, 328, price, n, total, point, freePoint, uint32_t(total - price), remainPoint,
                             remainFree);
    }
    default: return {};
    }
}

// Repeats the shown draw with the same type, pool and shop row. A missing pool or row goes out as
// id 0.
std::shared_ptr<C2M_DrawCard> DrawCardShowInfo::GetC2M_DrawCardProtocol() const {
    auto send = std::make_shared<C2M_DrawCard>();
    send->Type = DrawType;
    send->DrawCardId = DrawData ? DrawData->UniqueId : 0;
    send->ShopId = ShopXml ? ShopXml->Id : 0;
    return send;
}

// --- the reveal -----------------------------------------------------------------------------

const std::string DrawCardShow::Path = WindowPath::InBundles("GUI/DrawCard/DrawCardShow");

// Fills a grid row by row from index 0. Index Columns is the first card of the second row:
// remainder 0 gives x = MultiOriginX, quotient 1 gives y = MultiOriginY + StepY. Other draw types
// start from 0, so their first card sits at the parent's origin.
Vector3 DrawCardShow::CardPosition(DrawCardShowInfo::DrawCardType type, int index) {
    const bool multi = type == DrawCardType::MULTI_DRAW;
    const float x = (multi ? MultiOriginX : 0.0f) + static_cast<float>(index % Columns) * StepX;
    const float y = (multi ? MultiOriginY : 0.0f) + static_cast<float>(index / Columns) * StepY;
    return {x, y, 0.0f};
}

// Reports the references that are assigned while the show runs: the cards, the open question and
// the animations. A new field of that kind belongs in this list too.
void DrawCardShow::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    for (auto& card : ShowCardHeros) v(card);
    v(AskDrawWnd);
    v(DrawCardAnimation);
    v(ExceedAniAnimation);
    v(m_SkippedAni);
}

// End releases the hold and sets m_Ended, so switching a finished window off and on doesn't take
// the back key away again.
void DrawCardShow::onEnable() {
    // The back key stays dead until every card is turned.
    if (!m_Ended) m_EscapeLock.Hold();
}

void DrawCardShow::start() {
    // Registered from the beginning, but Close returns at once while Lock is set, so it takes
    // effect only after End.
    m_Escape.Push(Kit::Bound(*this, &DrawCardShow::Close));
    transform().setLocalScale(Vector3::one());
    if (WhiteBackground) WhiteBackground->setActive(true);
    for (auto& part : {SkipBtn, CloseBtn, AnimationMask, GuideAlertWnd})
        if (part) part->setActive(false);
    if (AgainDrawBtn) AgainDrawBtn->sceneObject().setActive(false);

    if (Info && ShowCardHeroPrefab) {
        for (size_t i = 0; i < Info->HeroInfos.size(); ++i) {
            // The position comes from i, so a skipped entry leaves a gap in the grid, while
            // ShowCardHeros stays dense and CardIndex can count straight through it.
            const auto& info = Info->HeroInfos[i];
            if (!info) continue;
            ShowCardHero& card =
                ComponentExtension::Duplicate(*ShowCardHeroPrefab, CardParent ? CardParent.get() : &sceneObject(),
                                              CardPosition(Info->DrawType, static_cast<int>(i)), false);
            card.OpenHeroWndAction = Kit::Bound(*this, &DrawCardShow::OpenDrawCardHeroWnd);
            card.sceneObject().setActive(true);
            card.SetData(info);
            // Filled but hidden: NextCard switches each card on when its turn comes.
            card.sceneObject().setActive(false);
            ShowCardHeros.emplace_back(&card);
        }
    }
    if (Info && AgainDrawBtn) {
        // Every type other than MULTI_DRAW gets the single-draw picture and word. The button is
        // only dressed here; End decides whether it is shown.
        const bool multi = Info->DrawType == DrawCardType::MULTI_DRAW;
        if (DrawCardShowAtlas) {
            AgainDrawBtn->sprite = DrawCardShowAtlas->getSprite(multi ? "Draw_Btn_Ten" : "Draw_Btn_One");
            AgainDrawBtn->setNativeSize();
        }
        if (DrawWord) DrawWord->setText(UIHost::GetString(multi ? 302 : 301));
        uint32_t price = 0;
        auto pic = Info->GetDrawCoinPicAndPrice(DrawCardShowAtlas, ItemAtlas, price);
        if (CoinPic) CoinPic->sprite = pic;
        if (DrawPrice) DrawPrice->setText("x" + std::to_string(price));
    }

    m_Events.Listen(GuideDrawState::ConfirmAction, *this, &DrawCardShow::GuideDrawConfirmCallBack);

    // Must come before TurnUp. When no card has an animation, TurnUp and NextCard run through the
    // whole list inside this call and End clears Lock; setting it afterwards would leave the
    // window locked for good.
    Lock = true;
    CardIndex = 0;
    if (SkipBtn) SkipBtn->setActive(true);
    if (Mask) Mask->setActive(true);
    if (WhiteBackground) WhiteBackground->setActive(false);
    TurnUp();
}

// Decides what precedes the card at CardIndex. An animation stops the chain here, and its
// CloseAction resumes it through NextCard; a plain card goes to NextCard directly.
void DrawCardShow::TurnUp() {
    if (CardIndex >= static_cast<int>(ShowCardHeros.size())) {
        End();
        return;
    }
    ShowCardHero* card = ShowCardHeros[static_cast<size_t>(CardIndex)].get();
    // There is no test of Skip here, so new heroes are still presented after a skip, while exceed
    // animations are dropped. A card that is both new and exceed gets only this animation.
    if (card && card->IsNew() && DrawCardAniPrefab) {
        DrawCardAni& ani = ComponentExtension::Duplicate(
            *DrawCardAniPrefab, AnimationParent ? AnimationParent.get() : &sceneObject(), false);
        // Set before the animation is switched on, so that it can't close without moving the show
        // forward.
        ani.CloseAction = [this] { NextCard(); };
        ani.sceneObject().setActive(true);
        DrawCardAnimation = &ani;
        ani.SetData(card->Info);
        if (AnimationMask) AnimationMask->setActive(true);
        return;
    }
    if (card && card->IsExceed() && !Skip && ExceedAniPrefab) {
        // The first exceed of the account shows the exceed's help before its animation.
        auto show = Kit::Bound(*this, [index = CardIndex](DrawCardShow& s) { s.ShowExceedAni(index); });
        // The card's index travels with the callback, because the help may call back long after
        // this method has returned. Without a registered guide the animation starts straight away.
        if (WindowCreators::RunDispersionGuide)
            WindowCreators::RunDispersionGuide(GameCore::GuideSystem::DispersionGroup::DrawCard, show);
        else
            show();
        return;
    }
    NextCard();
}

// The test of ExceedAniAnimation also makes a repeated callback for the same card harmless, as it
// would otherwise put a second animation on top of the first.
void DrawCardShow::ShowExceedAni(int index) {
    // The show may have moved on (a skip) while the help was up.
    if (index != CardIndex || Skip || !ExceedAniPrefab || ExceedAniAnimation) return;
    // No range check is needed: TurnUp tested this index before passing it on, and it still equals
    // CardIndex.
    ShowCardHero* card = ShowCardHeros[static_cast<size_t>(CardIndex)].get();
    if (!card) return;
    ExceedAni& ani =
        ComponentExtension::Duplicate(*ExceedAniPrefab, AnimationParent ? AnimationParent.get() : &sceneObject(), false);
    ani.CloseAction = [this] { NextCard(); };
    ani.sceneObject().setActive(true);
    ExceedAniAnimation = &ani;
    ani.SetData(card->Info);
    if (AnimationMask) AnimationMask->setActive(true);
}

// Shows the current card, moves on by one and lets TurnUp look at the next. The animation
// references are cleared first, so that taps and hero previews no longer act on one that has
// closed. A null card is passed over but still counted, which keeps the chain moving.
void DrawCardShow::NextCard() {
    DrawCardAnimation = nullptr;
    ExceedAniAnimation = nullptr;
    if (WhiteBackground) WhiteBackground->setActive(false);
    if (CardIndex >= static_cast<int>(ShowCardHeros.size())) {
        End();
        return;
    }
    if (auto& card = ShowCardHeros[static_cast<size_t>(CardIndex)]) card->sceneObject().setActive(true);
    ++CardIndex;
    TurnUp();
}

// While a new hero's animation is up, the first tap may jump to its end and the next one closes
// it. m_SkippedAni holds the animation that was jumped, so the following card's animation gets its
// own first tap.
void DrawCardShow::ClickAnimationMask() {
    if (DrawCardAni* ani = DrawCardAnimation.get()) {
        // An animation already jumped to its end closes on the next tap, even when its dialog
        // never reports its full size.
        if (ani->CheckCanSkip() && m_SkippedAni.get() != ani) {
            ani->ClickSkip();
            m_SkippedAni = ani;
        } else {
            // Off before closing, not after: closing can lead through NextCard to another
            // animation, which switches the mask on again, and turning it off later would leave
            // that one without its tap area.
            if (AnimationMask) AnimationMask->setActive(false);
            ani->CloseObj();
        }
        return;
    }
    if (AnimationMask) AnimationMask->setActive(false);
    // With neither animation up, the show is waiting at the exceed help. NextCard then passes the
    // card by, and the late callback finds a different CardIndex and does nothing.
    if (ExceedAni* ani = ExceedAniAnimation.get())
        ani->CloseObj();
    else
        NextCard();
}

// Works once per show, as Skip isn't set back. With an animation open it only closes that, leaving
// the advance to CloseAction; calling NextCard as well would pass over a card.
void DrawCardShow::ClickSkip() {
    if (Skip) return;
    Skip = true;
    // The mask goes off before the show advances, since a later new hero switches it on again.
    for (auto& part : {SkipBtn, WhiteBackground, AnimationMask})
        if (part) part->setActive(false);
    if (DrawCardAni* ani = DrawCardAnimation.get())
        ani->CloseObj();
    else if (ExceedAni* exceed = ExceedAniAnimation.get())
        exceed->CloseObj();
    else
        NextCard();
}

void DrawCardShow::End() {
    if (AnimationMask) AnimationMask->setActive(false);
    if (SkipBtn) SkipBtn->setActive(false);
    // During the tutorial the player gets the draw-again or confirm choice in GuideAlertWnd
    // instead of the usual buttons, and no coin bar or exchange points.
    if (GuideWnd::Instance) {
        if (CloseBtn) CloseBtn->setActive(false);
        if (AgainDrawBtn) AgainDrawBtn->sceneObject().setActive(false);
        if (GuideAlertWnd) GuideAlertWnd->setActive(true);
    } else {
        if (CloseBtn) CloseBtn->setActive(true);
        if (AgainDrawBtn) AgainDrawBtn->sceneObject().setActive(Info && Info->CheckAgainDraw(false));
        if (CoinInfoPrefab && Info) {
            CoinInfo& coin = ComponentExtension::Duplicate(
                *CoinInfoPrefab, CoinInfoParent ? CoinInfoParent.get() : &sceneObject(), false);
            coin.sceneObject().setActive(true);
            coin.SetData(Info->GetCoinInfoParameter());
        }
        bool exchange = false;
        // One exchangeable row in the pool's group is enough to show the exchange points.
        if (Info && Info->DrawData) {
            const auto& table = GData::Settings().DrawCard;
            if (const auto* rows = table ? table->Find(Info->DrawData->GroupId) : nullptr)
                for (const auto& row : *rows) exchange = exchange || (row && row->CanExchange());
        }
        if (exchange && ExchangePoint) {
            // exchange can be true only if DrawData was found above, so it is used without another
            // check. A pool without a record shows 0.
            auto record = GData::Get<HeroManager>().GetDrawGuaranteed(Info->DrawData->UniqueId);
            ExchangePoint->setText(std::to_string(record ? record->GuaranteedPoint : 0));
        }
        if (ExchangeParent) ExchangeParent->setActive(exchange);
    }
    if (Mask) Mask->setActive(false);
    // Frees the lock that AgainDrawCard and GuideAgainDraw leave set on departure, so it covers
    // the time from the player's choice until a show has turned all its cards.
    GData::Get<DrawCardManager>().DrawBtnLock = false;
    Lock = false;
    m_Ended = true;
    m_EscapeLock.Release();
}

void DrawCardShow::OpenDrawCardHeroWnd(const GameCore::HeroSystem::HeroSetting* heroXml, int32_t exceed) {
    if (!heroXml || Lock || DrawCardAnimation || ExceedAniAnimation) return;
    // The id is copied because the preview opens later, from the mask's callback. Capturing values
    // instead of this keeps that callback independent of the window.
    const uint32_t heroId = heroXml->Id;
    MainScreen::IntoChangeMask(
        [heroId, exceed] {
            if (SceneObject* canvas = GData::MainCanvas.get())
                DrawCardHeroWnd::Open(*canvas, {heroId}, false, 1, exceed, nullptr);
        },
        ChangeMask::MaskType::LOADING, true);
}

void DrawCardShow::ClickAgainDrawCard() {
    // AskDrawWnd stops a second tap from stacking another question. CheckAgainDraw runs last, so
    // its alerts appear only when the tap would otherwise count.
    if (Lock || AskDrawWnd || !Info || !Info->CheckAgainDraw(true)) return;
    AskDrawWnd = AlertDrawWnd::Create(UIHost::GetString(AlertDrawWnd::TitleId), Info->AgainDrawMessage(),
                                      UIHost::GetString(AlertDrawWnd::YesId), UIHost::GetString(AlertDrawWnd::NoId),
                                      Kit::Bound(*this, &DrawCardShow::AgainDrawCard), nullptr);
}

void DrawCardShow::AgainDrawCard() {
    auto& pools = GData::Get<DrawCardManager>();
    // The question may have stood open for a while, so the shared lock is tested again on
    // confirmation. It stays set when the window leaves.
    if (pools.DrawBtnLock || !Info) return;
    pools.DrawBtnLock = true;
    LeaveForAgainDraw();
}

// Ends the window without looking at Lock; both callers have taken DrawBtnLock by then. The action
// comes last, after the back-key entry is gone, so what it opens doesn't meet this window's entry.
void DrawCardShow::LeaveForAgainDraw() {
    m_Closed = true;
    m_Escape.Remove();
    destroy(&sceneObject());
    UIHost::FreeUnusedAssets();
    if (AgainDrawCardAction) AgainDrawCardAction();
}

void DrawCardShow::Close() {
    if (Lock) return;
    // Setting Lock again turns a second tap or back key into a no-op, so CloseAction runs once.
    Lock = true;
    m_Closed = true;
    m_Escape.Remove();
    destroy(&sceneObject());
    UIHost::FreeUnusedAssets();
    if (CloseAction) CloseAction();
}

// The tutorial's repeat draw skips the question and the price check. The lock is taken before the
// mask starts, so the other tutorial button can't act while it is closing in.
void DrawCardShow::GuideAgainDraw() {
    auto& pools = GData::Get<DrawCardManager>();
    if (pools.DrawBtnLock || Lock) return;
    pools.DrawBtnLock = true;
    MainScreen::IntoChangeMask(Kit::Bound(*this, &DrawCardShow::LeaveForAgainDraw), ChangeMask::MaskType::CONNECTING,
                               false);
}

// Sends the tutorial's seed and draw count for the result the player keeps. Needs a running
// GuideWnd, whose group id goes into the message.
void DrawCardShow::GuideDrawCardConfirm() {
    auto& pools = GData::Get<DrawCardManager>();
    if (pools.DrawBtnLock || !GuideWnd::Instance) return;
    pools.DrawBtnLock = true;
    auto send = std::make_shared<GameCore::GuideSystem::Protocols::C2M_GuideDrawConfirm>();
    send->Seed = GuideDrawState::Seed;
    send->Times = GuideDrawState::DrawTimes;
    // The group the tutorial stands in as the player confirms.
    send->RecordGuideStep = GuideWnd::Instance->NowGroupId();
    // No answer in time: the player is asked to confirm again.
    auto timedOut = Kit::Bound(*this, [](DrawCardShow& show) {
        // Freed before the alert opens, because a retry enters GuideDrawCardConfirm again and
        // would return at once while the lock is set.
        GData::Get<DrawCardManager>().DrawBtnLock = false;
        // Closing the alert must not strand the tutorial on an unconfirmed draw: both ways retry.
        AlertWnd::Create(4714u, 0u, Kit::Bound(show, &DrawCardShow::GuideDrawCardConfirm),
                         Kit::Bound(show, &DrawCardShow::GuideDrawCardConfirm));
    });
    // No handler for the answer is passed here. The window closes when
    // GuideDrawState::ConfirmAction reaches GuideDrawConfirmCallBack.
    m_Confirm.Send<GameCore::GuideSystem::Protocols::M2C_GuideDrawConfirm>(
        send, {.Blur = false, .WhenCovered = true, .OnTimeout = timedOut});
}

// Relies on End having cleared Lock, as Close does nothing before that.
void DrawCardShow::GuideDrawConfirmCallBack() {
    GData::Get<DrawCardManager>().DrawBtnLock = false;
    Close();
}

void DrawCardShow::onDestroy() {
    // Covers a window destroyed by other means than its own buttons; after Close or
    // LeaveForAgainDraw this is a repeated removal.
    m_Escape.Remove();
    stopAllRoutines();
}

// Creates the window's objects and ties them to the fields. Parts that depend on the show's
// progress are built switched off, for start, TurnUp and End to switch on.
void BuildDrawCardShow(SceneObject& root) {
    using W = DrawCardShow;
    WindowBuilder<W> b(root);
    b.image("WhiteBackground", nullptr, "WhiteBackground");
    b.fill("WhiteBackground");
    b.object("WhiteBackground", &W::WhiteBackground);
    b.bind(&W::CardParent, b.holder("CardParent"));
    // Keeps the cards from a touch while they turn.
    b.image("Mask", nullptr, "common_mask").color = Color::clear();
    b.fill("Mask");
    b.object("Mask", &W::Mask).setActive(false);
    b.bind(&W::AnimationParent, b.holder("AnimationParent"));
    // Fully transparent, yet it is a button: it takes taps meant for a running animation without
    // covering it visibly.
    b.image("AnimationMask", nullptr, "common_mask").color = Color::clear();
    b.button("AnimationMask", &W::ClickAnimationMask);
    b.fill("AnimationMask");
    b.object("AnimationMask", &W::AnimationMask).setActive(false);
    b.image("SkipBtn", nullptr, "SkipBtn");
    b.button("SkipBtn", &W::ClickSkip);
    b.object("SkipBtn", &W::SkipBtn).setActive(false);
    b.image("CloseBtn", nullptr, "CloseBtn");
    b.button("CloseBtn", &W::Close);
    b.object("CloseBtn", &W::CloseBtn).setActive(false);
    b.bind(&W::CoinInfoParent, b.holder("CoinInfoParent"));
    b.object("ExchangeParent", &W::ExchangeParent).setActive(false);
    b.label("ExchangeParent/ExchangePoint", &W::ExchangePoint);
    // The button's own picture is the one the draw's kind names.
    b.image("AgainDrawBtn", &W::AgainDrawBtn, "Draw_Btn_One").sceneObject().setActive(false);
    b.button("AgainDrawBtn", &W::ClickAgainDrawCard);
    b.image("AgainDrawBtn/CoinPic", &W::CoinPic);
    b.label("AgainDrawBtn/DrawWord", &W::DrawWord);
    b.label("AgainDrawBtn/DrawPrice", &W::DrawPrice);
    b.object("GuideAlertWnd", &W::GuideAlertWnd).setActive(false);
    b.image("GuideAlertWnd/AgainBtn", nullptr, "AgainBtn");
    b.button("GuideAlertWnd/AgainBtn", &W::GuideAgainDraw);
    b.image("GuideAlertWnd/ConfirmBtn", nullptr, "ConfirmBtn");
    b.button("GuideAlertWnd/ConfirmBtn", &W::GuideDrawCardConfirm);

    // These templates are copied by start, TurnUp, ShowExceedAni and End. Each user tests its
    // template for null, so without an animation template the cards are simply turned without it.
    b.bindTemplate("Templates/ShowCardHero", BuildShowCardHero, &W::ShowCardHeroPrefab);
    b.bindTemplate("Templates/DrawCardAni", BuildDrawCardAni, &W::DrawCardAniPrefab);
    b.bindTemplate("Templates/ExceedAni", BuildExceedAni, &W::ExceedAniPrefab);
    b.bindTemplate("Templates/CoinInfo", BuildCoinInfo, &W::CoinInfoPrefab);
    // The again-draw button is sized to its picture: the sheet's pictures have the button art's size.
    b.window().DrawCardShowAtlas =
        Atlases::FromTables("DrawCardShowAtlas", GachaSprites::PayingItems,
                            {"Draw_Btn_One", "Draw_Btn_Ten", "MoneyIcon", "PointIcon"}, W::AgainDrawBtnSize);
    // Handed to GetDrawCoinPicAndPrice beside the coin atlas, for draws paid with an item.
    b.window().ItemAtlas = Atlases::ItemIcons("ItemAtlas", "Item");
    root.setActive(false);
}

namespace {
// Ties Path to the builder while the program's static objects are set up. Path is defined earlier
// in the same source file and so is initialised first; moving this line above it would register an
// unset string.
const AssetRegistration g_Registration(DrawCardShow::Path, BuildDrawCardShow);
}  // namespace

/*
 * Runs the draw window: its pools are pages, and the selected page decides the banner, prices,
 * currency displays and exchange part. StartUp builds the page list and refreshes the parts from
 * SelectData, which later handlers also read. A draw passes from a button through DrawCard's
 * checks and confirmation to SendDrawCard and SendDraw, and its reply comes back by event to
 * DrawCardCallBack, which hides the page and plays the draw screen; CardShowBack or AgainDrawCard
 * continues from there. The pool manager's DrawBtnLock, the window's CommonLock and the escape
 * locks keep these steps from overlapping. The last part builds the window's asset and registers
 * it.
 */
#include "gacha/DrawCardWnd.h"

#include <algorithm>

#include "app/Assets/LoadTextureManager.h"
#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "app/Network/Network.h"
#include "app/Screens/ChangeMask.h"
#include "app/Screens/MainScreen.h"
#include "app/Sound/SoundManager.h"
#include "core/Loggers/Logger.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/PointerEvents.h"
#include "engine/UI/WindowBuilder.h"
#include "equipment/ItemManager.h"
#include "gacha/AlertDrawWnd.h"
#include "gacha/DrawCardManager.h"
#include "gacha/DrawCardProtocolHandle.h"
#include "gacha/DrawCardRate.h"
#include "gacha/DrawScreen.h"
#include "gacha/GachaEffects.h"
#include "ui/Kit/ParticleEffect.h"
#include "gacha/GuarenteedSelectWnd.h"
#include "gacha/GuideDrawState.h"
#include "gacha/ShopExtensions.h"
#include "gacha/ShopManager.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/DrawCardSetting.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/StageSystem/StageBase/CharacterStageManagerBase.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "heroes/HeroExtensions.h"
#include "heroes/HeroManager.h"
#include "heroes/HeroProtocolHandle.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/ParticleExtensions.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Kit/Bound.h"
#include "ui/Rewards/MultiGetItem.h"
#include "ui/Rewards/SingleGetItem.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::ParameterDefine;
using GameCore::HeroSystem::Protocols::C2M_DrawCard;
using GameCore::HeroSystem::Protocols::M2C_DrawCard;
using GameCore::HeroSystem::Protocols::M2C_GuaranteedPointExchangeHero;
using GameCore::HeroSystem::Protocols::M2C_GuaranteedPointTransItem;
using GameCore::ShopSystem::CoinType;
using GameCore::ShopSystem::ShopEffect;
using Velmo::Loggers::Logger;
using Params = GameCore::GameSettingContextExtensions;

const std::string DrawCardWnd::Path = WindowPath::InBundles("GUI/DrawCard/DrawCardWnd");

namespace {

DrawCardManager& Pools() { return GData::Get<DrawCardManager>(); }

// One exchangeable row in the pool's main group is enough. Null rows are skipped, and a missing
// table or unknown group gives false, which hides the exchange part.
bool CanExchange(const DrawCardWnd::DrawCardData& pool) {
    const auto& table = GData::Settings().DrawCard;
    if (const auto* rows = table ? table->Find(pool.GroupId) : nullptr)
        for (const auto& row : *rows)
            if (row && row->CanExchange()) return true;
    return false;
}

// Either group will do: a pool whose main group has no rows still passes when its additional group
// has at least one.
bool HasDrawRows(const DrawCardWnd::DrawCardData& pool) {
    const auto& table = GData::Settings().DrawCard;
    auto has = [&table](uint32_t group) {
        const auto* rows = table ? table->Find(group) : nullptr;
        return rows && !rows->empty();
    };
    return has(pool.GroupId) || has(pool.AddGroupId);
}

// Ticket pools are kept or dropped by TicketDrawCanDraw instead of HaveDrawShop, so CardShowBack
// has to tell them apart by id.
bool IsTicketPool(int64_t id) {
    return id == DrawCardManager::SRTicketDrawUID || id == DrawCardManager::SSRTicketDrawUID;
}

}  // namespace

// --- creation and shared helpers ------------------------------------------------------------

Routine DrawCardWnd::Create(SceneObject& parent, int64_t drawCardDataId) {
    // The id reaches the window through the setup callback. StartUp reads it later to pick the
    // first page, and to enter the guide when it equals GuideDrawUID.
    Routine load = WindowLoader::Load<DrawCardWnd>(
        Path, &parent, [drawCardDataId](DrawCardWnd& w) { w.DefaultDrawCardDataId = drawCardDataId; }, nullptr);
    co_await std::move(load);
}

// The story pool depends on the stage manager currently stored. If there is none, if it is not a
// character stage manager, or if it has no draw setting, the pool is asked for with zero groups
// and an empty banner. The result may be null, so callers test it.
DrawCardWnd::DrawCardPtr DrawCardWnd::GetMainStoryDrawCardData() {
    const GameCore::StageSystem::StageSetting* stage = nullptr;
    if (auto* stages = dynamic_cast<GameCore::StageSystem::StageBase::CharacterStageManagerBase*>(
            GData::Find(StoreSlot::StageManager)))
        stage = stages->GetStageDrawSetting();
    return stage ? Pools().GetMainStoryDrawCardData(stage->DrawGroupId, stage->DrawAddGroupId,
                                                    Velmo::StrOrEmpty(stage->DrawBanner))
                 : Pools().GetMainStoryDrawCardData(0, 0, std::string());
}

// An index outside the list, such as the -1 used when no page is left, gives null instead of
// reading past the vector. Callers treat null as no page selected.
DrawCardWnd::DrawCardPtr DrawCardWnd::SelectData() const {
    return SelectIndex >= 0 && SelectIndex < static_cast<int>(DrawCards.size())
               ? DrawCards[static_cast<size_t>(SelectIndex)]
               : nullptr;
}

namespace {

// A tween on a hidden object never advances: it neither plays nor counts as running.
bool Running(const Velmo::UI::UITweener* tween) {
    return tween && tween->enabled() && tween->sceneObject().activeInHierarchy();
}

void Play(Velmo::UI::UITweener* tween, bool forward, float delay) {
    if (!tween || !tween->sceneObject().activeInHierarchy()) return;
    tween->delay = delay;
    tween->ResetToPlay(forward);
}

}  // namespace

// The order matters: PlayInterfaceTweens gives the first two entries, the banner's fade and zoom,
// their own delay, and the remaining four the other one. A tween put in front of them would shift
// that split.
std::array<Velmo::UI::UITweener*, 6> DrawCardWnd::InterfaceTweens() const {
    return {BannerTweenA.get(),     BannerTweenS.get(),  RightCircleTweenP.get(),
            LeftCircleTweenP.get(), HomeBtnTweenP.get(), PointTweenP.get()};
}

// True while at least one interface tween or draw button is still moving. RateExit and RateReturn
// wait on it, and ChangePage refuses to turn a page during it.
bool DrawCardWnd::InterfaceShowing() const {
    for (const Velmo::UI::UITweener* tween : InterfaceTweens())
        if (Running(tween)) return true;
    for (const auto& button : {OneDrawButton, TenDrawButton, ExtraOneDrawButton})
        if (button && button->Playing()) return true;
    return false;
}

// Passes on the references the window fills at run time: the page dots, draw screen, crystal
// effect, currency displays and exchange window. A new run-time reference has to be added here to
// be visited as well.
void DrawCardWnd::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    for (auto& p : PagePoints) v(p);
    v(DrawScreenObj);
    v(CrystalObj);
    for (auto& c : CoinInfos) v(c);
    v(GuarenteedSelectWndObj);
}

// --- start-up -------------------------------------------------------------------------------

void DrawCardWnd::onEnable() {
    // The entry follows the window's active state. GuaranteedPointExchangeHeroBack hides the
    // window during the hero reveal, so the entry goes with onDisable and comes back here when the
    // window is shown again.
    m_Escape.Push([this] { BackToMainWnd(); });
}

void DrawCardWnd::onDisable() { m_Escape.Remove(); }

// Start-up is a routine because it waits over several frames for the banners to load.
void DrawCardWnd::start() { startRoutine(StartUp()); }

// Builds the page list afresh. Pools are added in the order regular, story, newcomer, ticket, and
// the final sort is stable, so pools with an equal Order keep that sequence.
void DrawCardWnd::BuildPages() {
    auto& pools = Pools();
    DrawCards.clear();
    for (const auto& pool : pools.GetDrawCards())
        if (pool && HeroExtensions::HaveDrawShop(*pool)) DrawCards.push_back(pool);
    // The story pool is added whenever it exists, without the shop test that the regular and
    // newcomer pools have to pass.
    if (auto story = GetMainStoryDrawCardData()) DrawCards.push_back(story);
    const auto& settings = GData::Settings();
    // The newcomer pool lasts this many days from the account's creation, end excluded. With 7
    // days, an account created on the 1st at 10:00 has the page until just before 10:00 on the
    // 8th, by server time.
    const auto days = Params::GetParameter<int32_t>(settings, ParameterDefine::Newbie_Draw_Survive_Days);
    const auto& account = GData::Character().Data();
    // An account without its creation time has no newcomer window.
    if (account && account->CreateRoleTime != Velmo::DateTime::MinValue() &&
        GData::ServerTime() < account->CreateRoleTime.AddDays(days))
        if (auto newbie = pools.GetNewbieDrawCardData(); newbie && HeroExtensions::HaveDrawShop(*newbie))
            DrawCards.push_back(newbie);
    // Ticket pools have their own test in place of HaveDrawShop, and either may be null.
    for (auto ticket : {pools.GetSRTicketDrawCardData(), pools.GetSSRTicketDrawCardData()})
        if (ticket && HeroExtensions::TicketDrawCanDraw(*ticket)) DrawCards.push_back(ticket);
    std::stable_sort(DrawCards.begin(), DrawCards.end(),
                     [](const DrawCardPtr& a, const DrawCardPtr& b) { return a->Order < b->Order; });
}

// Has two modes. Normally the pages are built and their banners loaded before the screen is
// uncovered; in the guide there is a single made-up pool, no banner and no page dots, and the draw
// screen is created straight away.
Routine DrawCardWnd::StartUp() {
    transform().setLocalScale(Vector3::one());
    auto& pools = Pools();
    const bool guide = DefaultDrawCardDataId == DrawCardManager::GuideDrawUID;
    if (!guide) {
        BuildPages();
        if (LoadTextureManager* textures = GData::LoadTexture())
            for (const auto& pool : DrawCards) {
                const std::string path = DrawCardManager::BannerPath(*pool);
                if (path.empty()) continue;
                // Each banner is in the picture cache before the next page's, so turning a page
                // behind the mask shows its banner at once.
                Image* shown = MainBackground && !MainBackground->sprite ? MainBackground.get() : nullptr;
                // The image is passed only while it has no sprite yet, which is so for the first
                // banner; later loads pass null and leave the shown picture alone. The loop below
                // finishes one load before the next begins.
                RoutineHandle load = textures->SetImage(shown, path);
                while (load.isRunning()) co_await NextFrame{};
            }
        // The asset is built with the banner hidden, so it appears here once the loading loop is
        // over.
        if (MainBackground) MainBackground->sceneObject().setActive(true);
    } else {
        // The guide overlay gets a pointer to this window so that it can drive the draw itself.
        if (GuideWnd* overlay = GuideWnd::Instance.get()) overlay->DrawWnd = this;
        DrawCards = {pools.CreateGuidDrawCardData()};
        // Outside the guide the draw screen is created by the first reply instead, in
        // DrawCardCallBack.
        CreateDrawScreen();
        // The player is kept because DrawCardCallBack stops the voice if it is still speaking when
        // the cards arrive.
        if (GuideOpenVoice && GData::Sound) VoicePlayer = GData::Sound->PlayVoice(GuideOpenVoice, false, false, 1.0f);
        if (PagePointParent) PagePointParent->setActive(false);
        if (SelectPagePoint) SelectPagePoint->setActive(false);
        if (MainBackground) MainBackground->sceneObject().setActive(false);
    }
    // The first page is the default. The search below replaces it when the requested id is found,
    // so an id whose pool is not among the pages simply opens page 0.
    if (!DrawCards.empty()) SelectIndex = 0;
    if (DefaultDrawCardDataId > 0)
        for (size_t i = 0; i < DrawCards.size(); ++i)
            if (DrawCards[i]->UniqueId == DefaultDrawCardDataId) SelectIndex = static_cast<int>(i);
    if (!guide) ShowBanner();

    // The crystal is a copy of the template under the window, 350 units below its centre.
    // CrystalObj keeps it because EffectAlpha fades it out when a draw begins and back in when the
    // page returns.
    if (CrystalEffectPrefab) {
        ParticleSystem& crystal =
            ComponentExtension::Duplicate(*CrystalEffectPrefab, &sceneObject(), Vector3{0.0f, -350.0f, 0.0f}, false);
        crystal.sceneObject().setActive(true);
        CrystalObj = &crystal;
    }
    for (auto& button : {OneDrawButton, TenDrawButton, ExtraOneDrawButton})
        if (button) button->ClickAction = Kit::Bound(*this, &DrawCardWnd::DrawCard);
    // The order counts: UpdatePage reads the position of a dot that UpdatePagePoint may have just
    // made, and UpdateCoinInfo reads the shop entries of the buttons that UpdateDrawPrice has just
    // filled.
    UpdatePagePoint();
    UpdateArrow();
    UpdatePage();
    UpdateDrawPrice();
    UpdateCoinInfo();
    // While the guide runs, the exchange part stays hidden and the player is not asked to convert
    // leftover points, as either would interrupt its steps.
    if (GuideWnd* overlay = GuideWnd::Instance.get()) {
        overlay->NextGuide();
        if (ExchangeParent) ExchangeParent->setActive(false);
    } else {
        RefreshExchangePart();
        GuaranteedPointTransItem();
    }
    m_Started = true;
    // The back key stays dead until the screen is uncovered (without the hub there is no mask).
    if (MainScreen::Instance()) {
        m_FadeLock.Hold();
        MainScreen::OutChangeMask(Kit::Bound(*this, [](DrawCardWnd& w) { w.m_FadeLock.Release(); }));
    }
    // Comes last, so no draw, coin or shop event reaches a handler while the pages and buttons are
    // still being set up.
    ListenToEvents();
}

// A second call does nothing once handlers are registered; registering them twice would handle one
// draw reply twice.
void DrawCardWnd::ListenToEvents() {
    if (m_Events.Count() > 0) return;
    m_Events.Listen(DrawCardProtocolHandle::AfterDrawCardAction, *this, &DrawCardWnd::DrawCardCallBack);
    m_Events.Listen(HeroProtocolHandle::GuaranteedPointExchangeHeroAction, *this,
                    &DrawCardWnd::GuaranteedPointExchangeHeroBack);
    m_Events.Listen(HeroProtocolHandle::GuaranteedPointTransItemAction, *this,
                    &DrawCardWnd::GuaranteedPointTransItemBack);
    // Balances and shop entries can change while the window is open, so these two events refresh
    // the currency displays and the button prices.
    m_Events.Listen(CoinManager::UpdateCoinAction(), *this, &DrawCardWnd::UpdateCoinInfo);
    m_Events.Listen(ShopManager::UpdateShopAction(), *this, &DrawCardWnd::UpdateDrawPrice);
}

// Creates the draw screen under the world parent, or under this window if there is no world
// parent. Its three callbacks are set before it is activated, so it can report back from the
// start.
void DrawCardWnd::CreateDrawScreen() {
    if (!DrawScreenPrefab) return;
    SceneObject* world = GData::WorldParent.get();
    DrawScreen& screen = ComponentExtension::Duplicate(*DrawScreenPrefab, world ? world : &sceneObject(), false);
    screen.CardShowBackAction = Kit::Bound(*this, &DrawCardWnd::CardShowBack);
    screen.AgainDrawCardAction = Kit::Bound(*this, &DrawCardWnd::AgainDrawCard);
    screen.CloseNextStepAction = Kit::Bound(*this, &DrawCardWnd::CloseNextStepMask);
    screen.sceneObject().setActive(true);
    screen.SetDate();
    DrawScreenObj = &screen;
}

// A pool without a banner path leaves the picture of the previous page in place, and no selected
// page leaves it too.
void DrawCardWnd::ShowBanner() {
    auto pool = SelectData();
    if (!pool || !MainBackground) return;
    if (LoadTextureManager* textures = GData::LoadTexture()) {
        const std::string path = DrawCardManager::BannerPath(*pool);
        if (!path.empty()) textures->SetImage(MainBackground.get(), path);
    }
}

// --- pages ----------------------------------------------------------------------------------

void DrawCardWnd::ChangePage(int addPage) {
    // A page cannot turn while a draw is under way, while another transition holds the window, or
    // while the interface is still sliding.
    if (Pools().DrawBtnLock || CommonLock || InterfaceShowing()) return;
    const int count = static_cast<int>(DrawCards.size());
    // The index wraps at both ends. With four pages, going back from 0 gives -1 and then 3, and
    // going on from 3 gives 4 and then 0. Without pages both directions end at -1, which
    // SelectData reads as no page.
    SelectIndex += addPage;
    if (SelectIndex < 0)
        SelectIndex = count - 1;
    else if (SelectIndex >= count)
        SelectIndex = count == 0 ? -1 : 0;
    // The index has already changed, but the visible parts are redrawn only when the mask covers
    // the screen, so the player does not see the banner and the prices change separately. The mask
    // is lifted after the last of them.
    MainScreen::IntoChangeMask(Kit::Bound(*this,
                                          [](DrawCardWnd& w) {
                                              w.ShowBanner();
                                              w.RefreshExchangePart();
                                              w.UpdatePage();
                                              w.UpdateDrawPrice();
                                              w.UpdateCoinInfo();
                                              MainScreen::OutChangeMask();
                                          }),
                               ChangeMask::MaskType::LOADING, true);
}

// Receives the movement of a single drag event, not the distance since the drag began. Moving
// right past the sensitivity goes back a page, moving left goes on. Once Dragged is set, the rest
// of the drag is ignored, so one swipe asks for one page.
void DrawCardWnd::Drage(float deltaX) {
    if (Dragged) return;
    if (deltaX > DrageSensitivity)
        ChangePage(-1);
    else if (deltaX < -DrageSensitivity)
        ChangePage(1);
    else
        return;
    Dragged = true;
}

// Matches the dots to the pages by reusing them. With five dots and three pages, dots 0 to 2 are
// shown and 3 and 4 hidden; with three dots and five pages, two copies are made. The loop runs to
// the larger count so that both cases are covered.
void DrawCardWnd::UpdatePagePoint() {
    const size_t count = DrawCards.size();
    for (size_t i = 0; i < std::max(count, PagePoints.size()); ++i) {
        if (i < PagePoints.size()) {
            if (PagePoints[i]) PagePoints[i]->setActive(i < count);
            continue;
        }
        // Without the template no more dots can be made, and the existing ones have already been
        // set by this point.
        if (!PagePointPrefab) break;
        SceneObject& dot = SceneObjectExtension::Duplicate(
            *PagePointPrefab, PagePointParent ? PagePointParent.get() : &sceneObject(), false);
        dot.transform().setLocalScale(Vector3::one());
        dot.setActive(true);
        PagePoints.emplace_back(&dot);
    }
}

// Moves the marker onto the selected page's dot. If that page has no dot, or no page is selected,
// the marker goes to the parent's origin.
void DrawCardWnd::UpdatePage() {
    if (!SelectPagePoint) return;
    Vector3 position = Vector3::zero();
    if (SelectIndex >= 0 && SelectIndex < static_cast<int>(PagePoints.size()) &&
        PagePoints[static_cast<size_t>(SelectIndex)])
        position = PagePoints[static_cast<size_t>(SelectIndex)]->transform().localPosition();
    SelectPagePoint->transform().setLocalPosition(position);
}

// With fewer than two pages a turn would lead back to the same page, so the arrows are hidden.
void DrawCardWnd::UpdateArrow() {
    if (Arrows) Arrows->setActive(DrawCards.size() >= 2);
}

// --- prices and currencies ------------------------------------------------------------------

void DrawCardWnd::UpdateDrawPrice() {
    // With no page selected the buttons keep what they last showed. Otherwise each one gets the
    // pool's id and the shop entry for its own kind of draw.
    auto pool = SelectData();
    if (!pool) return;
    if (OneDrawButton) OneDrawButton->SetData(pool->UniqueId, HeroExtensions::GetOneDrawShop(*pool));
    if (TenDrawButton) TenDrawButton->SetData(pool->UniqueId, HeroExtensions::GetTenDrawShop(*pool));
    if (ExtraOneDrawButton) ExtraOneDrawButton->SetData(pool->UniqueId, HeroExtensions::GetExtraOneDrawShop(*pool));
}

void DrawCardWnd::UpdateCoinInfo() {
    // Collects the currencies from the buttons' shop entries, so it has to run after
    // UpdateDrawPrice when the page changes. A button without an entry adds nothing.
    std::vector<std::optional<CoinInfoParameter>> coins;
    for (auto& button : {OneDrawButton, TenDrawButton, ExtraOneDrawButton}) {
        const ShopItemSetting* shop = button ? button->DrawShopXml : nullptr;
        if (!shop) continue;
        auto coin = ShopExtensions::GetCoinInfoParameter(shop);
        // If the one-draw and the ten-draw cost the same coin, that coin is listed once. An entry
        // without coin information matches nothing in this comparison.
        if (std::none_of(coins.begin(), coins.end(), [&coin](const auto& c) { return c && c->IsSameCoin(coin); }))
            coins.push_back(coin);
        // A non-zero Parameter1 is the id of an item that can pay for the draw in place of its
        // coin, as CheckDraw accepts it, so its amount is shown beside the coin.
        if (shop->Parameter1 != 0) coins.push_back(ShopExtensions::GetRedemptionCoinInfoParameter(shop));
    }
    // The displays are reused like the page dots: surplus ones are hidden, and new ones are copied
    // from the template when the list grows.
    for (size_t i = 0; i < std::max(coins.size(), CoinInfos.size()); ++i) {
        if (i >= coins.size()) {
            if (CoinInfos[i]) CoinInfos[i]->sceneObject().setActive(false);
            continue;
        }
        if (i >= CoinInfos.size()) {
            if (!CoinInfoPrefab) break;
            CoinInfo& info = ComponentExtension::Duplicate(
                *CoinInfoPrefab, CoinInfoParent ? CoinInfoParent.get() : &sceneObject(), false);
            CoinInfos.emplace_back(&info);
        }
        if (CoinInfos[i]) {
            CoinInfos[i]->sceneObject().setActive(true);
            CoinInfos[i]->SetData(coins[i]);
        }
    }
}

// --- drawing --------------------------------------------------------------------------------

bool DrawCardWnd::CheckDraw(const ShopItemSetting* shopXml) {
    // Returns whether the draw may go ahead, with an alert for the first reason found against it.
    // A missing shop entry or page is refused silently. The checks run from the pool to the price,
    // so a closed pool is reported before a lack of money.
    auto pool = SelectData();
    if (!shopXml || !pool) return false;
    // The story pool follows the current stage, so it is looked up again here instead of being
    // taken from the page list built at start-up. It can be null by now, which the next check
    // refuses.
    if (pool->UniqueId == DrawCardManager::StageDrawUID) pool = GetMainStoryDrawCardData();
    const auto now = GData::ServerTime();
    auto refuse = [](uint32_t text) {
        AlertWnd::Create(text, 0u);
        return false;
    };
    if (!pool || !pool->IsOpen(now)) return refuse(315);
    if (GData::Get<ShopManager>().GetCanBuyAmount(shopXml, now, 1) == 0) return refuse(310);
    if (!HasDrawRows(*pool)) return refuse(325);
    auto& items = GData::Get<ItemManager>();
    // For a DRAW entry, holding a non-zero amount of the Parameter1 item settles the matter, and
    // the coin balance is not looked at.
    if (shopXml->Effect == ShopEffect::DRAW && shopXml->Parameter1 != 0)
        if (auto held = items.GetItem(static_cast<uint32_t>(shopXml->Parameter1)); held && held->Amount != 0)
            return true;
    const auto& coins = GData::CoinManager();
    bool enough = true;
    switch (shopXml->CoinType) {
    case CoinType::MONEY: enough = coins.MoneyIsEnough(shopXml->Price); break;
    case CoinType::POINT: enough = coins.TotalPointIsEnough(shopXml->Price); break;
    case CoinType::CHARGE_POINT: enough = coins.PointIsEnough(shopXml->Price); break;
    // The price is paid in items whose id is CoinParameter. The item needs a row in the item table
    // and an amount of at least the price: at a price of 10, holding 9 is refused and holding 10
    // passes.
    case CoinType::ITEM: {
        const auto& table = GData::Settings().Item;
        const auto id = static_cast<uint32_t>(shopXml->CoinParameter);
        auto held = items.GetItem(id);
        enough = table && table->Find(id) && held && held->Amount >= shopXml->Price;
        break;
    }
    // Other coin types have no balance test here, so enough stays true for them.
    default: break;
    }
    return enough ? true : refuse(309);
}

void DrawCardWnd::DrawCard(DrawCardType type, const ShopItemSetting* drawShop) {
    // The locks are tested before CheckDraw because CheckDraw opens alerts; a tap during a running
    // draw should do nothing at all.
    if (CommonLock || Pools().DrawBtnLock || !CheckDraw(drawShop)) return;
    auto pool = SelectData();
    const std::string text = DrawCardShowInfo::ConfirmMessage(type, pool.get(), drawShop);
    // Nothing is sent until the player confirms. The shop entry is captured as a plain pointer, so
    // it has to stay alive while the dialog is open.
    AlertDrawWnd::Create(UIHost::GetString(AlertDrawWnd::TitleId), text, UIHost::GetString(AlertDrawWnd::YesId),
                         UIHost::GetString(AlertDrawWnd::NoId),
                         Kit::Bound(*this, [type, drawShop](DrawCardWnd& w) { w.SendDrawCard(type, drawShop); }),
                         nullptr);
}

void DrawCardWnd::SendDraw(std::shared_ptr<C2M_DrawCard> send) {
    // The back key is held from the send until the reply has been handled or the draw has failed.
    // m_AwaitingReply tells update that a reply is still owed.
    m_DrawLock.Hold();
    m_AwaitingReply = true;
    // No reply in time: the draw buttons and the back key come back as after a refusal.
    auto timedOut = Kit::Bound(*this, [](DrawCardWnd& w) {
        Pools().DrawBtnLock = false;
        w.DrawFailed();
    });
    if (!m_Draw.Send<M2C_DrawCard>(std::move(send), {.Blur = false, .WhenCovered = true, .OnTimeout = timedOut}))
        timedOut();
}

void DrawCardWnd::SendDrawCard(DrawCardType type, const ShopItemSetting* shopXml) {
    auto& pools = Pools();
    // Tested again because time has passed since DrawCard opened the dialog, and a second
    // confirmation must not send a second draw. The lock is set before the message is built, and
    // update reads it as a sign that the draw is still open.
    if (pools.DrawBtnLock || !shopXml || m_Draw.Pending()) return;
    pools.DrawBtnLock = true;
    auto send = std::make_shared<C2M_DrawCard>();
    send->Type = type;
    auto pool = SelectData();
    send->DrawCardId = pool ? pool->UniqueId : 0;
    send->ShopId = shopXml->Id;
    SendDraw(std::move(send));
}

void DrawCardWnd::update() {
    // The draw handler clears the pending flag for every reply but raises the window's event only
    // on success: a reply that leaves no event behind has failed.
    if (!m_AwaitingReply || Pools().DrawBtnLock || m_Draw.Pending()) return;
    // A successful draw does not get here, as DrawCardCallBack has already cleared
    // m_AwaitingReply.
    DrawFailed();
}

// Common end of a refusal, a timeout or a failed send. It releases the back key and reloads prices
// and balances. If the page was hidden, as AgainDrawCard does before it sends, the page is brought
// back too; a first draw fails with the page still visible and skips that part.
void DrawCardWnd::DrawFailed() {
    m_AwaitingReply = false;
    m_DrawLock.Release();
    if (m_BodyHidden) {
        m_BodyHidden = false;
        if (MainPart) MainPart->setActive(true);
        // The guide runs without a banner, so the background stays hidden there.
        if (MainBackground && !GuideWnd::Instance) MainBackground->sceneObject().setActive(true);
        if (NextStepMask) NextStepMask->setActive(false);
        startRoutine(EffectAlpha(CrystalObj, 1.0f, 0.0f, 1.0f));
    }
    UpdateDrawPrice();
    UpdateCoinInfo();
}

void DrawCardWnd::DrawCardCallBack(const M2C_DrawCard& protocol) {
    m_AwaitingReply = false;
    // A reply without cards has nothing to play. The locks are released directly, and DrawFailed
    // is needed only when the page has to be shown again.
    if (protocol.ResultDatas.Items().empty()) {
        Pools().DrawBtnLock = false;
        m_DrawLock.Release();
        if (m_BodyHidden) DrawFailed();
        return;
    }
    // The event passes a reference, while the mask callback runs later, so the reply is copied
    // into shared ownership for it.
    auto reply = std::make_shared<M2C_DrawCard>(protocol);
    MainScreen::IntoChangeMask(Kit::Bound(*this,
                                          [reply](DrawCardWnd& w) {
                                              // The screen may be missing because this is the
                                              // first draw or because CardShowBack dropped the
                                              // last one. It has to exist before Play is called
                                              // below.
                                              if (!w.DrawScreenObj) w.CreateDrawScreen();
                                              if (w.VoicePlayer && w.VoicePlayer->IsPlaying()) w.VoicePlayer->Stop();
                                              if (w.NextStepMask) w.NextStepMask->setActive(true);
                                              // Fades the crystal from full to zero over 0.8
                                              // seconds while the draw screen takes over.
                                              w.startRoutine(w.EffectAlpha(w.CrystalObj, 0.8f, 1.0f, 0.0f));
                                              if (w.MainPart) w.MainPart->setActive(false);
                                              if (w.MainBackground) w.MainBackground->sceneObject().setActive(false);
                                              // Records that the page is hidden, so that a later
                                              // failure knows it must be restored.
                                              w.m_BodyHidden = true;
                                              // The draw screen holds the back key from here.
                                              if (DrawScreen* screen = w.DrawScreenObj.get())
                                                  screen->Play(reply);
                                              else
                                                  MainScreen::OutChangeMask();
                                              w.m_DrawLock.Release();
                                          }),
                               ChangeMask::MaskType::LOADING, true);
}

void DrawCardWnd::ClickNextStep() {
    // The mask is closed before the click is passed on, so one tap advances the draw screen by one
    // step.
    if (NextStepMask) NextStepMask->setActive(false);
    if (DrawScreen* screen = DrawScreenObj.get()) screen->ClickNextStep();
}

// Given to the draw screen as a callback, so it can take the mask away without a tap.
void DrawCardWnd::CloseNextStepMask() {
    if (NextStepMask) NextStepMask->setActive(false);
}

// Called when the cards have been closed without drawing again. It brings the page back, fades the
// crystal in over one second, and refreshes what the draw may have changed.
void DrawCardWnd::CardShowBack() {
    const bool guide = GuideWnd::Instance.get() != nullptr;
    // Dropping the reference makes the next draw create a new screen. The guide goes on using the
    // one made in StartUp.
    if (!guide) DrawScreenObj = nullptr;
    m_BodyHidden = false;
    if (MainPart) MainPart->setActive(true);
    startRoutine(EffectAlpha(CrystalObj, 1.0f, 0.0f, 1.0f));
    if (MainBackground && !guide) MainBackground->sceneObject().setActive(true);
    if (NextStepMask) NextStepMask->setActive(false);
    if (guide) {
        UpdateDrawPrice();
        UpdateCoinInfo();
        RefreshExchangePart();
        GuideWnd::Instance->NextGuide();
        return;
    }
    // The draw may have used up what kept this page open, for example the last ticket. With pages
    // A, B and a ticket page at index 2, the ticket page is erased and the window returns to page
    // A at index 0.
    if (auto pool = SelectData()) {
        const bool drawable = IsTicketPool(pool->UniqueId) ? HeroExtensions::TicketDrawCanDraw(*pool)
                                                           : HeroExtensions::HaveDrawShop(*pool);
        if (!drawable) {
            // SelectData returned a pool, so SelectIndex is known to lie inside the list and the
            // erase is valid.
            DrawCards.erase(DrawCards.begin() + SelectIndex);
            SelectIndex = DrawCards.empty() ? -1 : 0;
            ShowBanner();
            UpdateArrow();
            // The surplus dot is hidden before the marker is moved to the new page's dot.
            UpdatePagePoint();
            UpdatePage();
        }
    }
    UpdateDrawPrice();
    UpdateCoinInfo();
    RefreshExchangePart();
}

// Takes the message the draw screen has prepared for the same draw. The page is hidden first and
// m_BodyHidden set, so that a refusal or timeout brings it back through DrawFailed.
void DrawCardWnd::AgainDrawCard(std::shared_ptr<C2M_DrawCard> send) {
    if (MainPart) MainPart->setActive(false);
    if (MainBackground) MainBackground->sceneObject().setActive(false);
    if (NextStepMask) NextStepMask->setActive(false);
    m_BodyHidden = true;
    // The guide makes its own result instead of asking the server, so the message is not used.
    if (GuideWnd::Instance) {
        GuideDrawCard();
        return;
    }
    SendDraw(std::move(send));
}

void DrawCardWnd::GuideDrawCard() {
    // The made-up reply takes the same path as one from the server, so the draw screen plays both
    // alike.
    if (auto reply = GuideDrawReply()) DrawCardCallBack(*reply);
}

std::shared_ptr<M2C_DrawCard> DrawCardWnd::GuideDrawReply() {
    // A seed of 0 counts as no seed: the player gets an alert, the draw lock is opened and there
    // is no reply.
    if (GuideDrawState::Seed == 0) {
        AlertWnd::Create(1003u, 0u);
        Pools().DrawBtnLock = false;
        return nullptr;
    }
    // The generator is created once and kept between guide draws. Creating it again from the same
    // seed would restart the sequence and deal the same cards a second time.
    if (!GuideDrawState::Rand) {
        GuideDrawState::Rand = std::make_unique<Velmo::Utilities::MersenneTwister>(GuideDrawState::Seed);
        GuideDrawState::DrawTimes = 0;
    }
    auto pool = SelectData();
    if (!pool) {
        Logger::Instance().Warning("Guide Draw SelectData is null");
        return nullptr;
    }
    auto results = GData::Get<HeroManager>().GuideDraw(*GuideDrawState::Rand, pool.get());
    if (results.empty()) {
        Logger::Instance().Warning("Guide Draw is Failed, Length = {0}.", results.size());
        return nullptr;
    }
    // Counted after the checks, so a draw that gave no cards does not raise the number.
    ++GuideDrawState::DrawTimes;
    auto reply = std::make_shared<M2C_DrawCard>();
    reply->Result = M2C_DrawCard::DrawCardResultType::SUCCESS;
    // The result is marked as a ten-draw, and its shop entry comes from a game parameter, as no
    // button supplied one.
    reply->Type = DrawCardType::MULTI_DRAW;
    reply->ShopId = Params::GetParameter<uint32_t>(GData::Settings(), ParameterDefine::GuideDrawCardShopId);
    reply->ResultDatas = Velmo::Array<HeroManager::ResultPtr>(std::move(results));
    return reply;
}

// --- guaranteed points ----------------------------------------------------------------------

void DrawCardWnd::RefreshExchangePart() {
    // The points are written only for a pool that allows an exchange; otherwise the whole part is
    // hidden and its old text does not matter.
    auto pool = SelectData();
    const bool show = pool && CanExchange(*pool);
    if (show && ExchangePoint) ExchangePoint->setText(std::to_string(GuaranteedExchange::Points(pool->UniqueId)));
    if (ExchangeParent) ExchangeParent->setActive(show);
}

void DrawCardWnd::ClickExchangeBtn() {
    auto pool = SelectData();
    if (!pool || !CanExchange(*pool) || !GuarenteedSelectWndPreafb) return;
    // A selection window that is still open is closed first, so repeated taps do not stack copies.
    if (GuarenteedSelectWndObj) GuarenteedSelectWndObj->CloseWnd();
    GuarenteedSelectWnd& wnd = ComponentExtension::Duplicate(*GuarenteedSelectWndPreafb, &sceneObject(), false);
    wnd.sceneObject().setActive(true);
    wnd.SetData(pool);
    GuarenteedSelectWndObj = &wnd;
}

void DrawCardWnd::GuaranteedPointExchangeHeroBack(const M2C_GuaranteedPointExchangeHero& reply) {
    // Shared, because the reveal starts in a later callback, when the reply may be gone.
    auto hero = std::make_shared<ShowCardHeroInfo>(reply.ExchangeHero);
    MainScreen::IntoChangeMask(Kit::Bound(*this,
                                          [hero](DrawCardWnd& wnd) {
                                              wnd.sceneObject().setActive(false);
                                              SceneObject* canvas = GData::MainCanvas.get();
                                              if (!canvas) return;
                                              MainScreen::OpenItemGetHero(*canvas, {hero}, {},
                                                                          [back = Kit::Bound(wnd, [](DrawCardWnd& w) {
                                                                               // Runs when the reveal is finished: the window is
                                                                               // shown again, the points are read anew since the
                                                                               // exchange spent some, and the selection window is
                                                                               // closed.
                                                                               w.sceneObject().setActive(true);
                                                                               w.RefreshExchangePart();
                                                                               if (w.GuarenteedSelectWndObj)
                                                                                   w.GuarenteedSelectWndObj->CloseWnd();
                                                                           })](std::vector<GetItemPtr>) mutable {
                                                                              MainScreen::OutChangeMask();
                                                                              back();
                                                                          });
                                          }),
                               ChangeMask::MaskType::LOADING, true);
}

// Finds points left in pools that are no longer offered and asks to turn them into items. A record
// of 30 points whose pool is gone is listed; one whose pool still exists, or with 0 points, is
// not. An id found twice is listed once. The newcomer pool is left out.
void DrawCardWnd::GuaranteedPointTransItem() {
    PointTransItemDrawIds.clear();
    auto& heroes = GData::Get<HeroManager>();
    for (const auto& record : heroes.GuaranteedDatas()) {
        if (!record || record->DrawCardId == DrawCardManager::NewbieDrawUID) continue;
        // The story pool is not looked up by id but through the current stage, as elsewhere in
        // this window.
        auto pool = record->DrawCardId == DrawCardManager::StageDrawUID ? GetMainStoryDrawCardData()
                                                                        : Pools().GetDrawCard(record->DrawCardId);
        if (!pool && record->GuaranteedPoint > 0 &&
            std::find(PointTransItemDrawIds.begin(), PointTransItemDrawIds.end(), record->DrawCardId) ==
                PointTransItemDrawIds.end())
            PointTransItemDrawIds.push_back(record->DrawCardId);
    }
    if (PointTransItemDrawIds.empty()) return;
    // The same action is passed for both of the alert's callbacks, so the conversion is sent
    // whichever of the two runs.
    auto send = Kit::Bound(*this, &DrawCardWnd::SendTransItemProtocol);
    AlertWnd::Create(6329u, 0u, send, send);
}

void DrawCardWnd::SendTransItemProtocol() {
    auto send = std::make_shared<GameCore::HeroSystem::Protocols::C2M_GuaranteedPointTransItem>();
    send->DrawCardIds = Velmo::Array<int64_t>(PointTransItemDrawIds);
    m_TransItem.Send<M2C_GuaranteedPointTransItem>(send, {.WhenCovered = true});
}

void DrawCardWnd::GuaranteedPointTransItemBack(const M2C_GuaranteedPointTransItem& reply) {
    // The list is cleared whatever the result; it is collected anew the next time the window
    // starts.
    PointTransItemDrawIds.clear();
    if (reply.Result != M2C_GuaranteedPointTransItem::ResultType::Success) return;
    PointTransItems.assign(reply.GetItems.begin(), reply.GetItems.end());
    // The message gives one total: items of 3 and 5 are announced as 8. Null entries count as
    // nothing.
    uint64_t amount = 0;
    for (const auto& item : PointTransItems)
        if (item) amount += item->Amount;
    // The items are kept in PointTransItems because the popup opens only after this message is
    // confirmed.
    AlertWnd::Create(UIHost::GetString(1013), Params::Format(GData::Settings(), 6328, amount), UIHost::GetString(1002),
                     Kit::Bound(*this, [](DrawCardWnd& w) { w.OpenGetItem(w.PointTransItems); }));
}

void DrawCardWnd::OpenGetItem(const std::vector<GetItemPtr>& items) {
    SceneObject* parent = GetItemPart ? GetItemPart.get() : &sceneObject();
    // One item gets the single popup, and other counts, zero included, go to the list popup. If
    // the popup's asset is missing, nothing is opened.
    if (items.size() == 1) {
        auto prefab = AssetCatalogue::instance().load<Prefab>(SingleGetItem::Path);
        if (const SingleGetItem* source = prefab ? prefab->component<SingleGetItem>() : nullptr) {
            SingleGetItem& popup = ComponentExtension::Duplicate(*source, parent, false);
            // The single popup gets its own item with just the id and amount copied, so a null
            // entry becomes an empty item instead of a null pointer.
            auto item = std::make_shared<GameCore::QuestSystem::Protocols::Structure::GetItem>();
            if (items[0]) {
                item->ItemId = items[0]->ItemId;
                item->Amount = items[0]->Amount;
            }
            popup.Item = item;
            popup.sceneObject().setActive(true);
        }
        return;
    }
    auto prefab = AssetCatalogue::instance().load<Prefab>(MultiGetItem::Path);
    const MultiGetItem* source = prefab ? prefab->component<MultiGetItem>() : nullptr;
    if (!source) return;
    MultiGetItem& popup = ComponentExtension::Duplicate(*source, parent, false);
    popup.CloseAction = Kit::Bound(*this, [](DrawCardWnd& w) { w.PointTransItems.clear(); });
    popup.sceneObject().setActive(true);
    popup.SetData(items, UIHost::GetString(2249), 2260);
}

// --- rates and note -------------------------------------------------------------------------

void DrawCardWnd::OpenDrawCardRate() {
    auto pool = SelectData();
    if (CommonLock || !pool) return;
    // Two locks cover the way to the rates: the escape lock holds the back key until OpenRate has
    // created that window, and CommonLock blocks the other buttons until the mask is closed.
    m_RateLock.Hold();
    CommonLock = true;
    startRoutine(RateExit(pool));
}

void DrawCardWnd::PlayInterfaceTweens(bool forward, float bannerDelay, float restDelay) {
    // Indices 0 and 1 are the banner's tweens, by the order fixed in InterfaceTweens.
    const auto tweens = InterfaceTweens();
    for (size_t i = 0; i < tweens.size(); ++i) Play(tweens[i], forward, i < 2 ? bannerDelay : restDelay);
}

Routine DrawCardWnd::RateExit(DrawCardPtr pool) {
    for (auto& button : {OneDrawButton, TenDrawButton, ExtraOneDrawButton})
        if (button) button->Show(true, 0.0f);
    // The banner starts after 0.2 seconds and the other parts after 0.33. With tweens of 0.3
    // seconds, the last slide ends at about 0.63 seconds.
    PlayInterfaceTweens(true, 0.2f, 0.2f + 0.13f);
    co_await WaitWhile{[this] { return InterfaceShowing(); }};
    // Hidden only after the wait, because a tween on a hidden object would stop and the parts
    // would vanish instead of sliding out.
    if (MainPart) MainPart->setActive(false);
    MainScreen::IntoChangeMask(Kit::Bound(*this,
                                          [pool](DrawCardWnd& w) {
                                              // Has to be cleared before the rates open:
                                              // RateReturn gives up at once while CommonLock is
                                              // set, and the interface would then stay hidden.
                                              w.CommonLock = false;
                                              w.startRoutine(w.OpenRate(pool));
                                          }),
                               ChangeMask::MaskType::LOADING, false);
}

Routine DrawCardWnd::RateReturn() {
    // A second call during the return does nothing, so the tweens are not restarted halfway.
    if (CommonLock) co_return;
    CommonLock = true;
    // Comes before the tweens because Play skips parts that are hidden. Played backwards, they
    // bring the parts in from where RateExit left them.
    if (MainPart) MainPart->setActive(true);
    PlayInterfaceTweens(false, 0.0f, 0.0f);
    for (auto& button : {OneDrawButton, TenDrawButton, ExtraOneDrawButton})
        if (button) button->Show(false, 0.13f);
    co_await WaitWhile{[this] { return InterfaceShowing(); }};
    CommonLock = false;
}

Routine DrawCardWnd::OpenRate(DrawCardPtr pool) {
    // The callback given to the rates window starts the interface's return when that window
    // reports back.
    Routine open = DrawCardRate::Create(sceneObject(), pool,
                                        Kit::Bound(*this, [](DrawCardWnd& w) { w.startRoutine(w.RateReturn()); }));
    co_await std::move(open);
    // The rates window holds the back key itself until the screen is uncovered.
    m_RateLock.Release();
    // Without its asset no rates window lifts the mask: the window returns by itself.
    if (!sceneObject().getComponentInChildren<DrawCardRate>(true)) {
        MainScreen::OutChangeMask();
        startRoutine(RateReturn());
    }
}

void DrawCardWnd::ClickNoteBtn() {
    // CommonLock stops a second tap from opening the note twice; it is released under the mask,
    // just before the note window opens.
    if (CommonLock) return;
    CommonLock = true;
    MainScreen::IntoChangeMask(
        [self = Kit::Bound(*this, [](DrawCardWnd& w) { w.CommonLock = false; })]() mutable {
            self();
            MainScreen::OpenPrecautionsWnd(UIHost::GetString(339), UIHost::GetString(338));
        },
        ChangeMask::MaskType::LOADING, false);
}

// --- leaving --------------------------------------------------------------------------------

void DrawCardWnd::BackToMainWnd() {
    if (CommonLock || Pools().DrawBtnLock) return;
    // Not cleared again, as the window is destroyed once the mask is closed. Until then it refuses
    // further taps and page turns.
    CommonLock = true;
    MainScreen::IntoChangeMask(Kit::Bound(*this,
                                          [](DrawCardWnd& w) {
                                              // The draw screen normally hangs under the world
                                              // parent, not under this window, so destroying the
                                              // window would leave it behind.
                                              if (DrawScreen* screen = w.DrawScreenObj.get()) screen->Delete();
                                              UIHost::ReleaseAsset(Path);
                                              w.m_Escape.Remove();
                                              destroy(&w.sceneObject());
                                              UIHost::FreeUnusedAssets();
                                              MainScreen::OpenMainWnd();
                                          }),
                               ChangeMask::MaskType::LOADING, true);
}

Routine DrawCardWnd::EffectAlpha(Ref<ParticleSystem> effect, float delTime, float start, float end) {
    if (!effect) co_return;
    const auto renderers = GachaEffects::Renderers(effect->sceneObject());
    const float begin = sceneObject().scene()->time().time;
    while (true) {
        // Progress follows the scene clock, so the fade takes the same time at different frame
        // rates. From 1 to 0 over 0.8 seconds, the alpha is 0.5 after 0.4 seconds. The end test
        // precedes the division, so a duration of 0 does not divide by zero.
        const float t = sceneObject().scene()->time().time - begin;
        if (t >= delTime) break;
        const float f = t / delTime;
        // The window's own rule: the colour of "_Color" first (the draw scene takes "_TintColor").
        for (auto& r : renderers) ParticleExtensions::FadeAlpha(r.get(), start + (end - start) * f);
        co_await NextFrame{};
    }
}

// --- the asset ------------------------------------------------------------------------------

namespace {

template <class T>
T& ExitTween(SceneObject& object, float duration) {
    // Adds a tween that starts from the part's current value, so callers need to set just the end.
    // It is left disabled, as otherwise it would run when the window appears and not when Play
    // asks for it.
    T& tween = object.addComponent<T>();
    tween.duration = duration;
    tween.SetStartToCurrentValue();
    tween.setEnabled(false);
    return tween;
}

// Slides the part out by `offset` when played forward.
void BindSlide(WindowBuilder<DrawCardWnd>& b, SceneObject& part, AssetRef<Velmo::UI::TweenPosition> DrawCardWnd::*field,
               Vector3 offset) {
    auto& slide = ExitTween<Velmo::UI::TweenPosition>(part, 0.3f);
    // The target is relative to the layout: a part at x 400 with an offset of 600 slides to 1000,
    // and back to 400 when played in reverse.
    slide.to = slide.from + offset;
    b.bind(field, slide);
}

void BuildDrawCardWnd(SceneObject& root) {
    using W = DrawCardWnd;
    // Builds the object tree and binds its parts to the window's fields. Parts that depend on data
    // start hidden, and the methods above show them.
    WindowBuilder<W> b(root);
    SceneObject& banner = b.image("MainBackground", &W::MainBackground, "DrawBanner").sceneObject();
    banner.setActive(false);
    banner.addComponent<CanvasGroup>();
    // The zoom to 1.3 and the fade to 0 run together when the rates open, so the banner seems to
    // come towards the player as it disappears.
    auto& zoom = ExitTween<Velmo::UI::TweenScale>(banner, 0.3f);
    zoom.to = {1.3f, 1.3f, 1.0f};
    b.bind(&W::BannerTweenS, zoom);
    auto& fade = ExitTween<Velmo::UI::TweenAlpha>(banner, 0.3f);
    fade.to = 0.0f;
    b.bind(&W::BannerTweenA, fade);
    // A horizontal drag on the page turns it.
    auto& page = b.add<PointerEvents>("DragArea");
    page.drag.bind(b.window(), [](W& w, const PointerEventData& e) { w.Drage(e.delta.x); });
    page.endDrag.bind(b.window(), [](W& w, const PointerEventData&) { w.EndDrage(); });
    b.object("MainPart", &W::MainPart);
    b.bind(&W::CoinInfoParent, b.holder("MainPart/Coins"));
    b.bind(&W::PagePointParent, b.holder("MainPart/PagePoints"));
    b.image("MainPart/PagePoints/Select", nullptr, "PagePoint_Select");
    b.object("MainPart/PagePoints/Select", &W::SelectPagePoint);
    b.object("MainPart/Arrows", &W::Arrows);
    b.image("MainPart/Arrows/Left", nullptr, "ArrowLeft");
    b.button("MainPart/Arrows/Left", &W::PreviousPage);
    b.image("MainPart/Arrows/Right", nullptr, "ArrowRight");
    b.button("MainPart/Arrows/Right", &W::NextPage);
    b.image("MainPart/HomeBtn", nullptr, "HomeBtn");
    b.button("MainPart/HomeBtn", &W::BackToMainWnd);
    BindSlide(b, b.part("MainPart/HomeBtn"), &W::HomeBtnTweenP, {0.0f, 200.0f, 0.0f});
    // The slide moves the holder, so dots that are copied into it at run time move along.
    BindSlide(b, b.part("MainPart/PagePoints"), &W::PointTweenP, {0.0f, -200.0f, 0.0f});
    BindSlide(b, b.image("MainPart/RightCircle", nullptr, "RightCircle").sceneObject(), &W::RightCircleTweenP,
              {600.0f, 0.0f, 0.0f});
    BindSlide(b, b.image("MainPart/LeftCircle", nullptr, "LeftCircle").sceneObject(), &W::LeftCircleTweenP,
              {-600.0f, 0.0f, 0.0f});
    b.image("MainPart/RateBtn", nullptr, "RateBtn");
    b.button("MainPart/RateBtn", &W::OpenDrawCardRate);
    b.image("MainPart/NoteBtn", nullptr, "NoteBtn");
    b.button("MainPart/NoteBtn", &W::ClickNoteBtn);
    b.object("MainPart/ExchangeParent", &W::ExchangeParent).setActive(false);
    b.label("MainPart/ExchangeParent/ExchangePoint", &W::ExchangePoint);
    b.image("MainPart/ExchangeParent/ExchangeBtn", nullptr, "ExchangeBtn");
    b.button("MainPart/ExchangeParent/ExchangeBtn", &W::ClickExchangeBtn);
    const std::pair<const char*, AssetRef<DrawButton> W::*> buttons[] = {
        {"MainPart/OneDrawBtn", &W::OneDrawButton},
        {"MainPart/TenDrawBtn", &W::TenDrawButton},
        {"MainPart/ExtraOneDrawBtn", &W::ExtraOneDrawButton}};
    // Matched with the buttons by index, so the two lists have to be changed together.
    const DrawButton::DrawCardType types[] = {DrawButton::DrawCardType::ONE_DRAW, DrawButton::DrawCardType::MULTI_DRAW,
                                              DrawButton::DrawCardType::EXTRA_ONE_DRAW};
    for (size_t i = 0; i < 3; ++i) {
        SceneObject& object = b.object(buttons[i].first);
        BuildDrawButton(object);
        DrawButton& button = *object.getComponent<DrawButton>();
        button.DrawType = types[i];
        b.bind(buttons[i].second, button);
    }
    b.bind(&W::GetItemPart, b.holder("GetItemPart"));
    // A fully transparent image over the whole window: it shows nothing but gives the button an
    // area to catch taps on while the draw screen plays behind it.
    b.image("NextStepMask", nullptr, "common_mask").color = Color::clear();
    b.button("NextStepMask", &W::ClickNextStep);
    b.fill("NextStepMask");
    b.object("NextStepMask", &W::NextStepMask).setActive(false);

    SceneObject& dot = b.image("Templates/PagePoint", nullptr, "PagePoint").sceneObject();
    // The template stays hidden and the copies are switched on one by one in UpdatePagePoint.
    dot.setActive(false);
    b.bind(&W::PagePointPrefab, dot);
    b.bindTemplate("Templates/CoinInfo", BuildCoinInfo, &W::CoinInfoPrefab);
    b.bindTemplate("Templates/CrystalEffect", Kit::AdditiveEffect, &W::CrystalEffectPrefab);
    b.bindTemplate("Templates/DrawScreen", BuildDrawScreen, &W::DrawScreenPrefab);
    b.bindTemplate("Templates/GuarenteedSelectWnd", BuildGuarenteedSelectWnd, &W::GuarenteedSelectWndPreafb);
    b.window().GuideOpenVoice = std::make_shared<AudioClip>("GuideOpenVoice", 2.0f);
    root.setActive(false);
}

// Registers the builder under the path that Create loads. Path is defined earlier in the same
// source file, so it is initialised before this constant uses it; moving it below would break that
// order.
const AssetRegistration g_Registration(DrawCardWnd::Path, BuildDrawCardWnd);

}  // namespace

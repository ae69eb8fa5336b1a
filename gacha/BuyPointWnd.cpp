/*
 * Sells store products from a tabbed list and follows a purchase to its result. start() picks the
 * platform, then the tabs, then the product list IAPXmls, which ShowTab displays either as rows of
 * cells or as one recommended product. A tapped cell becomes SelectIAP and passes the spending
 * cap; the popup's confirmation leads to CheckIAPShop, the server's answer to BuyProudct and the
 * store's result to PurchasingBack. Cells report taps and ended countdowns upwards through
 * callbacks, row by row, to the window. Products, tabs and shops are plain pointers, those of the
 * lists pointing into the settings tables, which must outlive the window.
 */
#include "gacha/BuyPointWnd.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "app/GData.h"
#include "app/GameMainObject.h"
#include "app/Managers/CoinManager.h"
#include "app/Network/Network.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/MainScreen.h"
#include "core/Text/Format.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Console.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gacha/GachaSprites.h"
#include "gacha/IAPProtocolHandle.h"
#include "gacha/IAPShopManager.h"
#include "gacha/Purchaser.h"
#include "gacha/PurchaserExtensions.h"
#include "gacha/ShopExtensions.h"
#include "gacha/ShopMainWnd.h"
#include "gacha/ShopOverlay.h"
#include "gacha/VIPManager.h"
#include "gamecore/GameSettingContext.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Items/ItemKit.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/Rewards/MultiGetItem.h"
#include "ui/Rewards/SingleGetItem.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/UIHost.h"
#include "ui/Kit/Caption.h"

using namespace Velmo::Engine;
using GameCore::IAPSystem::C2M_CheckIAPShop;
using GameCore::IAPSystem::IAPSetting;
using GameCore::IAPSystem::LimitType;
using GameCore::IAPSystem::M2C_CheckIAPShop;
using GameCore::IAPSystem::ProductType;

namespace {

std::shared_ptr<Sprite> SpriteOf(const std::shared_ptr<SpriteAtlas>& atlas, const Velmo::String& name) {
    return atlas ? atlas->getSprite(Velmo::StrOrEmpty(name)) : nullptr;
}

// What remains of a product's limit now; a product without limit counts as one.
uint32_t Remaining(const IAPSetting& product) {
    // Returning 1 keeps a product without limit from reading as sold out, since the cell treats 0
    // as the sign to cover itself.
    if (product.Limit == LimitType::NONE) return 1;
    return GData::Get<IAPShopManager>().GetCanBuyAmount(&product, GData::ServerTime(), 0);
}

}  // namespace

// --- PointItem

std::optional<int32_t> PointItem::MonthCardDaysLeft(const IAPSetting& product) {
    // An answer of 0 still means a running card: with 30 hours left the result is 1, with 5 hours
    // left it is 0, and at the expiry time itself it is none. Callers therefore have to test
    // has_value() and not the number.
    const auto vip = GData::Get<VIPManager>().GetVIP(product.Id);
    const Velmo::DateTime now = GData::ServerTime();
    if (!vip || !(vip->ExpireTime > now)) return std::nullopt;
    return (vip->ExpireTime - now).Days();
}

// Cells are refilled with other products as the list scrolls or reloads, so both branches below
// also write the empty texts and switch off the covers they don't need. A new display element has
// to be reset here in the same way, or it keeps the look of the previous product.
void PointItem::SetData(const IAPSetting* product) {
    IAPXml = product;
    if (!product) {
        // Stops the countdown as well, so that update() has nothing to do for a slot without a
        // product.
        NeedUpdateReciprocalTime = false;
        sceneObject().setActive(false);
        return;
    }
    sceneObject().setActive(true);
    if (Icon) {
        Icon->sprite = SpriteOf(PointAtlas, product->Pic);
        Icon->setNativeSize();
    }
    if (Name) Name->setText(Velmo::StrOrEmpty(product->ProductName));
    if (Price) Price->setText(ItemKit::Format(PriceText, product->Price));

    if (product->Type == ProductType::MonthCard) {
        const auto days = MonthCardDaysLeft(*product);
        // For a month card the cover means that it is running, with the days left on it, and not
        // that it is sold out; a card that has run out loses the cover and can be bought again.
        if (LockObj) LockObj->setActive(days.has_value());
        if (LockText) LockText->setText(days ? ItemKit::Format(MonthCardDaysText, *days) : std::string());
        if (CanBuyAmount) CanBuyAmount->setText("");
    } else {
        const uint32_t remain = Remaining(*product);
        std::string text;
        // The period limits share one text with the period's word filled in; a limit of type LIMIT
        // has no period and uses its own text. Without a limit the text stays empty.
        switch (product->Limit) {
        case LimitType::DAY: text = ItemKit::Format(LimitPeriodText, remain, UIHost::GetString(DayWord)); break;
        case LimitType::WEEK: text = ItemKit::Format(LimitPeriodText, remain, UIHost::GetString(WeekWord)); break;
        case LimitType::MONTH: text = ItemKit::Format(LimitPeriodText, remain, UIHost::GetString(MonthWord)); break;
        case LimitType::LIMIT: text = ItemKit::Format(LimitForeverText, remain); break;
        default: break;
        }
        if (CanBuyAmount) CanBuyAmount->setText(text);
        if (LockObj) LockObj->setActive(remain == 0);
        if (LockText) LockText->setText(remain == 0 ? UIHost::GetString(SoldOutText) : std::string());
    }

    // MinValue stands for a product without an end, which gets no countdown. For the others the
    // text is written at once, as update() would leave the old one until the next step is due.
    NeedUpdateReciprocalTime = product->EndTime != Velmo::DateTime::MinValue();
    if (ReciprocalTime) ReciprocalTime->setActive(NeedUpdateReciprocalTime);
    if (NeedUpdateReciprocalTime) UpdateReciprocalTime();
}

void PointItem::UpdateReciprocalTime() {
    // The next step is set before any early return, so a tick that does nothing still waits. With
    // a scene time of 100 s and a step of 60 s, update() calls here again from 160 s on.
    NextUpdateTime = (scene() ? static_cast<float>(scene()->time().time) : 0.0f) + CountdownStep;
    if (!IAPXml) {
        NeedUpdateReciprocalTime = false;
        return;
    }
    const Velmo::DateTime now = GData::ServerTime();
    // The end itself is already past: at now == EndTime the countdown stops and the shop is asked
    // to refresh.
    if (now < IAPXml->EndTime) {
        if (ReciprocalTimeText) ReciprocalTimeText->setText(ShopItem::RemainTimeText(IAPXml->EndTime - now));
        return;
    }
    // Cleared before the callback, because the refresh may refill this very cell and set the flag
    // anew for another product; clearing it afterwards would stop that product's countdown.
    NeedUpdateReciprocalTime = false;
    if (RefreshShopAction) RefreshShopAction();
}

void PointItem::update() {
    if (NeedUpdateReciprocalTime && scene() && static_cast<float>(scene()->time().time) >= NextUpdateTime)
        UpdateReciprocalTime();
}

void PointItem::Click() {
    if (IAPXml && ClickAction) ClickAction(IAPXml);
}

// A sold-out product wears the same cover, and its tap has to end here.
void PointItem::ClickLock() {
    if (IAPXml && IAPXml->Type == ProductType::MonthCard) Click();
}

// The comparison uses the server's time, while the alert shows the end converted to the player's
// local time. Once the end has passed the tap does nothing.
void PointItem::ClickReciprocalTime() {
    if (!IAPXml || !(IAPXml->EndTime > GData::ServerTime())) return;
    const std::string end = Velmo::Text::Format("{0:yyyy/MM/dd HH:mm:ss}", IAPXml->EndTime.ToLocalTime());
    AlertWnd::Create(UIHost::GetString(EndTimeTitle), ItemKit::Format(EndTimeText, end),
                     UIHost::GetString(AlertWnd::DefaultButtonId));
}

// --- MultiPointItem

void MultiPointItem::SetData(std::span<const IAPSetting* const> products) {
    // Cells are made on the first fill and kept for later ones, so refilling a row creates no
    // objects. A short row still visits its three slots: with two products, slot 2 gets null and
    // hides itself.
    PointItems.resize(CellNumber);
    for (size_t i = 0; i < static_cast<size_t>(CellNumber); ++i) {
        Ref<PointItem>& cell = PointItems[i];
        if (!cell && PointItemTemplate) {
            cell = &ComponentExtension::Duplicate(*PointItemTemplate, &sceneObject(), false);
            // One name a slot, so that each product of a row can be addressed.
            cell->sceneObject().setName("PointItem" + std::to_string(i));
            // The callback looks up the row's ClickAction at the time of the tap instead of
            // copying it now. The cell is wired once, but the window assigns the row's actions on
            // each fill, and the cell then follows the latest ones.
            cell->ClickAction = Kit::Bound(*this, [](MultiPointItem& row, const IAPSetting* product) {
                if (row.ClickAction) row.ClickAction(product);
            });
            cell->RefreshShopAction = Kit::Bound(*this, [](MultiPointItem& row) {
                if (row.RefreshShopAction) row.RefreshShopAction();
            });
        }
        if (cell) cell->SetData(i < products.size() ? products[i] : nullptr);
    }
}

// --- RecommendShopWnd

void RecommendShopWnd::SetData(const IAPSetting* product) {
    IAPXml = product;
    // Without a product the last picture stays, while the button below is still brought up to
    // date.
    if (Background && product) Background->sprite = SpriteOf(RecommendAtlas, product->Pic);
    UpdateBuyBtn();
}

void RecommendShopWnd::UpdateBuyBtn() {
    // Stays false for types other than gift packages and month cards, so those keep their buy
    // button. PurchasingBack calls this method alone after a purchase, which is why it reads the
    // state afresh from the managers and not from SetData.
    bool bought = false;
    if (IAPXml && IAPXml->Type == ProductType::GiftPackage)
        bought = IAPXml->LimitAmount == 0 ||
                 GData::Get<IAPShopManager>().GetCanBuyAmount(IAPXml, GData::ServerTime(), IAPXml->LimitAmount) == 0;
    else if (IAPXml && IAPXml->Type == ProductType::MonthCard)
        bought = PointItem::MonthCardDaysLeft(*IAPXml).has_value();
    if (IsBuy) IsBuy->setActive(bought);
    if (BuyBtn) BuyBtn->sceneObject().setActive(!bought);
    if (BuyBtnWord) BuyBtnWord->setText(IAPXml && !bought ? ItemKit::Format(PriceText, IAPXml->Price) : std::string());
}

void RecommendShopWnd::ClickBuyBtn() {
    if (BuyAction) BuyAction();
}

// --- BuyPointCheckWnd

void BuyPointCheckWnd::SetData(const IAPSetting* product) {
    if (!product) return;
    if (ShopIcon) {
        ShopIcon->sprite = SpriteOf(ShopAtlas, product->Pic);
        ShopIcon->setNativeSize();
    }
    if (Price) Price->setText(ItemKit::Format(PriceText, product->Price));
    // Pushed after the null check, so a window without a product takes no back key. CloseWnd and
    // onDestroy both take the entry off again.
    m_Escape.Push(Kit::Bound(*this, &BuyPointCheckWnd::CloseWnd));
    std::string name = ItemKit::Format(PackText, product->Value1);
    // The bonus part is left out when Value2 is 0. With Value1 = 100 and Value2 = 20 the name is
    // the pack text for 100, a plus sign and the bonus text for 20.
    if (product->Value2 != 0) name += "+" + ItemKit::Format(BonusText, product->Value2);
    if (ShopName) ShopName->setText(name);
}

void BuyPointCheckWnd::ClickBuyBtn() {
    // The action has to run first: it is a member of this window, and CloseWnd destroys the
    // window's object.
    if (ClickBuyAction) ClickBuyAction();
    CloseWnd();
}

void BuyPointCheckWnd::CloseWnd() {
    // The entry goes before the object does, so the back key can't call into a window that is
    // closing. onDestroy repeats the removal for a window that is destroyed together with its
    // parent.
    m_Escape.Remove();
    destroy(&sceneObject());
}

// --- BuyPointWnd

std::vector<const GameCore::ShopSystem::ShopTabSetting*> BuyPointWnd::OpenTabs(uint32_t shopId, Platform platform) {
    std::vector<const ShopTabSetting*> tabs;
    const auto& table = GData::Settings().ShopTab;
    if (!table) return tabs;
    for (const auto& tab : *table)
        if (tab && tab->ShopId == shopId && ShopExtensions::HaveIAPItemCanBuy(*tab, platform))
            tabs.push_back(tab.get());
    // Equal orders keep their table order: tabs with the orders 1, 3, 2, 3 come out as the two 3s
    // in table order, then 2, then 1. CreateTabs relies on this when it takes the last one.
    std::stable_sort(tabs.begin(), tabs.end(), [](const auto* a, const auto* b) { return a->Order > b->Order; });
    return tabs;
}

std::vector<const IAPSetting*> BuyPointWnd::TabProducts(uint32_t tabId, Platform platform) {
    std::vector<const IAPSetting*> products;
    const auto& table = GData::Settings().IAP;
    if (!table) return products;
    // The time is read once, so all rows are judged at the same moment.
    const Velmo::DateTime now = GData::ServerTime();
    for (const auto& row : *table)
        if (row && row->PayPlatform == platform && row->ShopTabId == tabId && row->OnSale(now))
            products.push_back(row.get());
    return products;
}

// The order of the steps matters. The platform is needed to find the open tabs, the selected tab
// to find its products, and the products to show the tab. The event subscriptions come last, when
// there is a filled window for them to update.
void BuyPointWnd::start() {
    m_Escape.Push(Kit::Bound(*this, &BuyPointWnd::ClickBack));
    if (Scroller) {
        Scroller->setDataSource(*this);
        Scroller->cellSize = {Scroller->cellSize.x, RowHeight};
    }
    // The panel passes no product along: CheckIAPShop works on SelectIAP, which ShowTab sets to
    // the product it gives the panel.
    if (RecommendShopWnd) RecommendShopWnd->BuyAction = Kit::Bound(*this, [](BuyPointWnd& w) { w.CheckIAPShop(1); });
    NowPlatform = Purchaser::StorePlatform();
    CreateTabs();
    IAPXmls = SelectShopTabXml ? TabProducts(SelectShopTabXml->Id, NowPlatform) : std::vector<const IAPSetting*>{};
    ShowTab();
    ShowPoint();
    if (AgeCheckWnd) {
        const bool ask = PlayerPrefsManager::NeedResetSpendMoneyAgeType();
        AgeCheckWnd->sceneObject().setActive(ask);
        if (ask) AgeCheckWnd->Open();
    }
    if (OverSpendMoneyTip) OverSpendMoneyTip->setActive(false);
    MainScreen::OutChangeMask();
    m_Events.Listen(IAPProtocolHandle::PurchasingBack(), *this, &BuyPointWnd::PurchasingBack);
    m_Events.Listen(IAPProtocolHandle::CheckIAPShopAction(), *this, &BuyPointWnd::BuyProudct);
}

void BuyPointWnd::CreateTabs() {
    const auto tabs = ShopXml ? OpenTabs(ShopXml->Id, NowPlatform) : std::vector<const ShopTabSetting*>{};
    // The list is sorted by descending Order, so the last entry is the open tab with the lowest
    // one; with the orders 3, 2, 1 the window opens on 1. Without open tabs the selection is null,
    // and start() then shows an empty list.
    SelectShopTabXml = tabs.empty() ? nullptr : tabs.back();
    ShopTabs = ShopTab::CreateStrip(sceneObject(), ShopTabParent.get(), ShopTabTemplate.get(), tabs, SelectShopTabXml,
                                    Kit::Bound(*this, &BuyPointWnd::ClickShopTab));
}

void BuyPointWnd::ShowTab() {
    if (SelectShopTabXml && SelectShopTabXml->IsRecommendShopItem()) {
        if (ScrollPart) ScrollPart->setActive(false);
        // A recommendation tab shows just its first product. There is no cell to tap, so the
        // product is selected here for the panel's buy button.
        SelectIAP = IAPXmls.empty() ? nullptr : IAPXmls.front();
        if (TitleWord) TitleWord->setText(SelectIAP ? Velmo::StrOrEmpty(SelectIAP->ProductName) : std::string());
        if (RecommendShopWnd) {
            RecommendShopWnd->sceneObject().setActive(true);
            RecommendShopWnd->SetData(SelectIAP);
        }
        return;
    }
    if (RecommendShopWnd) RecommendShopWnd->sceneObject().setActive(false);
    if (TitleWord) TitleWord->setText(UIHost::GetString(NormalTabTitle));
    if (ScrollPart) ScrollPart->setActive(true);
    // The list asks cellCount and fillCell again on reload, so IAPXmls has to be replaced before
    // ShowTab is called.
    if (Scroller) Scroller->reload();
}

void BuyPointWnd::ShowPoint() {
    if (Point) Point->setText(std::to_string(GData::CoinManager().TotalPoint()));
}

int BuyPointWnd::cellCount() const {
    const int n = static_cast<int>(IAPXmls.size());
    // Rounds up to whole rows: 7 products give (7 + 2) / 3 = 3 rows, 6 give 2 and none give 0.
    return (n + MultiPointItem::CellNumber - 1) / MultiPointItem::CellNumber;
}

void BuyPointWnd::fillCell(SceneObject& cell, int index) {
    MultiPointItem* row = cell.getComponent<MultiPointItem>();
    if (!row) return;
    row->ClickAction = Kit::Bound(*this, &BuyPointWnd::ClickPointItem);
    row->RefreshShopAction = Kit::Bound(*this, &BuyPointWnd::RefreshShops);
    const size_t first = static_cast<size_t>(index) * MultiPointItem::CellNumber;
    // Both bounds are clamped, so the span stays inside IAPXmls. With 7 products, row 2 starts at
    // 6 and gets one product; a row index of 3 would start at 9, be clamped to 7 and get an empty
    // span, which hides its cells.
    const size_t from = std::min(first, IAPXmls.size());
    const size_t count = std::min<size_t>(MultiPointItem::CellNumber, IAPXmls.size() - from);
    row->SetData(std::span<const IAPSetting* const>(IAPXmls.data() + from, count));
}

bool BuyPointWnd::OverLimitMoney(uint32_t price) {
    const int32_t type = static_cast<int32_t>(PlayerPrefsManager::SpendMoneyAgeType());
    const std::optional<int32_t> cap = ::AgeCheckWnd::Cap(type);
    // An age choice without a cap is not limited at all.
    if (!cap) return false;
    const int32_t tally = PlayerPrefsManager::SpendMoney();
    // The sum wraps as the tally does, and is compared signed.
    const auto sum = static_cast<int32_t>(static_cast<uint32_t>(tally) + price);
    // Reaching the cap exactly is allowed: with a cap of 5000 and 4500 spent, a price of 500
    // passes and 501 is refused. Nothing is added to the tally here; the tip shows the sum spent
    // so far, without the refused price.
    if (sum <= *cap) return false;
    if (AgeTypeText) AgeTypeText->setText(::AgeCheckWnd::ChoiceText(type));
    if (SpendMoneyText) SpendMoneyText->setText(ItemKit::Format(OverCapTallyText, tally));
    if (OverSpendMoneyTip) OverSpendMoneyTip->setActive(true);
    return true;
}

void BuyPointWnd::ClickPointItem(const IAPSetting* product) {
    // Stored before the checks because the popups' actions carry no product; CheckIAPShop reads
    // the selection when the player confirms.
    SelectIAP = product;
    if (!product || OverLimitMoney(product->Price)) return;
    if (product->Type == ProductType::GiftPackage) {
        // This popup is kept and filled again for the next gift package, and its action is bound
        // once, when it is made. The check window further down is copied anew for each tap, since
        // it destroys itself on closing.
        if (!BuyTreasureWnd && BuyTreasureWndTemplate) {
            BuyTreasureWnd = &ComponentExtension::Duplicate(*BuyTreasureWndTemplate, &sceneObject(), false);
            BuyTreasureWnd->OKAction = Kit::Bound(*this, &BuyPointWnd::CheckIAPShop);
        }
        if (BuyTreasureWnd) {
            BuyTreasureWnd->sceneObject().setActive(true);
            BuyTreasureWnd->SetData(product);
        }
        return;
    }
    if (product->Type == ProductType::MonthCard) {
        if (RecommendShopWnd) RecommendShopWnd->SetData(product);
        return;
    }
    if (!BuyPointCheckWndTemplate) return;
    BuyPointCheckWnd& check = ComponentExtension::Duplicate(*BuyPointCheckWndTemplate, &sceneObject(), false);
    check.ClickBuyAction = Kit::Bound(*this, [](BuyPointWnd& w) { w.CheckIAPShop(1); });
    check.sceneObject().setActive(true);
    check.SetData(product);
}

void BuyPointWnd::CheckIAPShop(uint32_t amount) {
    if (amount == 0 || !SelectIAP) return;
    // Checked again at this point because a sale can end while the confirmation is open.
    if (!SelectIAP->OnSale(GData::ServerTime())) {
        AlertWnd::Create(NotOnSaleText, 0u);
        return;
    }
    // One check at a time, as m_CheckedIAP has room for a single product.
    if (m_Check.Pending()) return;
    auto request = std::make_shared<C2M_CheckIAPShop>();
    request->IAPId = SelectIAP->Id;
    // The mask covers the whole purchase, from this check to the store's answer and the server's
    // result, so it is the purchase's own, not the check's; nothing has been charged yet, so a
    // lost answer only has to lift it.
    const IAPSetting* checked = SelectIAP;
    MainScreen::IntoChangeMask(Kit::Bound(*this,
                                          [request, checked](BuyPointWnd& w) {
                                              // Noted before sending, so that the answer finds it.
                                              // The timeout clears it again, and BuyProudct then
                                              // drops an answer that still arrives.
                                              w.m_CheckedIAP = checked;
                                              auto timedOut = Kit::Bound(w, [](BuyPointWnd& wnd) {
                                                  wnd.m_CheckedIAP = nullptr;
                                                  MainScreen::OutChangeMask();
                                              });
                                              w.m_Check.Send<M2C_CheckIAPShop>(
                                                  request, {.Mask = Kit::MaskPicture::None, .OnTimeout = timedOut});
                                          }),
                               ChangeMask::MaskType::CONNECTING, false);
}

void BuyPointWnd::BuyProudct() {
    // Takes the product and clears the member in one step, so a second answer to the same check
    // finds nothing and can't start a second store purchase.
    const IAPSetting* checked = std::exchange(m_CheckedIAP, nullptr);
    if (!checked) {
        Console::log("CheckIAPShop answer without a check in flight, ignored.");
        return;
    }
    PurchaserExtensions::BuyProduct(Velmo::StrOrEmpty(checked->ProductID));
}

void BuyPointWnd::PurchasingBack(const IAPResult& reply) {
    SelectIAP = nullptr;
    // The balance and the remaining amounts are read again before the popup opens over them.
    // IAPXmls itself is kept: a reload refills the cells from the same products, and their limits
    // and locks are worked out anew.
    ShowPoint();
    if (SelectShopTabXml && SelectShopTabXml->IsRecommendShopItem()) {
        if (RecommendShopWnd) RecommendShopWnd->UpdateBuyBtn();
    } else if (Scroller) {
        Scroller->reload();
    }
    ShowObtained(reply);
}

void BuyPointWnd::ShowObtained(const IAPResult& reply) {
    std::vector<std::shared_ptr<SingleGetItem::GetItem>> items;
    // Empty entries are dropped first, so the choice between the notice, the single popup and the
    // list popup depends on what can be shown: two entries of which one is null open the single
    // popup.
    for (const auto& item : reply.GetItems.Items())
        if (item) items.push_back(item);
    if (items.empty()) {
        AlertWnd::Create(NothingToShowText, 0u);
        return;
    }
    if (items.size() == 1) {
        auto prefab = AssetCatalogue::instance().load<Prefab>(SingleGetItem::Path);
        if (const SingleGetItem* source = prefab ? prefab->component<SingleGetItem>() : nullptr) {
            SingleGetItem& popup = ComponentExtension::Duplicate(*source, &sceneObject(), false);
            // The item is in place before the popup becomes active. If the asset can't be loaded
            // no popup appears, while the purchase and the refreshed window stay as they are.
            popup.Item = items[0];
            popup.sceneObject().setActive(true);
        }
        return;
    }
    auto prefab = AssetCatalogue::instance().load<Prefab>(MultiGetItem::Path);
    if (const MultiGetItem* source = prefab ? prefab->component<MultiGetItem>() : nullptr) {
        MultiGetItem& popup = ComponentExtension::Duplicate(*source, &sceneObject(), false);
        popup.sceneObject().setActive(true);
        popup.SetData(std::move(items), "", ReceivedTitle);
    }
}

void BuyPointWnd::RefreshShops() {
    // Filling a cell whose product has just ended calls back into this method from inside the
    // reload. The flag makes such nested calls return, as do those of further cells ending in the
    // same pass; without it the reload could start itself again and again.
    if (IsRefresh) return;
    IsRefresh = true;
    IAPXmls = SelectShopTabXml ? TabProducts(SelectShopTabXml->Id, NowPlatform) : std::vector<const IAPSetting*>{};
    ShowTab();
    IsRefresh = false;
}

void BuyPointWnd::ClickShopTab(const ShopTabSetting* tab) {
    // Tapping the tab already shown neither rebuilds nor reloads the list.
    if (!tab || tab == SelectShopTabXml) return;
    SelectShopTabXml = tab;
    for (const Ref<ShopTab>& button : ShopTabs)
        if (button) button->UpdateSelect(SelectShopTabXml);
    IAPXmls = TabProducts(tab->Id, NowPlatform);
    ShowTab();
}

void BuyPointWnd::OpenNotice(uint32_t title, uint32_t text) {
    // The lock is shared with ClickBack: while a notice is on its way the back button does
    // nothing, and once the window is closing no notice can be opened.
    if (ClickLock) return;
    ClickLock = true;
    MainScreen::IntoChangeMask(
        [unlock = Kit::Bound(*this, [](BuyPointWnd& w) { w.ClickLock = false; }), title, text]() mutable {
            unlock();
            MainScreen::OpenPrecautionsWnd(UIHost::GetString(title), UIHost::GetString(text));
        },
        ChangeMask::MaskType::LOADING, false);
}

void BuyPointWnd::ClickPrecautionsBtn() { OpenNotice(NoticeTitle, NoticeText); }

void BuyPointWnd::ClickPrecautionsBtn2() { OpenNotice(Notice2Title, Notice2Text); }

void BuyPointWnd::ClickBack() {
    if (ClickLock) return;
    // Not released again, since the window is destroyed at the end of this path. The back key
    // entry and the events are dropped at once, before the mask callback runs, so a purchase
    // result arriving in between no longer reaches the closing window.
    ClickLock = true;
    m_Escape.Remove();
    m_Events.Clear();
    MainScreen::IntoChangeMask(Kit::Bound(*this,
                                          [](BuyPointWnd& w) {
                                              // Copied out first because the action is a member of
                                              // the window about to be destroyed, and it has to
                                              // run after that.
                                              std::function<void()> back = w.BackAction;
                                              destroy(&w.sceneObject());
                                              if (back) back();
                                          }),
                               ChangeMask::MaskType::LOADING, true);
}

// --- the asset and the hooks

const std::string BuyPointWnd::Path = WindowPath::InBundles("GUI/Shop/BuyPointWnd");

BuyPointWnd* BuyPointWnd::Create(SceneObject& parent, const ShopSetting* shop, std::function<void()> backAction) {
    auto prefab = AssetCatalogue::instance().load<Prefab>(Path);
    Scene* current = Scene::current();
    if (!prefab || !current) return nullptr;
    SceneObject& copy = current->instantiate(prefab->root(), &parent);
    BuyPointWnd* wnd = copy.getComponent<BuyPointWnd>();
    if (!wnd) return nullptr;
    // Both fields are set before the copy is activated, as start() reads ShopXml to find the tabs.
    // This works because the builder leaves the asset's root inactive.
    wnd->ShopXml = shop;
    wnd->BackAction = std::move(backAction);
    copy.setActive(true);
    return wnd;
}

void BuyPointWnd::InstallHooks() {
    ShopOverlay::BuyPointWnd = [](SceneObject& parent, const ShopSetting* shop, std::function<void()> backAction) {
        Create(parent, shop, std::move(backAction));
    };
    ShopMainWnd::PurchaserStart = [](std::function<void(const std::string&)> end) {
        // The handler needs its own subscription id to remove itself, but Subscribe returns that
        // id only after the handler was made. The shared holder lets it read the value filled in
        // afterwards, so that `end` is called for one result.
        auto id = std::make_shared<Velmo::Platform::SubscriptionId>(0);
        *id = PurchaserExtensions::InitializeEndAction().Subscribe([id, end](const std::string& reason) {
            PurchaserExtensions::InitializeEndAction().Unsubscribe(*id);
            if (end) end(reason);
        });
        // The subscription is already in place when the service starts, so a result reported
        // during Start still reaches `end`.
        if (GData::gameMainObject) {
            PurchaserExtensions::Start(GData::gameMainObject->sceneObject());
            return;
        }
        // Nothing will be started and so no result will come: the subscription is taken back and
        // the caller gets its answer directly.
        PurchaserExtensions::InitializeEndAction().Unsubscribe(*id);
        if (end) end("no root object");
    };
}

void BuildBuyPointWnd(SceneObject& root) {
    using W = BuyPointWnd;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    b.label("Panel/Point", &W::Point);
    b.label("Panel/TitleWord", &W::TitleWord);
    b.bind(&W::ShopTabParent, b.holder("Panel/ShopTabParent"));
    b.object("Panel/ScrollPart", &W::ScrollPart);
    RecyclingList& list = b.add<RecyclingList>("Panel/ScrollPart/Scroller", &W::Scroller);
    list.transform().setSize({900.0f, 600.0f});
    // Each notice button is captioned with its notice's title.
    for (const auto& [path, click, title] :
         {std::tuple{"Panel/PrecautionsBtn", &W::ClickPrecautionsBtn, W::NoticeTitle},
          std::tuple{"Panel/PrecautionsBtn2", &W::ClickPrecautionsBtn2, W::Notice2Title}}) {
        b.image(path, nullptr, "shop_notice_btn");
        b.button(path, click);
        Kit::Text(b, std::string(path) + "/Word", title);
    }
    b.image("Panel/BackBtn", nullptr, "BackBtn");
    b.button("Panel/BackBtn", &W::ClickBack);

    SceneObject& recommend = b.object("Panel/RecommendShopWnd");
    {
        WindowBuilder<RecommendShopWnd> r(recommend);
        r.image("Background", &RecommendShopWnd::Background);
        r.image("BuyBtn", nullptr, "BuyBtn");
        r.button("BuyBtn", &RecommendShopWnd::ClickBuyBtn, &RecommendShopWnd::BuyBtn);
        r.label("BuyBtn/BuyBtnWord", &RecommendShopWnd::BuyBtnWord);
        r.image("IsBuy", nullptr, "IsBuy");
        r.object("IsBuy", &RecommendShopWnd::IsBuy).setActive(false);
        r.window().RecommendAtlas = Atlases::FromTables("RecommendAtlas", GachaSprites::ProductPictures);
    }
    b.bind(&W::RecommendShopWnd, *recommend.getComponent<RecommendShopWnd>());

    SceneObject& age = b.object("AgeCheckWnd");
    AgeCheckWnd::Build(age);
    b.bind(&W::AgeCheckWnd, *age.getComponent<AgeCheckWnd>());
    b.object("OverSpendMoneyTip", &W::OverSpendMoneyTip).setActive(false);
    b.label("OverSpendMoneyTip/AgeTypeText", &W::AgeTypeText);
    b.label("OverSpendMoneyTip/SpendMoneyText", &W::SpendMoneyText);

    SceneObject& row = b.object("Templates/MultiPointItem");
    {
        WindowBuilder<MultiPointItem> r(row);
        SceneObject& cell = r.object("PointItem");
        WindowBuilder<PointItem> c(cell);
        c.button("", &PointItem::Click);
        c.image("Icon", &PointItem::Icon);
        c.label("Name", &PointItem::Name);
        c.label("Price", &PointItem::Price);
        c.label("CanBuyAmount", &PointItem::CanBuyAmount);
        c.image("LockObj", nullptr, "LockObj");
        c.button("LockObj", &PointItem::ClickLock);
        // Same path as the image and button above: this call binds the object itself, so that
        // SetData can show or hide the cover as a whole.
        c.object("LockObj", &PointItem::LockObj).setActive(false);
        c.label("LockObj/LockText", &PointItem::LockText);
        c.image("ReciprocalTime", nullptr, "ReciprocalTime");
        c.button("ReciprocalTime", &PointItem::ClickReciprocalTime);
        c.object("ReciprocalTime", &PointItem::ReciprocalTime).setActive(false);
        c.label("ReciprocalTime/ReciprocalTimeText", &PointItem::ReciprocalTimeText);
        c.window().PointAtlas = Atlases::FromTables("PointAtlas", GachaSprites::ProductPictures);
        r.bind(&MultiPointItem::PointItemTemplate, *cell.getComponent<PointItem>());
        // The cell is a template for the row's copies and stays hidden itself; a copy becomes
        // visible when PointItem::SetData gives it a product.
        cell.setActive(false);
    }
    BuildShopListTemplates(b, list, row);

    b.bindTemplate(
        "Templates/BuyPointCheckWnd",
        [](SceneObject& check) {
            WindowBuilder<BuyPointCheckWnd> c(check);
            c.image("Panel/ShopIcon", &BuyPointCheckWnd::ShopIcon);
            c.label("Panel/ShopName", &BuyPointCheckWnd::ShopName);
            c.label("Panel/Price", &BuyPointCheckWnd::Price);
            c.image("Panel/BuyBtn", nullptr, "BuyBtn");
            c.button("Panel/BuyBtn", &BuyPointCheckWnd::ClickBuyBtn);
            c.image("Panel/CloseBtn", nullptr, "CloseBtn");
            c.button("Panel/CloseBtn", &BuyPointCheckWnd::CloseWnd);
            c.window().ShopAtlas = Atlases::FromTables("ProductAtlas", GachaSprites::ProductPictures);
        },
        &W::BuyPointCheckWndTemplate);
    b.bindTemplate("Templates/BuyTreasureWnd", BuildBuyTreasureWnd, &W::BuyTreasureWndTemplate);
    // The asset has to stay inactive, so that a copy does not start before Create has given it its
    // shop and back action.
    root.setActive(false);
}

namespace {
// Ties the path to its builder during static initialisation, which is how Create can load it. Path
// is defined higher up in the same source file and is therefore initialised first; this line has
// to stay below it.
const AssetRegistration g_Registration(BuyPointWnd::Path, BuildBuyPointWnd);
}  // namespace

/*
 * Drives the two steps of paying to open a week stage: choosing a way, then confirming it.
 * OpenWeekStageWnd::SetData fills the two choices, whose tap goes through SelectItem to
 * SelectItemAction with the stage and the item row. OpenWeekStageCheck::SetData takes such a pair
 * and shows the holding before and after, and its buttons report through ClickOKAction or
 * BackAction and then close. The check's callbacks have to be set before its SetData, which may
 * call BackAction straight away. Both windows register an escape entry last and remove it on
 * closing.
 */
#include "stages/OpenWeekStageWnd.h"

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "ui/Kit/Blocker.h"
#include "ui/Atlases/Atlases.h"

using namespace Velmo::Engine;
using GameCore::ParameterDefine;
using GameCore::ItemSystem::ItemFeature;
using Params = GameCore::GameSettingContextExtensions;

namespace {

uint32_t Parameter(ParameterDefine define) { return Params::GetParameter<uint32_t>(GData::Settings(), define); }

// The row whose Price the check subtracts. A null result, from a missing table or row, hides the
// point choice and closes the check.
const GameCore::ShopSystem::ShopItemSetting* WeekOpenShop() {
    const auto& shops = GData::Settings().ShopItem;
    return shops ? shops->Find(Parameter(ParameterDefine::Week_Stage_Open_Shop_Id)) : nullptr;
}

uint32_t TotalPoint() { return GData::CoinManager().TotalPoint(); }

// Decides where the holding is read: TotalPoint for a point item, the owned amount for any other.
bool IsPointItem(const GameCore::ItemSystem::ItemSetting& row) { return row.ItemFeature == ItemFeature::FreePoint; }

}  // namespace

// --- one way of paying ------------------------------------------------------------------------

void OpenWeekItem::SetData(const ItemSetting* data) {
    // Kept even when null, so that SelectItem ignores a choice that is hidden.
    ItemXml = data;
    if (!data) {
        sceneObject().setActive(false);
        return;
    }
    sceneObject().setActive(true);
    const std::string& folder = Velmo::StrOrEmpty(data->FolderName);
    const std::string& icon = Velmo::StrOrEmpty(data->Icon);
    if (Icon) {
        // The folder name chooses the atlas, and badges are drawn with 0.75 where the others use
        // 1.0. With another folder name the icon is left as it was.
        if (folder == "Item")
            ItemKit::DrawIcon(*Icon, ItemAtlas, icon, 1.0f);
        else if (folder == "Crystal")
            ItemKit::DrawIcon(*Icon, CrystalAtlas, icon, 1.0f);
        else if (folder == "Badge")
            ItemKit::DrawIcon(*Icon, BadgeAtlas, icon, 0.75f);
    }
    ItemKit::DrawRank(RankObj.get(), Rank.get(), data->Rank);
}

void OpenWeekItem::SetAmount(uint32_t amount) {
    if (Amount) Amount->setText(std::to_string(amount));
    // An amount of 0 only darkens the choice; the tap is turned away later, in SelectItem.
    if (BlackPart) BlackPart->setActive(amount == 0);
}

void OpenWeekItem::OnTap() {
    if (ClickSound)
        if (UIHost* host = UIHost::Current()) host->PlaySound(ClickSound, false, 1.0f);
    if (ClickAction) ClickAction(this);
}

void OpenWeekItem::OnLongPress() {
    if (LongPressAction) LongPressAction(this);
}

// --- the unlock window -------------------------------------------------------------------------

void OpenWeekStageWnd::SetData(const StageSetting* stageXml) {
    StageXml = stageXml;
    if (!stageXml) {
        destroy(&sceneObject());
        return;
    }
    const auto select = [this](OpenWeekItem* obj) { SelectItem(obj); };
    // The point choice needs the shop row as well as the item row, since the price comes from the
    // shop. The size test allows for a window built with fewer choices.
    if (OpenWeekItem* point = Itemobjs.size() > 0 ? Itemobjs[0].get() : nullptr) {
        const auto* row = ItemKit::FindItem(PointItemId);
        if (WeekOpenShop() && row) {
            point->SetData(row);
            point->SetAmount(TotalPoint());
            point->ClickAction = select;
        } else {
            point->SetData(nullptr);
        }
    }
    if (OpenWeekItem* key = Itemobjs.size() > 1 ? Itemobjs[1].get() : nullptr) {
        if (const auto* row = ItemKit::FindItem(Parameter(ParameterDefine::Week_Stage_Open_Item_Id))) {
            key->SetData(row);
            key->SetAmount(ItemKit::OwnedAmount(row->Id));
            key->ClickAction = select;
        } else {
            key->SetData(nullptr);
        }
    }
    m_Escape.Push([this] { CloseWnd(); });
}

void OpenWeekStageWnd::SelectItem(OpenWeekItem* obj) {
    if (!obj || !obj->ItemXml) return;
    const auto& row = *obj->ItemXml;
    // The holding is read again at the tap instead of taken from the label, so points or keys used
    // up since SetData are noticed.
    const bool owned = IsPointItem(row) ? TotalPoint() > 0 : ItemKit::OwnedAmount(row.Id) > 0;
    if (owned && SelectItemAction) SelectItemAction(StageXml, obj->ItemXml);
}

void OpenWeekStageWnd::CloseWnd() {
    // The escape entry calls back into this window, so it has to go before the object does.
    m_Escape.Remove();
    destroy(&sceneObject());
}

// --- the check ---------------------------------------------------------------------------------

void OpenWeekStageCheck::SetData(const StageSetting* stageXml, const ItemSetting* itemXml) {
    StageXml = stageXml;
    ItemXml = itemXml;
    // A way that cannot pay closes the check; the owner's back shows the unlock window again, so
    // that it is not left hidden.
    const auto closeAtOnce = [this] { ClickBackBtn(); };
    // No escape entry has been pushed yet on these early exits; ClickBackBtn tells the owner and
    // closes.
    if (!itemXml) return closeAtOnce();
    if (IsPointItem(*itemXml)) {
        const auto* shop = WeekOpenShop();
        if (!shop) return closeAtOnce();
        const uint32_t points = TotalPoint();
        if (BeforePoint) BeforePoint->setText(std::to_string(points));
        // Clamped because the subtraction is unsigned. At a price of 50, 80 points leave 30, while
        // 30 points show 0 where a plain subtraction would wrap to 4294967276.
        if (AfterPoint) AfterPoint->setText(std::to_string(points >= shop->Price ? points - shop->Price : 0));
        if (PointPart) PointPart->setActive(true);
        if (TicketPart) TicketPart->setActive(false);
    } else {
        const uint32_t amount = ItemKit::OwnedAmount(itemXml->Id);
        if (amount == 0) return closeAtOnce();
        if (BeforeTicketAmount) BeforeTicketAmount->setText(std::to_string(amount));
        // One key is used, and the exit at 0 above keeps this from wrapping; a holding of 1 shows
        // 0 afterwards.
        if (AfterTicketAmount) AfterTicketAmount->setText(std::to_string(amount - 1));
        if (PointPart) PointPart->setActive(false);
        if (TicketPart) TicketPart->setActive(true);
    }
    if (Message) Message->setText(ItemKit::Format(MessageTextId, Velmo::StrOrEmpty(itemXml->Name)));
    m_Escape.Push([this] { ClickBackBtn(); });
}

void OpenWeekStageCheck::ClickOkBtn() {
    if (m_Closed) return;
    // The callback runs before CloseWnd sets m_Closed. Should it close the check itself, the
    // second call finds the flag set and does nothing.
    if (ClickOKAction) ClickOKAction(StageXml, ItemXml);
    CloseWnd();
}

void OpenWeekStageCheck::ClickBackBtn() {
    if (m_Closed) return;
    if (BackAction) BackAction();
    CloseWnd();
}

void OpenWeekStageCheck::CloseWnd() {
    if (m_Closed) return;
    // Once this is set, a further tap on either button returns before its callback, even if the
    // object is not gone yet.
    m_Closed = true;
    m_Escape.Remove();
    destroy(&sceneObject());
}

// --- assets ------------------------------------------------------------------------------------

namespace {

void BuildChoice(WindowBuilder<OpenWeekStageWnd>& b, const std::string& path) {
    SceneObject& object = b.object(path);
    using C = OpenWeekItem;
    WindowBuilder<C> c(object);
    c.image("Icon", &C::Icon);
    c.label("Amount", &C::Amount);
    c.object("RankObj", &C::RankObj).setActive(false);
    c.label("RankObj/Rank", &C::Rank);
    // Darkens a choice the player has none of; a tap still reaches the choice.
    Image& black = c.image("BlackPart", nullptr, "common_mask");
    black.color = Color(0.0f, 0.0f, 0.0f, 0.5f);
    black.raycastTarget = false;
    c.object("BlackPart", &C::BlackPart).setActive(false);
    C& choice = c.window();
    choice.ItemAtlas = Atlases::ItemIcons("ItemAtlas", "Item");
    choice.BadgeAtlas = Atlases::ItemIcons("BadgeAtlas", "Badge");
    choice.CrystalAtlas = Atlases::ItemIcons("CrystalAtlas", "Crystal");
    choice.ClickSound = std::make_shared<AudioClip>("OpenWeekChoice", 0.3f);
    // Appended in call order, which makes the first BuildChoice the point choice and the second
    // the key item, as SetData expects.
    b.append(&OpenWeekStageWnd::Itemobjs, c.window());
}

}  // namespace

void BuildOpenWeekStageWnd(SceneObject& root) {
    using W = OpenWeekStageWnd;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    BuildChoice(b, "Panel/Point");
    BuildChoice(b, "Panel/Ticket");
    b.image("Panel/CloseBtn", nullptr, "common_close_btn");
    b.button("Panel/CloseBtn", &W::CloseWnd);
}

void BuildOpenWeekStageCheck(SceneObject& root) {
    using W = OpenWeekStageCheck;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    // Both parts are built, and SetData shows the one that fits the item.
    b.object("Panel/PointPart", &W::PointPart);
    b.label("Panel/PointPart/BeforePoint", &W::BeforePoint);
    b.label("Panel/PointPart/AfterPoint", &W::AfterPoint);
    b.object("Panel/TicketPart", &W::TicketPart);
    b.label("Panel/TicketPart/BeforeTicketAmount", &W::BeforeTicketAmount);
    b.label("Panel/TicketPart/AfterTicketAmount", &W::AfterTicketAmount);
    b.label("Panel/Message", &W::Message);
    b.image("Panel/OkBtn", nullptr, "common_ok_btn");
    b.button("Panel/OkBtn", &W::ClickOkBtn);
    b.image("Panel/BackBtn", nullptr, "common_cancel_btn");
    b.button("Panel/BackBtn", &W::ClickBackBtn);
}

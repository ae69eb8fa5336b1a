/*
 * Builds the gift cell's template and draws one gift into it. The list form of SetData stores the
 * long-press callback and picks the gift by index; the other form stores the gift and the click
 * callback, looks up the item row and redraws the icon, amount and texts. openGetBtn switches
 * between the claimable and the record view. Presses go back out with the cell itself for a claim
 * and with the item row for a long press.
 */
#include "home/GiftBoxObj.h"

#include "core/Text/Format.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"
#include "ui/Atlases/Atlases.h"

using namespace Velmo::Engine;
using GameCore::ItemSystem::ItemFeature;

void BuildGiftBoxObj(SceneObject& root) {
    using C = GiftBoxObj;
    WindowBuilder<C> b(root);
    b.image("ItemPic", &C::ItemPic);
    b.add<LongPressEvent>("ItemPic", &C::ItemLongPressEvent);
    b.object("TitleBg", &C::TitleBg);
    b.label("TitleBg/ItemName", &C::ItemName);
    b.object("RankObj", &C::RankObj).setActive(false);
    b.label("RankObj/Rank", &C::Rank);
    b.label("ItemAmount", &C::ItemAmount);
    b.label("Comment", &C::Comment);
    b.label("Origin", &C::Origin);
    b.label("Time", &C::Time);
    b.label("GetTime", &C::GetTime);
    b.image("GetBtn", nullptr, "gift_box_get_btn");
    b.button("GetBtn", &C::ClickGetBtn);
    // The same node as the button above, bound as an object so that SetData can hide it whole in
    // the record view.
    b.object("GetBtn", &C::GetBtn);
    C& cell = b.window();
    cell.ItemAtlas = Atlases::ItemIcons("ItemAtlas", "Item");
    cell.BadgeAtlas = Atlases::ItemIcons("BadgeAtlas", "Badge");
    cell.CrystalAtlas = Atlases::ItemIcons("CrystalAtlas", "Crystal");
    cell.HeroAtlas = Atlases::HeroItemIcons("HeroAtlas");
}

void GiftBoxObj::start() {
    // Hooked on the running cell and not in the template, so each copy calls its own
    // LongPressShopItem.
    if (ItemLongPressEvent) ItemLongPressEvent->LongPressAction = Kit::Bound(*this, &GiftBoxObj::LongPressShopItem);
}

void GiftBoxObj::SetData(const std::vector<GiftPtr>& datas, int startingIndex,
                         std::function<void(GiftBoxObj*)> clickAction,
                         std::function<void(const ItemSetting*)> longPressAction, bool openGetBtn) {
    LongPressItemAction = std::move(longPressAction);
    // An index outside the list leaves the cell's gift and picture as they were, though the
    // long-press callback is already replaced.
    if (startingIndex < 0 || static_cast<size_t>(startingIndex) >= datas.size()) return;
    SetData(std::move(clickAction), datas[static_cast<size_t>(startingIndex)], openGetBtn);
}

void GiftBoxObj::SetData(std::function<void(GiftBoxObj*)> action, GiftPtr giftboxData, bool openGetBtn) {
    m_GiftBoxData = std::move(giftboxData);
    m_ClickAction = std::move(action);
    const ItemSetting* item = m_GiftBoxData ? ItemKit::FindItem(m_GiftBoxData->ItemId) : nullptr;
    if (!item) return;
    ItemKit::DrawRank(RankObj.get(), Rank.get(), item->Rank);

    if (ItemPic) {
        const std::string& icon = Velmo::StrOrEmpty(item->Icon);
        // The kind of item picks both the atlas and the factor handed to DrawIcon: 0.75 for a
        // badge, 0.5 for a hero item, 1 for crystals and the rest.
        if (ItemKit::IsCrystal(*item))
            ItemKit::DrawIcon(*ItemPic, CrystalAtlas, icon, 1.0f);
        else if (ItemKit::IsBadge(*item))
            ItemKit::DrawIcon(*ItemPic, BadgeAtlas, icon, 0.75f);
        else if (item->ItemFeature == ItemFeature::GetHero)
            ItemKit::DrawIcon(*ItemPic, HeroAtlas, icon, 0.5f);
        else
            ItemKit::DrawIcon(*ItemPic, ItemAtlas, icon, 1.0f);
    }

    const bool scaled = item->ItemFeature == ItemFeature::Money || item->ItemFeature == ItemFeature::FreePoint ||
                        item->ItemFeature == ItemFeature::CrusadePoint;
    // Widened before the product so that large amounts do not overflow; with Parameter1 at 100, an
    // Amount of 3 shows as 300.
    const int64_t amount = scaled ? static_cast<int64_t>(m_GiftBoxData->Amount) * item->Parameter1
                                  : static_cast<int64_t>(m_GiftBoxData->Amount);
    if (ItemAmount) ItemAmount->setText(std::to_string(amount));
    if (ItemName) ItemName->setText(Velmo::StrOrEmpty(item->Name));

    if (Time) {
        // Zero ticks mean no expiry, which gets a fixed text instead of a time.
        Time->setText(m_GiftBoxData->ExpireTime.Ticks() > 0
                          ? ItemKit::Format(ExpireText, Velmo::Text::Format("{0:yyyy/MM/dd HH:mm:ss}",
                                                                            m_GiftBoxData->ExpireTime.ToLocalTime()))
                          : UIHost::GetString(NoExpireText));
        Time->sceneObject().setActive(openGetBtn);
    }
    // Written in both views, since a reused cell may still hold the claim time of an earlier gift.
    if (GetTime)
        GetTime->setText(openGetBtn ? std::string()
                                    : Velmo::Text::Format("{0:yyyy/MM/dd HH : mm : ss}", m_GiftBoxData->GetTime));
    if (Origin) Origin->setText(Velmo::StrOrEmpty(m_GiftBoxData->Comment));
    if (GetBtn) GetBtn->setActive(openGetBtn);
    if (TitleBg) {
        TitleBg->transform().setSize(openGetBtn ? TitleSizeWithButton : TitleSizeWithout);
        TitleBg->transform().setLocalPosition(TitlePosition);
    }
}

void GiftBoxObj::ClickGetBtn() {
    if (m_ClickAction) m_ClickAction(this);
}

void GiftBoxObj::LongPressShopItem() {
    // Looked up again from the held gift, so the cell keeps no pointer to the row.
    const ItemSetting* item = m_GiftBoxData ? ItemKit::FindItem(m_GiftBoxData->ItemId) : nullptr;
    if (item && LongPressItemAction) LongPressItemAction(item);
}

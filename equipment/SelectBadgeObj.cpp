/*
 * Builds one badge cell and fills it from an item record. The builder binds the parts and supplies
 * the sound and both atlases, which SetData later draws from. SetData can run again on the same
 * cell with another item, so it sets the visibility of the cell and its wearer parts afresh each
 * time.
 */
#include "equipment/SelectBadgeObj.h"

#include "ui/Items/ItemAtlases.h"
#include "equipment/EquipmentAtlases.h"
#include "app/GData.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;

void BuildSelectBadgeObj(SceneObject& root) {
    using W = SelectBadgeObj;
    WindowBuilder<W> b(root);
    b.image("SelectBg", nullptr, "equip_select_frame");
    b.object("SelectBg", &W::SelectBg).setActive(false);
    b.image("BadgeIcon", &W::BadgeIcon);
    b.label("BadgeName", &W::BadgeName);
    b.object("HeroPart", &W::HeroPart).setActive(false);
    b.label("HeroPart/HeroText", &W::HeroText);
    // The wearer's portrait stands beside the wearer area, which the cell keeps hidden.
    b.image("HeroPic", &W::HeroPic).sceneObject().setActive(false);
    b.window().ClickSound = std::make_shared<AudioClip>("ClickBadge", 0.2f);
    b.window().BadgeAtlas = ItemAtlases::Badges();
    b.window().HeroAtlas = EquipmentAtlases::HeroPortraits();
}

// Two rows must exist for the item: the item row gives the icon, the badge row the name. A null
// item or a missing row hides the whole cell, and a later call with a complete item shows it
// again.
void SelectBadgeObj::SetData(std::shared_ptr<ItemData> item, std::shared_ptr<HeroData>) {
    m_ItemData = std::move(item);
    const auto& settings = GData::Settings();
    const auto* itemXml = m_ItemData && settings.Item ? settings.Item->Find(m_ItemData->ItemId) : nullptr;
    m_BadgeSetting = m_ItemData && settings.Badge ? settings.Badge->Find(m_ItemData->ItemId) : nullptr;
    if (!itemXml || !m_BadgeSetting) {
        sceneObject().setActive(false);
        return;
    }
    sceneObject().setActive(true);
    if (BadgeIcon) ItemKit::DrawIcon(*BadgeIcon, BadgeAtlas, Velmo::StrOrEmpty(itemXml->Icon), 1.0f);
    if (BadgeName) BadgeName->setText(Velmo::StrOrEmpty(m_BadgeSetting->Name));
    // Hidden before the wearer is looked up, because the returns below would otherwise leave the
    // portrait of an earlier item standing.
    if (HeroPart) HeroPart->setActive(false);
    if (HeroPic) HeroPic->sceneObject().setActive(false);
    if (m_ItemData->EquipHero.IsEmpty()) return;
    using GameCore::HeroSystem::HeroBase::ICharacterHeroManagerBase;
    const auto* heroes = dynamic_cast<const ICharacterHeroManagerBase*>(GData::Find(StoreSlot::HeroManager));
    const auto wearer = heroes ? heroes->GetHero(m_ItemData->EquipHero) : nullptr;
    const auto* heroXml = wearer && settings.Hero ? settings.Hero->Find(wearer->HeroId) : nullptr;
    if (!heroXml || !HeroAtlas || !HeroPic) return;
    HeroPic->sceneObject().setActive(true);
    // The sprite's name is the group id in decimal, so id 12 draws "12". The native size is taken
    // afterwards because it depends on the sprite.
    HeroPic->sprite = HeroAtlas->getSprite(std::to_string(heroXml->BaseGroupID));
    HeroPic->setNativeSize();
}

void SelectBadgeObj::SetSelect(bool on) {
    if (SelectBg) SelectBg->setActive(on);
}

void SelectBadgeObj::OnTap() {
    if (ClickSound)
        if (UIHost* host = UIHost::Current()) host->PlaySound(ClickSound, false, 1.0f);
    if (m_ClickAction) m_ClickAction(this);
}

// The result tells the caller whether the press was used; without an action it was not.
bool SelectBadgeObj::OnLongPress() {
    if (!LongPressAction) return false;
    LongPressAction(this);
    return true;
}

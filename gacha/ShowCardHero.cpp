/*
 * Fills one drawn hero's card from its record and builds the card's widget tree. The build step
 * binds the widgets and the item icon template, so it has to run before SetData, which writes the
 * record into them and copies the template when the draw gave an item. SetData also keeps the
 * record, and a tap on the card later reads it to open the hero's window.
 */
#include "gacha/ShowCardHero.h"

#include <string>

#include "engine/UI/WindowBuilder.h"
#include "heroes/HeroExtensions.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Kit/Bound.h"
#include "gacha/GachaSprites.h"

using namespace Velmo::Engine;

void ShowCardHero::SetData(std::shared_ptr<const ShowCardHeroInfo> info) {
    // The scale is reset before the null check, so a card that ends up hidden is back at full
    // scale too.
    transform().setLocalScale(Vector3::one());
    Info = std::move(info);
    if (!Info) {
        sceneObject().setActive(false);
        return;
    }
    if (HeroPic) {
        // Without the atlas the picture is cleared, while the background below keeps the sprite it
        // had.
        HeroPic->sprite = HeroCardAtlas ? HeroCardAtlas->getSprite(std::to_string(Info->SubGroupID())) : nullptr;
        HeroPic->sceneObject().setActive(true);
    }
    if (Background && BackgroundAtals)
        Background->sprite = BackgroundAtals->getSprite(HeroExtensions::RankWord(Info->Rank()));
    HeroExtensions::SetRankPic(Info->Rank(), Frame.get(), ShowCardHeroAtlas, "Frame_{0}");
    HeroExtensions::SetRankPic(Info->Rank(), HeroRank.get(), RankAtlas, "{0}");
    HeroExtensions::SetElement(Info->Element(), HeroElement.get(), ElementAtlas, "{0}");
    if (HeroName) HeroName->setText(Info->Name());
    if (NewObj) NewObj->setActive(Info->IsNew());

    // A count of 0 hides both the word and the number; a count of 3 shows them with the sprite
    // named "+3".
    const bool exceed = Info->ExceedTimes > 0;
    if (ExceedWord) ExceedWord->setActive(exceed);
    if (ExceedTimes) {
        ExceedTimes->sceneObject().setActive(exceed);
        if (exceed && ShowCardHeroAtlas) {
            ExceedTimes->sprite = ShowCardHeroAtlas->getSprite("+" + std::to_string(Info->ExceedTimes));
            ExceedTimes->setNativeSize();
        }
    }

    // Only the item at index 0 is asked for. With no such item, or no template, the card gets no
    // icon.
    if (auto item = Info->GetTransformItem(0); item && ItemObjPrefab) {
        ItemObj& icon = ComponentExtension::Duplicate(*ItemObjPrefab, ItemParent ? ItemParent.get() : &sceneObject(),
                                                      Vector3::zero(), false);
        icon.sceneObject().setActive(true);
        // The icon gets its own copy of the item, separate from the card's record.
        icon.SetData(std::make_shared<GameCore::HeroSystem::Protocols::Structure::DrawCardTransformItem>(*item));
        icon.ClickAction = Kit::Bound(*this, &ShowCardHero::OpenItemInfo);
        TransformItem = &icon;
    }
}

void ShowCardHero::OpenHeroWnd() {
    // A record without Data still opens the window, with an exceed count of 0.
    if (OpenHeroWndAction && Info) OpenHeroWndAction(Info->GetHeroXml(), Info->Data ? Info->Data->NowExceedTimes : 0);
}

void BuildShowCardHero(SceneObject& root) {
    WindowBuilder<ShowCardHero> b(root);
    // A card stands where the draw's layout places it, with a size of its own.
    root.transform().setSize({200.0f, 280.0f});
    b.image("Background", &ShowCardHero::Background);
    b.image("HeroPic", &ShowCardHero::HeroPic);
    b.image("Frame", &ShowCardHero::Frame);
    b.image("HeroElement", &ShowCardHero::HeroElement);
    b.image("HeroRank", &ShowCardHero::HeroRank);
    b.label("HeroName", &ShowCardHero::HeroName);
    b.image("NewObj", nullptr, "NewObj");
    // The mark starts hidden and is shown only once SetData meets a new hero.
    b.object("NewObj", &ShowCardHero::NewObj).setActive(false);
    b.bind(&ShowCardHero::ItemParent, b.holder("ItemParent"));
    b.object("ExceedWord", &ShowCardHero::ExceedWord).setActive(false);
    b.image("ExceedWord/ExceedTimes", &ShowCardHero::ExceedTimes);
    // The image is fully transparent, so the button covers the card without hiding it.
    b.image("OpenBtn", nullptr, "common_mask").color = Color::clear();
    b.button("OpenBtn", &ShowCardHero::OpenHeroWnd);
    b.bindTemplate("Templates/ItemObj", BuildItemObj, &ShowCardHero::ItemObjPrefab);
    ShowCardHero& w = b.window();
    GachaSprites::GiveCardAtlases(w);
}

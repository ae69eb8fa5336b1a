/*
 * Fills an item cell and a hero cell from their settings rows, and opens the popup that suits an
 * item. In the item cell SetData looks up the row first, and SetAmount then uses it to scale the
 * number before a routine counts up to it. A second routine times a press: if the release comes
 * before the time is up it is a click, otherwise a long press.
 */
#include "stages/ExploreItem.h"

#include <string>

#include "app/GData.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "heroes/HeroExtensions.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Items/ItemInfoWnd.h"
#include "ui/Items/ItemKit.h"
#include "ui/Items/TreasureInfoWnd.h"
#include "ui/UIHost.h"
#include "ui/Atlases/SpriteWords.h"

using namespace Velmo::Engine;
using GameCore::ItemSystem::ItemFeature;
using GameCore::ItemSystem::ItemType;

namespace {

void Shown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

// ---- ExploreItem ----

uint32_t ExploreItem::CountValue(uint32_t amount, float elapsed) {
    const float t = std::clamp(elapsed / CountSeconds, 0.0f, 1.0f);
    // Eases in and out. For an amount of 200, a quarter of the time gives 0.15625 and shows 31,
    // and half of it gives 0.5 and shows 100.
    const float eased = t * t * (3.0f - 2.0f * t);
    return static_cast<uint32_t>(static_cast<float>(amount) * eased);
}

uint32_t ExploreItem::ShownAmount(const GameCore::ItemSystem::ItemSetting& row, uint32_t amount) {
    if (row.ItemFeature != ItemFeature::Money && row.ItemFeature != ItemFeature::FreePoint) return amount;
    // Money and free points are stored in units worth Parameter1 each: 3 units of 500 show as
    // 1500. The product is taken in 64 bits and then held to the unsigned 32-bit range, so a large
    // one stops at the maximum instead of wrapping and a negative one shows 0.
    const int64_t shown = static_cast<int64_t>(amount) * row.Parameter1;
    return static_cast<uint32_t>(std::clamp<int64_t>(shown, 0, UINT32_MAX));
}

void ExploreItem::SetData(uint32_t itemID, int32_t prob) {
    ItemXml = ItemKit::FindItem(itemID);
    // An unknown id hides the cell and leaves ItemXml empty. A later valid id fills the cell but
    // does not activate it again, so that is up to the caller.
    if (!ItemXml) {
        sceneObject().setActive(false);
        return;
    }
    const AtlasPtr& atlas = ItemXml->ItemType == ItemType::Badge     ? BadgeAtlas
                            : ItemXml->ItemType == ItemType::Crystal ? CrystalAtlas
                                                                     : ItemAtlas;
    if (ItemPic) {
        const std::string icon = Velmo::StrOrEmpty(ItemXml->Icon);
        ItemPic->sprite = atlas ? atlas->getSprite(icon) : std::make_shared<Sprite>(icon);
        ItemPic->setNativeSize();
        const float scale = ItemXml->ItemType == ItemType::Badge ? BadgeScale : 1.0f;
        // The scale is set for all item types, so a cell that held a badge returns to full size
        // when it is given something else.
        ItemPic->transform().setLocalScale({scale, scale, 1.0f});
    }
    if (ItemAmount) ItemAmount->setText("");
    Shown(RankObj, ItemXml->Rank >= 1);
    if (ItemXml->Rank >= 1 && Rank) Rank->setText(std::to_string(ItemXml->Rank));
    // The prompt is for uncertain drops: 1 to 99 shows it, while 0 and 100 leave it hidden.
    Shown(ProbPrompt, prob >= 1 && prob <= 99);
}

void ExploreItem::SetAmount(uint32_t amount) {
    // Stops a count still running, or two routines would write to the same label in turn.
    ClearAmount();
    if (ItemXml) amount = ShownAmount(*ItemXml, amount);
    // An inactive object cannot run the count, so the final number is written straight away.
    if (!sceneObject().activeInHierarchy()) {
        if (ItemAmount) ItemAmount->setText(std::to_string(amount));
        return;
    }
    Routine count = Count(amount);
    m_CountRoutine = startRoutine(std::move(count));
}

void ExploreItem::ClearAmount() {
    if (m_CountRoutine.isRunning()) stopRoutine(m_CountRoutine);
    m_CountRoutine = {};
    if (ItemAmount) ItemAmount->setText("");
}

Routine ExploreItem::Count(uint32_t amount) {
    // Zero skips the loop, which also avoids dividing by it.
    if (amount > 0) {
        const double start = scene()->time().time;
        const float step = CountSeconds / static_cast<float>(amount);
        // Progress is read from the scene clock and not added up from the steps, since for a large
        // amount the step is shorter than a frame and the count would otherwise run late.
        for (float elapsed = 0.0f; elapsed < CountSeconds; elapsed = static_cast<float>(scene()->time().time - start)) {
            if (ItemAmount) ItemAmount->setText(std::to_string(CountValue(amount, elapsed)));
            co_await WaitForSeconds{step};
        }
    }
    // The loop ends before the full amount is sure to have been shown, and the easing works in
    // floats, so the exact number is written here.
    if (ItemAmount) ItemAmount->setText(std::to_string(amount));
}

void ExploreItem::onPointerDown(const PointerEventData&) {
    if (!sceneObject().activeInHierarchy()) return;
    LongPressTriggered = false;
    if (m_PressRoutine.isRunning()) stopRoutine(m_PressRoutine);
    Routine wait = WaitLongPress();
    m_PressRoutine = startRoutine(std::move(wait));
}

void ExploreItem::onPointerUp(const PointerEventData&) {
    // A timer still running means the press was short. If the time has run out, the long press has
    // already fired and LongPressTriggered makes the call below do nothing.
    if (m_PressRoutine.isRunning()) {
        stopRoutine(m_PressRoutine);
        m_PressRoutine = {};
        if (ClickAction) ClickAction(*this);
        return;
    }
    TriggerLongPress();
}

Routine ExploreItem::WaitLongPress() {
    co_await WaitForSecondsRealtime{LongPressSeconds};
    // Cleared before the action runs, so the press no longer counts as pending while
    // LongPressAction executes.
    m_PressRoutine = {};
    TriggerLongPress();
}

void ExploreItem::TriggerLongPress() {
    if (LongPressTriggered) return;
    LongPressTriggered = true;
    if (LongPressAction) LongPressAction(*this);
}

// ---- ExploreHeroUnit ----

void ExploreHeroUnit::SetData(const HeroPtr& hero) {
    NowHero = hero;
    const auto& settings = GData::Settings();
    const GameCore::HeroSystem::HeroSetting* row = hero && settings.Hero ? settings.Hero->Find(hero->HeroId) : nullptr;
    const GameCore::HeroSystem::HeroBookSetting* book =
        row && settings.HeroBook ? settings.HeroBook->Find(row->SubGroupID) : nullptr;
    // The level needs the hero alone, so a hero without a settings row still shows it over the
    // empty look.
    if (HeroLevel) HeroLevel->setText(hero ? "Lv" + std::to_string(hero->Level) : std::string());
    // The book row is looked up just for this test: a hero that has no entry there gets the empty
    // look as well.
    if (!row || !book) {
        if (Bacgkround) Bacgkround->sprite = NoHeroBg;
        if (HeroRank) HeroRank->sceneObject().setActive(false);
        if (HeroPic) HeroPic->sceneObject().setActive(false);
        Shown(ElementObj, false);
        return;
    }
    Shown(ElementObj, true);
    HeroExtensions::SetRankPic(row->Rank, Bacgkround.get(), BgAtlas, "{0}");
    if (HeroRank) HeroRank->sceneObject().setActive(true);
    HeroExtensions::SetRankPic(row->Rank, HeroRank.get(), RankAtlas, "{0}");
    if (HeroPic) {
        // Without an atlas the picture is hidden, so it cannot keep the previous hero's face.
        HeroPic->sceneObject().setActive(static_cast<bool>(HeroAtlas));
        if (HeroAtlas) HeroPic->sprite = HeroAtlas->getSprite(std::to_string(row->BaseGroupID));
    }
    HeroExtensions::SetElement(row->Element, Element.get(), ElementAtlas, "{0}");
}

void ExploreHeroUnit::ClickObj() {
    if (ClickAction) ClickAction(Target);
}

void OpenExploreItemInfo(const GameCore::ItemSystem::ItemSetting* row) {
    if (!row) return;
    SceneObject* canvas = UIHost::AlertParent();
    if (!canvas) return;
    const ItemFeature feature = row->ItemFeature;
    if (feature == ItemFeature::RepeatTeasure || feature == ItemFeature::NotRepeatTeasure ||
        feature == ItemFeature::AllGetTeasure) {
        // The source component lives inside the prefab, so the prefab is held in a local until the
        // copy is made.
        auto prefab = AssetCatalogue::instance().load<Prefab>(TreasureInfoWnd::Path);
        if (const TreasureInfoWnd* source = prefab ? prefab->component<TreasureInfoWnd>() : nullptr) {
            TreasureInfoWnd& popup = ComponentExtension::Duplicate(*source, canvas, false);
            popup.sceneObject().setActive(true);
            popup.SetData(row);
        }
        return;
    }
    auto prefab = AssetCatalogue::instance().load<Prefab>(ItemInfoWnd::Path);
    if (const ItemInfoWnd* source = prefab ? prefab->component<ItemInfoWnd>() : nullptr) {
        ItemInfoWnd& popup = ComponentExtension::Duplicate(*source, canvas, false);
        popup.sceneObject().setActive(true);
        popup.SetData(row);
    }
}

// ---- layouts ----

void BuildExploreItem(SceneObject& root) {
    WindowBuilder<ExploreItem> b(root);
    b.image("ItemPic", &ExploreItem::ItemPic);
    b.label("ItemAmount", &ExploreItem::ItemAmount);
    b.object("RankObj", &ExploreItem::RankObj).setActive(false);
    b.label("RankObj/Rank", &ExploreItem::Rank);
    b.object("ProbPrompt", &ExploreItem::ProbPrompt).setActive(false);
    ExploreItem& item = b.window();
    item.ItemAtlas = Atlases::ItemIcons("ItemAtlas", "Item");
    item.BadgeAtlas = Atlases::ItemIcons("BadgeAtlas", "Badge");
    item.CrystalAtlas = Atlases::ItemIcons("CrystalAtlas", "Crystal");
}

void BuildExploreHeroUnit(SceneObject& root) {
    WindowBuilder<ExploreHeroUnit> b(root);
    b.button("", &ExploreHeroUnit::ClickObj);
    b.image("Bacgkround", &ExploreHeroUnit::Bacgkround, "NoHeroBg");
    // Keeps the empty background so that SetData can restore it after a rank picture has replaced
    // it. This must follow the line above, which creates the image and its sprite.
    b.window().NoHeroBg = b.window().Bacgkround->sprite;
    b.image("HeroPic", &ExploreHeroUnit::HeroPic);
    b.image("HeroRank", &ExploreHeroUnit::HeroRank);
    b.object("ElementObj", &ExploreHeroUnit::ElementObj);
    b.image("ElementObj/Element", &ExploreHeroUnit::Element);
    b.label("HeroLevel", &ExploreHeroUnit::HeroLevel);
    ExploreHeroUnit& unit = b.window();
    unit.HeroAtlas = Atlases::HeroPictures("HeroAtlas");
    unit.RankAtlas = Atlases::Ranks("RankAtlas");
    unit.ElementAtlas = Atlases::Elements("ElementAtlas");
    unit.BgAtlas = Atlases::Named("UnitBgAtlas", Atlases::Join({{"NoHeroBg"}, Atlases::RankWords()}));
}

/*
 * Keeps one selected amount in step across the text input, the slider and the arrow buttons, and
 * works out what a shop entry costs the player to buy. Each control changes SelectAmount and then
 * calls ShowSelectAmount, which refreshes the other controls and lets the dialog recompute its
 * total through UpdateTotalPrice. CanBuyAmount is the upper bound and has to be set before
 * ResetAmountControls, which builds the slider's range from it. The static functions work from an
 * entry or item row alone and need no open picker.
 */
#include "gacha/ShopAmountPicker.h"

#include <charconv>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "engine/Scene/Scene.h"
#include "equipment/BadgeInfoWnd.h"
#include "equipment/ItemExtensions.h"
#include "equipment/style/CrystalInfoWnd.h"
#include "gacha/ShopExtensions.h"
#include "gacha/ShopManager.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "engine/Assets/AssetCatalogue.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Items/ItemKit.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::ShopSystem::CoinType;
using GameCore::ShopSystem::ShopLimit;

float ShopAmountPicker::Now() const { return scene() ? static_cast<float>(scene()->time().time) : 0.0f; }

// The flags choose which controls to rewrite; the one the player is using is left out. The slider
// is set without notification so that it does not call back into SliderChange.
void ShopAmountPicker::ShowSelectAmount(bool input, bool slider) {
    if (input && AmountInput) AmountInput->setText(std::to_string(SelectAmount));
    if (slider && AmountSlider) AmountSlider->setValueWithoutNotify(static_cast<float>(SelectAmount));
    UpdateTotalPrice();
}

void ShopAmountPicker::InputChange(const std::string& text) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits: "12a" stops early, "-3" does not parse and
    // "99999999999" overflows, so all three leave the amount unchanged.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return;
    // With a maximum of 20, typing "35" selects 20. The input is corrected here because the
    // refresh below skips it, and does not run at all if 20 was already selected.
    if (value > CanBuyAmount) {
        value = CanBuyAmount;
        if (AmountInput) AmountInput->setText(std::to_string(value));
    }
    if (value == SelectAmount) return;
    SelectAmount = value;
    ShowSelectAmount(false, true);
}

void ShopAmountPicker::SliderChange(float value) {
    if (m_Filling || value == static_cast<float>(SelectAmount)) return;
    // Converting a negative float to an unsigned type is undefined, hence the check; a fraction is
    // cut off, so 3.7 gives 3.
    SelectAmount = value < 0.0f ? 0u : static_cast<uint32_t>(value);
    ShowSelectAmount(true, false);
}

void ShopAmountPicker::ArrowDown(bool isLeft) {
    NowArrowType = isLeft ? ArrowChangeValueType::DEC : ArrowChangeValueType::ADD;
    // Due immediately, so the first step comes with the next update instead of after a full
    // ArrowStep.
    NextUpdateTime = Now();
}

void ShopAmountPicker::ArrowUp(bool isLeft) {
    if (NowArrowType == (isLeft ? ArrowChangeValueType::DEC : ArrowChangeValueType::ADD))
        NowArrowType = ArrowChangeValueType::NONE;
    NextUpdateTime = Now();
}

// Makes at most one step per frame. An arrow pressed at 5.0 steps on the next update and then
// about every 0.1 seconds; time lost in a long frame is not caught up. At 1 or CanBuyAmount the
// amount stays put while the arrow is held.
void ShopAmountPicker::update() {
    if (NowArrowType == ArrowChangeValueType::NONE || Now() < NextUpdateTime) return;
    if (NowArrowType == ArrowChangeValueType::DEC && SelectAmount > 1) {
        --SelectAmount;
        ShowSelectAmount(true, true);
    } else if (NowArrowType == ArrowChangeValueType::ADD && SelectAmount < CanBuyAmount) {
        ++SelectAmount;
        ShowSelectAmount(true, true);
    }
    NextUpdateTime = Now() + ArrowStep;
}

// UpdateTotalPrice is not called here, so a dialog that resets the controls refreshes its total
// itself.
void ShopAmountPicker::ResetAmountControls() {
    SelectAmount = 1;
    ReleaseArrows();
    if (AmountSlider) {
        // A new range moves the slider's earlier value; that is no choice of the player's.
        m_Filling = true;
        AmountSlider->setRange(1.0f, static_cast<float>(CanBuyAmount));
        m_Filling = false;
        AmountSlider->setValueWithoutNotify(1.0f);
    }
    if (AmountInput) AmountInput->setText("1");
}

uint32_t ShopAmountPicker::Holdings(const ShopItemSetting& entry) {
    const ::CoinManager& coins = GData::CoinManager();
    switch (entry.CoinType) {
    case CoinType::MONEY: return coins.Money();
    case CoinType::POINT: return coins.TotalPoint();
    case CoinType::CHARGE_POINT: return coins.Point();
    case CoinType::ITEM:
        // The sign is checked before the cast, which would turn a negative parameter into a huge
        // item id.
        return entry.CoinParameter > 0 ? ShopExtensions::HeldAmount(static_cast<uint32_t>(entry.CoinParameter)) : 0;
    case CoinType::CRUSADE_POINT: return coins.CrusadePoint();
    default: return 0;
    }
}

std::optional<uint32_t> ShopAmountPicker::AffordableAmount(const ShopItemSetting& entry) {
    // Checked first because the price is the divisor below.
    if (entry.Price == 0) return std::nullopt;
    switch (entry.CoinType) {
    case CoinType::MONEY:
    case CoinType::POINT:
    case CoinType::CHARGE_POINT:
    // Whole units only: holdings of 250 at a price of 100 afford 2. A result of 0 means too little
    // is held, unlike nullopt, which means no bound.
    case CoinType::ITEM: return Holdings(entry) / entry.Price;
    default: return std::nullopt;
    }
}

// Holdings play no part in this limit; AffordableAmount gives that bound separately.
uint32_t ShopAmountPicker::PurchaseMaximum(const ShopItemSetting& entry) {
    if (entry.LimitType != ShopLimit::NONE) return GData::Get<ShopManager>().CanBuyAmount(&entry, GData::ServerTime());
    return GameCore::GameSettingContextExtensions::GetParameter<uint32_t>(GData::Settings(),
                                                                          GameCore::ParameterDefine::ShopMaxAmount);
}

void ShopAmountPicker::SetCoinIcon(Image* icon, const std::shared_ptr<SpriteAtlas>& shopAtlas,
                                   const ShopItemSetting& entry, HeldPictures& held) {
    if (!icon) return;
    const char* name = nullptr;
    switch (entry.CoinType) {
    case CoinType::MONEY: name = "Money_Icon"; break;
    case CoinType::POINT:
    case CoinType::CHARGE_POINT: name = "Point_Icon"; break;
    case CoinType::ITEM: {
        const ItemSetting* row = ShopExtensions::ItemRow(entry.CoinParameter);
        if (!row) {
            icon->sceneObject().setActive(false);
            return;
        }
        // The icon may have been hidden for an earlier entry, so it is switched on again before
        // loading.
        icon->sceneObject().setActive(true);
        GUIExtensions::Load(held, icon, ItemExtensions::IconPath(*row), true, true);
        return;
    }
    default: icon->sceneObject().setActive(false); return;
    }
    icon->sceneObject().setActive(true);
    icon->sprite = shopAtlas ? shopAtlas->getSprite(name) : nullptr;
    // Has to follow the sprite assignment, since the native size is taken from the sprite.
    icon->setNativeSize();
}

void ShopAmountPicker::OpenItemInfo(const ItemSetting* row) {
    if (!row) return;
    if (ItemKit::IsCrystal(*row) || ItemKit::IsBadge(*row)) {
        // The crystal and badge popups take an item record rather than a row, so one is made up
        // with a fresh Guid and the player's account id.
        auto record = std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>(
            Velmo::Guid::NewGuid(), GData::CoinManager().AccountId(), row->Id, 1);
        if (ItemKit::IsCrystal(*row))
            CrystalInfoWnd::Open(std::move(record));
        else
            BadgeInfoWnd::Open(std::move(record), UIHost::AlertParent());
        return;
    }
    auto prefab = AssetCatalogue::instance().load<Prefab>(ItemInfoWnd::Path);
    Scene* scene = Scene::current();
    if (!prefab || !scene) return;
    // Every call instantiates a new copy of the popup; none is kept here for reuse.
    SceneObject& copy = scene->instantiate(prefab->root(), UIHost::AlertParent());
    copy.setActive(true);
    if (auto* info = copy.getComponent<ItemInfoWnd>()) info->SetData(row);
}

// What the shop's purchase dialogs share: choosing an amount between 1 and what may be bought by
// typing, the slider or a held arrow button, the holdings an entry's currency is paid from and the
// units they afford, the currency's icon, and the information popup of an item sold.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/PointerEvents.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Items/ItemInfoWnd.h"

class ShopAmountPicker : public Velmo::Engine::Component {
public:
    using ShopItemSetting = GameCore::ShopSystem::ShopItemSetting;
    using ItemSetting = GameCore::ItemSystem::ItemSetting;
    enum class ArrowChangeValueType : uint8_t { NONE = 0, ADD = 1, DEC = 2 };

    // Seconds of game time between two steps of a held arrow.
    static constexpr float ArrowStep = 0.1f;

    Velmo::Engine::AssetRef<Velmo::Engine::InputField> AmountInput{"ShopAmountPicker.AmountInput"};
    Velmo::Engine::AssetRef<Velmo::Engine::Slider> AmountSlider{"ShopAmountPicker.AmountSlider"};
    std::function<void(uint32_t)> OKAction;
    uint32_t CanBuyAmount = 1;
    uint32_t SelectAmount = 1;
    ArrowChangeValueType NowArrowType = ArrowChangeValueType::NONE;
    float NextUpdateTime = 0.0f;

    // A text that is not an unsigned number changes nothing; above the most that can be bought it
    // is replaced by that most, also in the input.
    void InputChange(const std::string& text);
    void SliderChange(float value);
    void ArrowDown(bool isLeft);
    // Releases the hold only when the released arrow is the held one.
    void ArrowUp(bool isLeft);
    virtual void UpdateTotalPrice() = 0;

    // What the entry's currency is paid from: money, points, paid points, the paying item or
    // crusade points; 0 for another currency.
    static uint32_t Holdings(const ShopItemSetting& entry);
    // Units the holdings pay for; none when they set no bound (crusade points, another currency,
    // a price of 0).
    static std::optional<uint32_t> AffordableAmount(const ShopItemSetting& entry);
    // The most an entry may be bought now: its remaining purchases, or the parameter's maximum
    // when it is unlimited.
    static uint32_t PurchaseMaximum(const ShopItemSetting& entry);
    // The currency's icon: from the shop sheet for money and points, loaded from the paying
    // item's icon path, hidden for anything else. A loaded icon's bundle reference goes to `held`.
    static void SetCoinIcon(Velmo::Engine::Image* icon, const std::shared_ptr<Velmo::Engine::SpriteAtlas>& shopAtlas,
                            const ShopItemSetting& entry, HeldPictures& held);
    // As above, the dialog holding the icon.
    void SetCoinIcon(Velmo::Engine::Image* icon, const std::shared_ptr<Velmo::Engine::SpriteAtlas>& shopAtlas,
                     const ShopItemSetting& entry) {
        SetCoinIcon(icon, shopAtlas, entry, m_Pictures);
    }
    // The crystal or badge popup with a record made for display, or the item popup, on the alert canvas.
    static void OpenItemInfo(const ItemSetting* row);

protected:
    void update() override;
    // Slider from 1 to the most, at 1; no arrow held; "1" in the input.
    void ResetAmountControls();
    void ReleaseArrows() { NowArrowType = ArrowChangeValueType::NONE; }
    float Now() const;

    // The pictures the dialog loaded, given back when it goes.
    HeldPictures m_Pictures;

private:
    void ShowSelectAmount(bool input, bool slider);
    bool m_Filling = false;
};

// The amount input, slider and arrow buttons under `parent`, bound to the dialog's picker.
template <class W>
void BuildAmountControls(Velmo::Engine::WindowBuilder<W>& b, const std::string& parent) {
    using namespace Velmo::Engine;
    W& w = b.window();
    InputField& input = b.input(parent + "/AmountInput", &W::AmountInput);
    input.onEndEdit.bind(w, [](W& d, const std::string& text) { d.InputChange(text); });
    Slider& slider = b.template add<Slider>(parent + "/AmountSlider", &W::AmountSlider);
    slider.wholeNumbers = true;
    slider.onValueChanged.bind(w, [](W& d, float value) { d.SliderChange(value); });
    PointerEvents& left = b.template add<PointerEvents>(parent + "/LeftArrow");
    left.down.bind(w, [](W& d, const PointerEventData&) { d.ArrowDown(true); });
    left.up.bind(w, [](W& d, const PointerEventData&) { d.ArrowUp(true); });
    PointerEvents& right = b.template add<PointerEvents>(parent + "/RightArrow");
    right.down.bind(w, [](W& d, const PointerEventData&) { d.ArrowDown(false); });
    right.up.bind(w, [](W& d, const PointerEventData&) { d.ArrowUp(false); });
}

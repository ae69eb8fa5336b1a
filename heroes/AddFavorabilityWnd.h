// The favorability gift dialog of the attribute tab: one of the three gift items, an amount up to
// what the hero can still take and the player owns, and the gift sent to the server.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Label.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Items/ItemKit.h"
#include "ui/Kit/Request.h"
#include "ui/Widgets/AmountPress.h"

class AddFavorabilityWnd : public Velmo::Engine::Component {
public:
    using HeroPtr = std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>;
    using ItemSetting = GameCore::ItemSystem::ItemSetting;
    static constexpr std::array<uint32_t, 3> ItemIds{701, 702, 703};
    static constexpr float RepeatSeconds = 0.05f;

    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SelectItemPart{"AddFavorabilityWnd.SelectItemPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SelectAmountPart{"AddFavorabilityWnd.SelectAmountPart"};
    Velmo::Engine::AssetRefs<Velmo::Engine::Image> ItemPics{"AddFavorabilityWnd.ItemPics"};
    Velmo::Engine::AssetRefs<Velmo::Engine::Label> ItemAmounts{"AddFavorabilityWnd.ItemAmounts"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> SelectItem{"AddFavorabilityWnd.SelectItem"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SelectItemName{"AddFavorabilityWnd.SelectItemName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SelectItemComment{"AddFavorabilityWnd.SelectItemComment"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"AddFavorabilityWnd.ItemAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Slider> AmountSlider{"AddFavorabilityWnd.AmountSlider"};
    Velmo::Engine::AssetRef<AmountPress> RightPress{"AddFavorabilityWnd.RightPress"};
    Velmo::Engine::AssetRef<AmountPress> LeftPress{"AddFavorabilityWnd.LeftPress"};
    Velmo::Engine::AssetRef<Velmo::Engine::InputField> InputField{"AddFavorabilityWnd.InputField"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Placeholder{"AddFavorabilityWnd.Placeholder"};

    HeroPtr NowHero;
    std::array<const ItemSetting*, 3> ItemXmls{};
    const ItemSetting* SelectItemXml = nullptr;
    uint32_t MaxUseAmount = 0;

    void SetData(HeroPtr hero);
    void CloseWnd();
    void ClickItem(int index);
    void CancelSelectAmount();
    void ClickUseItem();
    void OnSliderChange();
    void ClickAmountChange(bool isPlus);
    void PressAmountChange(bool isPlus);
    void EndPress(bool isPlus);
    void ClickPlusBtn() { ClickAmountChange(true); }
    void ClickMinusBtn() { ClickAmountChange(false); }
    void AmountChange();

    // The smaller of MaxUseAmount and the owned amount of the chosen item; none while the item
    // is not owned.
    std::optional<uint32_t> Limit() const;
    // How many items of `perItem` experience fill the hero's favorability from where it is.
    static uint32_t MaxAmount(const GameCore::HeroSystem::Protocols::Structure::HeroData& hero, int32_t perItem);

private:
    Velmo::Engine::Routine AutoAmountChange(bool isPlus, uint32_t amount);
    void ShowAmount(int64_t amount);

    // The dialog's own entry, and the amount step's above it.
    EscapeEntry m_Escape, m_AmountEscape;
    Kit::Request m_Gift;
    bool m_LongPressing = false;
};

// The dialog's layout under `root`, for the attribute tab's template.
void BuildAddFavorabilityWnd(Velmo::Engine::SceneObject& root);

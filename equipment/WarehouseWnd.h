// The warehouse: everything the player holds in five tabs, as a grid of item cells five to a row,
// with the highlighted item's name and description and the home screen's hero picture beside it.
// From it items are sold, many at once in recycle mode or by an amount picker, and exceed
// materials are used on heroes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "core/Collections/Dictionary.h"
#include "engine/Assets/AssetField.h"
#include "engine/Math/Vector3.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "equipment/HeroParts.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "platform/EventSource.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Items/ItemKit.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/Subscriptions.h"
#include "ui/Widgets/AmountPress.h"

class WarehouseWnd;

// One item cell: icon, amount, rank, the wearer's marker and, in recycle mode, the selected
// amount. A tap highlights the item, a long press opens its information.
class WarehouseItem : public ItemPress {
public:
    using ItemData = GameCore::ItemSystem::Protocols::Structure::ItemData;
    static constexpr float Size = 100.0f;

    std::shared_ptr<ItemData> m_ItemData;
    const GameCore::ItemSystem::ItemSetting* m_ItemXml = nullptr;
    std::function<void(WarehouseItem*)> ClickAction;

    Velmo::Engine::AssetRef<Velmo::Engine::Image> Icon{"WarehouseItem.Icon"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroMark{"WarehouseItem.HeroMark"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Choice{"WarehouseItem.Choice"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SelectAmountGroup{"WarehouseItem.SelectAmountGroup"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RankGroup{"WarehouseItem.RankGroup"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> AmountText{"WarehouseItem.AmountText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SelectAmountText{"WarehouseItem.SelectAmountText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> RankText{"WarehouseItem.RankText"};

    // No item hides the cell.
    void SetData(const WarehouseWnd& wnd, std::shared_ptr<ItemData> item, std::function<void(WarehouseItem*)> click);
    void SetChoice(bool on);
    // Recycle mode: the mark and "selected/owned" instead of the plain amount.
    void SetSellMarks(uint32_t selected, bool isSelected);

protected:
    void OnTap() override;
    void OnLongPress() override;
};

// A row of five cells, made from the cell template the first time the row is used.
class WarehouseItemObj : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<WarehouseItem> ItemTemplate{"WarehouseItemObj.ItemTemplate"};
    Velmo::Engine::AssetRefs<WarehouseItem> ItemObjs{"WarehouseItemObj.ItemObjs"};
    bool ItemInit = false;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(ItemObjs);
    }
};

class WarehouseWnd : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    using ItemData = GameCore::ItemSystem::Protocols::Structure::ItemData;
    using ItemPtr = std::shared_ptr<ItemData>;
    using HeroBookSetting = GameCore::HeroSystem::HeroBookSetting;
    enum class SelectType : int32_t { All = 0, Badge = 1, Equip = 2, Material = 3, Consumables = 4 };

    static const std::string Path;
    static constexpr int NumberOfCellsPerRow = 5;
    static constexpr float RowHeight = 100.0f;
    static constexpr float RowWidth = 600.0f;
    // The list places a row by its top-left corner; its cells stand side by side, centred in the
    // row, so every one lies within the list.
    static constexpr float CellSpacing = 119.0f,
                           CellLeft = RowWidth / 2.0f - CellSpacing * (NumberOfCellsPerRow - 1) / 2.0f,
                           CellY = -RowHeight / 2.0f;
    static constexpr uint32_t DefaultHeroBook = 10099;
    static constexpr float RepeatTime = 0.05f;
    static constexpr uint32_t NoDescriptionText = 2123, MaxAmountText = 2113, SellTitleText = 2124, SellBodyText = 2128,
                              EquippedText = 2137, HighRankText = 2136, EquippedHighRankText = 2138,
                              NoExceedHeroText = 2140;
    // The tabs' captions and the empty tab's notice.
    static constexpr uint32_t AllTabText = 5109, BadgeTabText = 2977, EquipTabText = 2981, MaterialTabText = 2983,
                              ConsumablesTabText = 2976, NoItemText = 3354;

    SelectType m_SelectType = SelectType::All;
    std::vector<ItemPtr> AllItems;
    ItemPtr SelectItem;
    Velmo::Collections::Dictionary<Velmo::Guid, uint32_t, Velmo::GuidHash> MultiSelectItems;
    bool StartSelectSellItem = false;
    bool IsClickClose = false;
    Velmo::Engine::AssetRefs<WarehouseItemObj> MultiItemObjs{"WarehouseWnd.MultiItemObjs"};
    std::vector<std::string> LoadPaths;
    const HeroBookSetting* HeroBook = nullptr;
    std::function<void()> CloseAction;
    std::function<void()> UpdateMoneyAction;
    HeroParts::HeroInfoPtr HeroInfo;
    HeroParts::Panel ExceedAniAnimation;
    HeroParts::Panel ExceedInfoWnd;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"WarehouseWnd.ItemAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BadgeAtlas{"WarehouseWnd.BadgeAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> CrystalAtlas{"WarehouseWnd.CrystalAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroMarkAtlas{"WarehouseWnd.HeroMarkAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ItemName{"WarehouseWnd.ItemName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ItemComment{"WarehouseWnd.ItemComment"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SellItemName{"WarehouseWnd.SellItemName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SellTotal{"WarehouseWnd.SellTotal"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> MaxAmount{"WarehouseWnd.MaxAmount"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> TotalPrice{"WarehouseWnd.TotalPrice"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> AmountPlaceholder{"WarehouseWnd.AmountPlaceholder"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> SellItemPic{"WarehouseWnd.SellItemPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> BodyPic{"WarehouseWnd.BodyPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> FacePic{"WarehouseWnd.FacePic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ClearBtnImage{"WarehouseWnd.ClearBtnImage"};
    Velmo::Engine::AssetRefs<Velmo::Engine::Button> SelectBtns{"WarehouseWnd.SelectBtns"};
    Velmo::Engine::AssetRef<Velmo::Engine::InputField> AmountInput{"WarehouseWnd.AmountInput"};
    Velmo::Engine::AssetRef<Velmo::Engine::Slider> AmountSlider{"WarehouseWnd.AmountSlider"};
    Velmo::Engine::AssetRef<AmountPress> PlusBtn{"WarehouseWnd.PlusBtn"};
    Velmo::Engine::AssetRef<AmountPress> MinusBtn{"WarehouseWnd.MinusBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SellArea{"WarehouseWnd.SellArea"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> TotalGroup{"WarehouseWnd.TotalGroup"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HeroPicGroup{"WarehouseWnd.HeroPicGroup"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> MainArea{"WarehouseWnd.MainArea"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NoItem{"WarehouseWnd.NoItem"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ClearBtn{"WarehouseWnd.ClearBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CancelBtn{"WarehouseWnd.CancelBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RecycleBtn{"WarehouseWnd.RecycleBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SellBtn{"WarehouseWnd.SellBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ExceedBtn{"WarehouseWnd.ExceedBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ExceedParent{"WarehouseWnd.ExceedParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> AnimationArea{"WarehouseWnd.AnimationArea"};
    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"WarehouseWnd.Scroller"};
    std::string GrayShader = "UI/Gray";

    // Ends once the window is set up; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, std::function<void()> closeAction,
                                         std::function<void()> updateCoinAction, const HeroBookSetting* heroBook);
    Velmo::Engine::Routine SetUp(const HeroBookSetting* heroBook);

    // Tabs, cells and closing.
    void ClickSelectBtn(int32_t target);
    void ClickItem(WarehouseItem* cell);
    void CloseWnd();
    // The items of the current tab in display order, from the store.
    std::vector<ItemPtr> TabItems() const;
    void CreateItem();

    // Selling.
    void ClickRecycleBtn();
    void ClickCancelRecycle();
    void ClearSelectBtn();
    void OpenSellArea();
    void CloseSellArea();
    void AmountChange();
    void OnSliderChange(float value);
    void ClickAmountChange(bool isPlus);
    void PressAmountChange(bool isPlus);
    void EndPress(bool isPlus);
    void ClickSellBtn();
    void ClickStartSellBtn();
    // The money the selection brings, counting only entries the store still covers.
    uint64_t SelectionTotal() const;

    // Exceed items.
    void ClickExceedBtn();
    void UseItemExceed(const HeroParts::HeroPtr& hero);
    void OpenExceedInfo(const HeroParts::HeroPtr& hero, Velmo::Engine::Vector3 position);
    void UseItemExceedBack(const GameCore::HeroSystem::Protocols::M2C_HeroUseItemExceed& message);
    void ClickNextAnimator();
    void CloseExceedAni();

    int cellCount() const override;
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(MultiItemObjs);
        v(ExceedAniAnimation);
        v(ExceedInfoWnd);
    }

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    Velmo::Engine::Routine LoadHeroPic();
    Velmo::Engine::Routine RepeatAmount(bool isPlus);
    void RefreshRows();
    void ShowCell(WarehouseItem& cell) const;
    void SetTabButtons();
    void ResetSellControls(bool tabSwitch);
    void AfterSelectionChange();
    void ReloadKeepingScroll();
    void SellSelection();
    void ShowAmount(uint32_t number);

    Kit::Subscriptions m_Events;
    Kit::Request m_Sell, m_Exceed;
    Velmo::Engine::RoutineHandle m_Repeat;
    EscapeEntry m_Escape, m_SellAreaEscape;
};

void BuildWarehouseWnd(Velmo::Engine::SceneObject& root);

/*
 * Runs the warehouse screen: it filters the owned items by tab, shows them in a recycled list, and
 * lets the player sell them or spend exceed items on a hero. Create loads the window and SetUp
 * wires the server replies, the list and the amount buttons. Taps reach ClickItem, which sets
 * SelectItem and, in recycle mode, edits MultiSelectItems, the selection that SellSelection later
 * sends. Requests change nothing on screen by themselves; the reply handlers clear the selection
 * and rebuild the list through CreateItem. StartSelectSellItem decides how ShowCell draws the
 * cells, so it has to be set before a reload.
 */
#include "equipment/WarehouseWnd.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "ui/Items/ItemAtlases.h"
#include "equipment/EquipmentAtlases.h"
#include "app/Assets/HeroPictures.h"
#include "app/GData.h"
#include "app/Network/Replies.h"
#include "app/Screens/ChangeMask.h"
#include "app/Screens/MainScreen.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Assets/Sprite.h"
#include "engine/Rendering/Material.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "equipment/ItemExtensions.h"
#include "equipment/ItemManager.h"
#include "equipment/ItemProtocolHandle.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/ExceedSetting.h"
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/ItemSystem/CrystalSetting.h"
#include "gamecore/ItemSystem/Protocols/ItemProtocols.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Items/ItemInfoPopup.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"
#include "ui/Kit/Caption.h"

using namespace Velmo::Engine;
using GameCore::HeroSystem::HeroBase::ICharacterHeroManagerBase;
using GameCore::HeroSystem::Protocols::M2C_HeroUseItemExceed;
using GameCore::ItemSystem::ItemFeature;
using GameCore::ItemSystem::ItemSetting;
using GameCore::ItemSystem::ItemType;
using Text = GameCore::GameSettingContextExtensions;

const std::string WarehouseWnd::Path = WindowPath::InBundles("GUI/Warehouse/WarehouseWnd");

namespace {

// Gives null both when the item table is not loaded and when it has no such id, so one null test
// in the caller covers both cases.
const ItemSetting* ItemRow(uint32_t id) {
    const auto& t = GData::Settings().Item;
    return t ? t->Find(id) : nullptr;
}

// The cast yields null when the slot is empty or holds another type, so callers test the result
// before they use it.
ItemManager* Store() { return dynamic_cast<ItemManager*>(GData::Find(StoreSlot::ItemManager)); }
const ICharacterHeroManagerBase* Heroes() {
    return dynamic_cast<const ICharacterHeroManagerBase*>(GData::Find(StoreSlot::HeroManager));
}

void Show(const Ref<SceneObject>& o, bool on) {
    if (o) o->setActive(on);
}
void SetText(const Ref<Label>& l, std::string text) {
    if (l) l->setText(std::move(text));
}

// Accepts only a text that is a number from end to end: "12" parses, while "", "12a", " 12" and
// "+12" give nullopt. A value outside int32_t, such as 3000000000, is reported by from_chars as an
// error and gives nullopt too.
std::optional<int32_t> ParseInt(const std::string& text) {
    int32_t n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}
// Works like ParseInt but for unsigned values: from_chars takes no minus sign here, so "-1" gives
// nullopt, while 3000000000 still parses.
std::optional<uint32_t> ParseUInt(const std::string& text) {
    uint32_t n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

// The Equip tab holds crystals, and exceed materials are filed under Consumables, not Material. An
// item type that no case names appears under All alone.
bool InTab(WarehouseWnd::SelectType tab, ItemType type) {
    using T = WarehouseWnd::SelectType;
    switch (tab) {
    case T::All: return true;
    case T::Badge: return type == ItemType::Badge;
    case T::Equip: return type == ItemType::Crystal;
    case T::Material: return type == ItemType::MakeMaterial || type == ItemType::UpgradeMaterial;
    case T::Consumables:
        return type == ItemType::Consumables || type == ItemType::Special || type == ItemType::ExceedMaterial;
    }
    return false;
}

// Only these two tabs offer the recycle mode in which taps pick several items. On the other tabs
// an amount is chosen through the sell area.
bool RecycleTab(WarehouseWnd::SelectType tab) {
    return tab == WarehouseWnd::SelectType::Badge || tab == WarehouseWnd::SelectType::Equip;
}

void BuildCell(SceneObject& cell) {
    using C = WarehouseItem;
    WindowBuilder<C> c(cell);
    // A cell has a size of its own: its row places it, not a tiling of the row.
    cell.transform().setSize({C::Size, C::Size});
    c.image("Icon", &C::Icon);
    c.image("Choice", nullptr, "common_item_choice");
    c.object("Choice", &C::Choice).setActive(false);
    c.label("Amount", &C::AmountText);
    c.object("SelectAmount", &C::SelectAmountGroup).setActive(false);
    c.label("SelectAmount/Text", &C::SelectAmountText);
    c.object("Rank", &C::RankGroup).setActive(false);
    c.label("Rank/Text", &C::RankText);
    c.image("HeroMark", &C::HeroMark).sceneObject().setActive(false);
}

void BuildAsset(SceneObject& root) {
    using W = WarehouseWnd;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    W& w = b.window();
    b.object("HeroPicGroup", &W::HeroPicGroup);
    b.image("HeroPicGroup/Body", &W::BodyPic).sceneObject().setActive(false);
    b.image("HeroPicGroup/Face", &W::FacePic).sceneObject().setActive(false);
    b.object("Main", &W::MainArea);
    // Each tab is captioned with the kind of item it holds.
    static const struct {
        const char* name;
        uint32_t text;
    } tabs[] = {{"AllBtn", W::AllTabText},
                {"BadgeBtn", W::BadgeTabText},
                {"EquipBtn", W::EquipTabText},
                {"MaterialBtn", W::MaterialTabText},
                {"ConsumablesBtn", W::ConsumablesTabText}};
    // The index is also the tab's identity: ClickSelectBtn casts it to SelectType and
    // SetTabButtons compares it with the current tab. The table above must therefore stay in the
    // enum's order, and the loop bound must match its length.
    for (int32_t i = 0; i < 5; ++i) {
        const std::string path = std::string("Main/Tabs/") + tabs[i].name;
        Button& tab = b.button(path, nullptr);
        tab.onClick.bind(w, [i](W& wnd) { wnd.ClickSelectBtn(i); });
        b.append(&W::SelectBtns, tab);
        Kit::Text(b, path + "/Text", tabs[i].text);
    }
    b.image("Main/CloseBtn", nullptr, "common_close_btn");
    b.button("Main/CloseBtn", &W::CloseWnd);

    RecyclingList& scroller = b.add<RecyclingList>("Main/Scroller", &W::Scroller);
    scroller.vertical = true;
    scroller.cellSize = {W::RowWidth, W::RowHeight};
    scroller.transform().setSize({W::RowWidth, 400.0f});
    // The templates stand outside the list, whose children are then only its rows.
    SceneObject& row = b.object("Main/Templates/Row");
    // The list clones this row, and fillCell then clones the cell template into each clone.
    // BuildCell comes before the binding because the binding dereferences the cell's WarehouseItem
    // without a test.
    WarehouseItemObj& rowObj = row.addComponent<WarehouseItemObj>();
    SceneObject& cell = b.object("Main/Templates/Row/ItemTemplate");
    BuildCell(cell);
    WindowBuilder<WarehouseItemObj>::bind(rowObj, &WarehouseItemObj::ItemTemplate, *cell.getComponent<WarehouseItem>());
    cell.setActive(false);
    row.setActive(false);
    scroller.cellTemplate = &row;
    b.object("Main/NoItem", &W::NoItem).setActive(false);
    Kit::Text(b, "Main/NoItem/Text", W::NoItemText);

    b.label("Main/Info/Name", &W::ItemName);
    b.label("Main/Info/Comment", &W::ItemComment);
    b.image("Main/Info/SellAreaBtn", nullptr, "warehouse_sell_btn");
    b.button("Main/Info/SellAreaBtn", &W::OpenSellArea);
    b.image("Main/Info/ExceedBtn", nullptr, "warehouse_exceed_btn");
    b.button("Main/Info/ExceedBtn", &W::ClickExceedBtn);
    b.object("Main/Info/ExceedBtn", &W::ExceedBtn).setActive(false);

    b.image("Main/Recycle/RecycleBtn", nullptr, "warehouse_recycle_btn");
    b.button("Main/Recycle/RecycleBtn", &W::ClickRecycleBtn);
    b.object("Main/Recycle/RecycleBtn", &W::RecycleBtn).setActive(false);
    b.image("Main/Recycle/CancelBtn", nullptr, "warehouse_cancel_btn");
    b.button("Main/Recycle/CancelBtn", &W::ClickCancelRecycle);
    b.object("Main/Recycle/CancelBtn", &W::CancelBtn).setActive(false);
    b.image("Main/Recycle/ClearBtn", nullptr, "warehouse_clear_btn");
    Button& clear = b.button("Main/Recycle/ClearBtn", &W::ClearSelectBtn);
    b.bind(&W::ClearBtnImage, *clear.sceneObject().getComponent<Image>());
    b.object("Main/Recycle/ClearBtn", &W::ClearBtn).setActive(false);
    b.image("Main/Recycle/SellBtn", nullptr, "warehouse_sell_btn");
    b.button("Main/Recycle/SellBtn", &W::ClickStartSellBtn);
    b.object("Main/Recycle/SellBtn", &W::SellBtn).setActive(false);
    b.object("Main/Recycle/Total", &W::TotalGroup).setActive(false);
    b.label("Main/Recycle/Total/Text", &W::TotalPrice, "0");

    b.object("SellArea", &W::SellArea).setActive(false);
    b.label("SellArea/Name", &W::SellItemName);
    b.image("SellArea/Pic", &W::SellItemPic);
    b.label("SellArea/Max", &W::MaxAmount);
    InputField& amount = b.input("SellArea/Amount", &W::AmountInput);
    // The new text is dropped because AmountChange reads the field itself, which lets the buttons
    // and OpenSellArea call it as well.
    amount.onValueChanged.bind(w, [](W& wnd, const std::string&) { wnd.AmountChange(); });
    b.label("SellArea/Amount/Placeholder", &W::AmountPlaceholder);
    Slider& slider = b.add<Slider>("SellArea/Slider", &W::AmountSlider);
    // The slider carries a fraction of the holding, not a count, so its range need not change from
    // item to item.
    slider.setRange(0.0f, 1.0f);
    slider.onValueChanged.bind(w, &W::OnSliderChange);
    b.label("SellArea/Total", &W::SellTotal, "0");
    b.image("SellArea/OKBtn", nullptr, "common_ok_btn");
    b.button("SellArea/OKBtn", &W::ClickSellBtn);
    b.image("SellArea/CloseBtn", nullptr, "common_close_btn");
    b.button("SellArea/CloseBtn", &W::CloseSellArea);
    // Both buttons share one component type and differ only in IsPlus. Their ClickAction,
    // LongPressAction and FinsihPress are filled in later by SetUp, since they need the live
    // window.
    for (bool plus : {true, false}) {
        const std::string path = plus ? "SellArea/PlusBtn" : "SellArea/MinusBtn";
        b.image(path, nullptr, plus ? "common_plus_btn" : "common_minus_btn");
        AmountPress& press = b.add<AmountPress>(path, plus ? &W::PlusBtn : &W::MinusBtn);
        press.IsPlus = plus;
        press.OnClick.bind(press, &AmountPress::ClickObj);
        press.OnLongPress.bind(press, &AmountPress::LongPress);
    }

    b.object("ExceedParent", &W::ExceedParent);
    b.object("AnimationArea", &W::AnimationArea).setActive(false);
    // A clear tap area over the exceed animation.
    b.image("AnimationArea", nullptr, "common_mask").color = Color(0.0f, 0.0f, 0.0f, 0.0f);
    b.button("AnimationArea", &W::ClickNextAnimator);
    ItemAtlases::Give(w);
    w.HeroMarkAtlas = EquipmentAtlases::HeroMarks();
    root.setActive(false);
}

// Registers the builder under Path while statics are initialised. Path is defined earlier in the
// same source file, so it is already constructed here; moving it below this line would register an
// unconstructed string.
const AssetRegistration g_Registration(WarehouseWnd::Path, BuildAsset);

}  // namespace

void BuildWarehouseWnd(SceneObject& root) { BuildAsset(root); }

// ---- cells

void WarehouseItem::SetData(const WarehouseWnd& wnd, std::shared_ptr<ItemData> item,
                            std::function<void(WarehouseItem*)> click) {
    // Cells are reused as the list scrolls, so everything an earlier item left behind has to be
    // overwritten or hidden here. A null item, which fillCell passes for the unused places of the
    // last row, hides the cell.
    ClickAction = std::move(click);
    m_ItemData = std::move(item);
    m_ItemXml = m_ItemData ? ItemRow(m_ItemData->ItemId) : nullptr;
    if (!m_ItemXml) {
        sceneObject().setActive(false);
        return;
    }
    sceneObject().setActive(true);
    const bool badge = m_ItemXml->ItemType == ItemType::Badge;
    const bool crystal = m_ItemXml->ItemType == ItemType::Crystal;
    if (Icon)
        ItemKit::DrawIcon(*Icon,
                          badge     ? wnd.BadgeAtlas
                          : crystal ? wnd.CrystalAtlas
                                    : wnd.ItemAtlas,
                          Velmo::StrOrEmpty(m_ItemXml->Icon), badge ? 0.75f : 1.0f);
    // An amount of zero is shown as an empty text, not as "0". The sell marks are switched off
    // here as well, and ShowCell turns them back on in recycle mode.
    if (AmountText) AmountText->setText(m_ItemData->Amount == 0 ? std::string() : std::to_string(m_ItemData->Amount));
    if (SelectAmountGroup) SelectAmountGroup->setActive(false);
    SetChoice(false);

    // The mark of the wearer is found in steps: the hero's unique id gives the hero, its HeroId
    // the hero row, that row's SubGroupID the book row, and the book row's HeroPicId the sprite
    // name. A miss at any step leaves book null and hides the mark.
    const HeroParts::HeroPtr wearer =
        !m_ItemData->EquipHero.IsEmpty() && Heroes() ? Heroes()->GetHero(m_ItemData->EquipHero) : nullptr;
    const auto& settings = GData::Settings();
    const auto* heroXml = wearer && settings.Hero ? settings.Hero->Find(wearer->HeroId) : nullptr;
    const auto* book = heroXml && settings.HeroBook ? settings.HeroBook->Find(heroXml->SubGroupID) : nullptr;
    if (HeroMark) {
        HeroMark->sceneObject().setActive(book != nullptr);
        if (book) ItemKit::DrawIcon(*HeroMark, wnd.HeroMarkAtlas, std::to_string(book->HeroPicId), 1.0f);
    }
    ItemKit::DrawRank(RankGroup.get(), RankText.get(), m_ItemXml->Rank);
}

void WarehouseItem::SetChoice(bool on) {
    if (Choice) Choice->setActive(on);
}

// Replaces the plain amount with "selected/owned": with 2 picked out of 5 it reads "2/5", and an
// unpicked cell reads "0/5". Only SetData brings the plain amount back, so leaving recycle mode
// needs a reload and not just a refresh.
void WarehouseItem::SetSellMarks(uint32_t selected, bool isSelected) {
    SetChoice(isSelected);
    if (!m_ItemData) return;
    if (AmountText) AmountText->setText({});
    if (SelectAmountGroup) SelectAmountGroup->setActive(true);
    if (SelectAmountText)
        SelectAmountText->setText(m_ItemData->Amount == 0 ? std::string()
                                                          : std::to_string(isSelected ? selected : 0u) + "/" +
                                                                std::to_string(m_ItemData->Amount));
}

void WarehouseItem::OnTap() {
    if (ClickAction) ClickAction(this);
}

void WarehouseItem::OnLongPress() { ItemInfoPopup::Open(m_ItemXml); }

// ---- opening, tabs and the list

Routine WarehouseWnd::Create(SceneObject& parent, std::function<void()> closeAction,
                             std::function<void()> updateCoinAction, const HeroBookSetting* heroBook) {
    // The second callback writes into this local by reference, which works because the routine's
    // frame stays alive while it awaits the load. If no window was made, created stays empty and
    // the routine ends quietly.
    Ref<WarehouseWnd> created;
    Routine load = WindowLoader::Load<WarehouseWnd>(
        Path, &parent,
        [closeAction = std::move(closeAction), updateCoinAction = std::move(updateCoinAction)](WarehouseWnd& w) mutable {
            w.CloseAction = std::move(closeAction);
            w.UpdateMoneyAction = std::move(updateCoinAction);
        },
        [&created](WarehouseWnd& w) { created = &w; });
    co_await std::move(load);
    if (!created) co_return;
    Routine setUp = created->SetUp(heroBook);
    co_await std::move(setUp);
}

Routine WarehouseWnd::SetUp(const HeroBookSetting* heroBook) {
    HeroBook = heroBook;
    SetTabButtons();
    // Runs after a sale has gone through. The selection is emptied before CreateItem, because
    // filling the cells reads it and would otherwise mark items as still picked. On the Badge and
    // Equip tabs recycle mode stays on, so the player can go on picking.
    m_Events.Listen(ItemProtocolHandle::SellItemResponse(), [this] {
        if (UpdateMoneyAction) UpdateMoneyAction();
        SelectItem = nullptr;
        MultiSelectItems.Clear();
        SetText(ItemComment, Text::GetString(GData::Settings(), NoDescriptionText));
        SetText(ItemName, {});
        CloseSellArea();
        // The controls go back to those of the tab, with the emptied selection.
        ResetSellControls(false);
        if (ClearBtnImage) ClearBtnImage->material = std::make_shared<Material>(GrayShader);
        SetText(TotalPrice, "0");
        Show(ExceedBtn, false);
        CreateItem();
    });
    // The store may now hold other item objects, so the single selection is dropped before the
    // list is rebuilt. MultiSelectItems stays, as it is keyed by unique id; SelectionTotal and
    // ClickStartSellBtn look each id up again and check the holding.
    m_Events.Listen(ItemProtocolHandle::UpdateItemResponse(), [this] {
        SelectItem = nullptr;
        CreateItem();
    });
    m_Events.Listen(Replies<M2C_HeroUseItemExceed>::Handled, *this, &WarehouseWnd::UseItemExceedBack);
    if (Scroller) Scroller->setDataSource(*this);
    if (AmountInput) AmountInput->setText("1");
    SetText(ItemComment, Text::GetString(GData::Settings(), NoDescriptionText));
    ResetSellControls(false);
    for (const Ref<AmountPress>& press : {PlusBtn, MinusBtn}) {
        if (!press) continue;
        press->ClickAction = Kit::Bound(*this, &WarehouseWnd::ClickAmountChange);
        press->LongPressAction = Kit::Bound(*this, &WarehouseWnd::PressAmountChange);
        press->FinsihPress = Kit::Bound(*this, &WarehouseWnd::EndPress);
    }
    // The list is filled before the hero pictures are awaited, so the items do not wait for the
    // art.
    CreateItem();
    // A caller that passes no hero gets the default book row. If that is missing too, HeroBook
    // stays null and is handed to the picture loader as it is.
    if (!HeroBook && GData::Settings().HeroBook) HeroBook = GData::Settings().HeroBook->Find(DefaultHeroBook);
    // The window can be closed and destroyed while the pictures load. The reference is taken
    // before the wait and tested after it, since touching a member of a destroyed window would be
    // invalid.
    const Ref<WarehouseWnd> self(this);
    Routine pictures = LoadHeroPic();
    co_await std::move(pictures);
    if (!self) co_return;
    if (HeroPicGroup) HeroPicGroup->transform().setLocalPosition({-470.0f, -66.0f, 0.0f});
    if (MainArea) MainArea->transform().setLocalPosition({162.0f, -42.0f, 0.0f});
}

// Each path the loader reports is kept in LoadPaths, so that CloseWnd can release exactly the
// pictures that were loaded for this window.
Routine WarehouseWnd::LoadHeroPic() {
    return HeroPictures::LoadBodyAndFace(
        Ref<Component>(this), BodyPic, FacePic, HeroBook,
        Kit::Bound(*this, [](WarehouseWnd& w, const std::string& path) { w.LoadPaths.push_back(path); }));
}

// The button of the current tab is made inactive and the others active, so a tap on the open tab
// cannot reset its selection and scroll position.
void WarehouseWnd::SetTabButtons() {
    for (size_t i = 0; i < SelectBtns.size(); ++i)
        if (SelectBtns[i])
            SelectBtns[i]->setInteractable(static_cast<int32_t>(i) != static_cast<int32_t>(m_SelectType));
}

// Items without a row in the item table are left out here. The sort below and the cells count on
// that: the comparison dereferences ItemRow without a test.
std::vector<WarehouseWnd::ItemPtr> WarehouseWnd::TabItems() const {
    std::vector<ItemPtr> items;
    if (ItemManager* store = Store())
        for (const ItemPtr& item : store->Datas())
            if (const ItemSetting* row = item ? ItemRow(item->ItemId) : nullptr;
                row && InTab(m_SelectType, row->ItemType))
                items.push_back(item);
    // Sorts by item type and then by id. The sort is stable, so several stacks or pieces with the
    // same id keep the order of the store and do not swap places between reloads.
    std::stable_sort(items.begin(), items.end(), [](const ItemPtr& a, const ItemPtr& b) {
        const auto ta = ItemRow(a->ItemId)->ItemType, tb = ItemRow(b->ItemId)->ItemType;
        if (ta != tb) return ta < tb;
        return a->ItemId < b->ItemId;
    });
    return items;
}

// For a changed set of items: it filters again and returns to the top. When the items stay the
// same and only the marks change, ReloadKeepingScroll is used instead.
void WarehouseWnd::CreateItem() {
    AllItems = TabItems();
    Show(NoItem, AllItems.empty());
    if (!Scroller) return;
    Scroller->setScrollOffset(0.0f);
    Scroller->reload();
}

// Rounds up so that a partly filled last row is counted. With 5 cells in a row, 11 items would
// give (11 + 4) / 5 = 3 rows, and no items give 0.
int WarehouseWnd::cellCount() const {
    return static_cast<int>((AllItems.size() + NumberOfCellsPerRow - 1) / NumberOfCellsPerRow);
}

void WarehouseWnd::fillCell(SceneObject& cell, int index) {
    auto* row = cell.getComponent<WarehouseItemObj>();
    if (!row || index < 0 || !scene()) return;
    // Drops rows that no longer exist, and this row if it was listed before. It is added again at
    // the end, so MultiItemObjs holds each living row once however often the list reuses it.
    std::erase_if(MultiItemObjs, [row](const Ref<WarehouseItemObj>& r) { return !r || r.get() == row; });
    // The cells are cloned once for each row object and then kept; later calls only hand them new
    // data. Without ItemInit each reuse would add another set of cells on top of the old one.
    if (!row->ItemInit && row->ItemTemplate) {
        for (int i = 0; i < NumberOfCellsPerRow; ++i) {
            WarehouseItem& item = scene()->instantiate(*row->ItemTemplate, &cell);
            item.sceneObject().setName("Item" + std::to_string(i));
            item.transform().setLocalPosition({CellSpacing * static_cast<float>(i) + CellLeft, CellY, 0.0f});
            row->ItemObjs.emplace_back(&item);
        }
        row->ItemInit = true;
    }
    for (size_t i = 0; i < row->ItemObjs.size(); ++i) {
        WarehouseItem* item = row->ItemObjs[i].get();
        if (!item) continue;
        // Turns row and column into a position in AllItems: with 5 cells in a row, row 2 and
        // column 3 would give 13. Positions past the end become null, which hides the cell.
        const size_t at = static_cast<size_t>(index) * NumberOfCellsPerRow + i;
        item->SetData(*this, at < AllItems.size() ? AllItems[at] : nullptr, Kit::Bound(*this, &WarehouseWnd::ClickItem));
        ShowCell(*item);
    }
    MultiItemObjs.emplace_back(row);
}

// Draws only the selection state and relies on SetData having run for the cell. A picked item
// counts as marked even with a stored amount of zero, because the test is for an entry and not for
// its value.
void WarehouseWnd::ShowCell(WarehouseItem& cell) const {
    if (!cell.m_ItemData) return;
    if (StartSelectSellItem) {
        const uint32_t* selected = MultiSelectItems.Find(cell.m_ItemData->UniqueId);
        cell.SetSellMarks(selected ? *selected : 0u, selected != nullptr);
    } else {
        cell.SetChoice(SelectItem && SelectItem->UniqueId == cell.m_ItemData->UniqueId);
    }
}

// Redraws the marks on the existing rows without binding items again, so the scroll position and
// the cells' data stay as they are.
void WarehouseWnd::RefreshRows() {
    for (const Ref<WarehouseItemObj>& row : MultiItemObjs)
        if (row)
            for (const Ref<WarehouseItem>& item : row->ItemObjs)
                if (item) ShowCell(*item);
}

void WarehouseWnd::ClickItem(WarehouseItem* cell) {
    SelectItem = cell ? cell->m_ItemData : nullptr;
    const ItemSetting* row = SelectItem ? ItemRow(SelectItem->ItemId) : nullptr;
    if (!row) return;
    // In recycle mode a tap toggles the whole holding: an item owned 7 times enters the selection
    // with 7, and a second tap removes it. A smaller amount is set through the sell area. Items
    // with a price below 1 cannot be picked, but their name and comment are still shown.
    if (StartSelectSellItem) {
        if (row->RecyclePrice >= 1) {
            if (MultiSelectItems.ContainsKey(SelectItem->UniqueId))
                MultiSelectItems.Remove(SelectItem->UniqueId);
            else if (SelectItem->Amount > 0)
                MultiSelectItems.Set(SelectItem->UniqueId, SelectItem->Amount);
            // The total is worked out again from the whole selection, so it has to come after the
            // change above. AfterSelectionChange then redraws the cells, which is why RefreshRows
            // is called directly only in the other branch.
            SetText(TotalPrice, std::to_string(SelectionTotal()));
            AfterSelectionChange();
        }
    } else {
        RefreshRows();
    }
    SetText(ItemName, Velmo::StrOrEmpty(row->Name));
    const auto& settings = GData::Settings();
    std::string comment;
    // Crystals and badges have their comment in tables of their own, looked up with the item's id.
    // If that row is missing the comment is empty, and the item row's own comment is not used.
    if (row->ItemType == ItemType::Crystal) {
        const auto* crystal = settings.Crystal ? settings.Crystal->Find(row->Id) : nullptr;
        if (crystal) comment = Velmo::StrOrEmpty(crystal->Comment);
    } else if (row->ItemType == ItemType::Badge) {
        const auto* badge = settings.Badge ? settings.Badge->Find(row->Id) : nullptr;
        if (badge) comment = Velmo::StrOrEmpty(badge->Comment);
    } else {
        comment = Velmo::StrOrEmpty(row->Comment);
    }
    SetText(ItemComment, std::move(comment));
    Show(ExceedBtn, row->ItemFeature == ItemFeature::ExceedMaterial);
}

void WarehouseWnd::ClickSelectBtn(int32_t target) {
    if (target < 0 || target > static_cast<int32_t>(SelectType::Consumables)) return;
    // The tab has to be changed first, since SetTabButtons, ResetSellControls and CreateItem all
    // read m_SelectType. The selection is cleared with it, so nothing from a tab no longer on
    // screen can be sold.
    m_SelectType = static_cast<SelectType>(target);
    SetTabButtons();
    SelectItem = nullptr;
    MultiSelectItems.Clear();
    SetText(ItemComment, Text::GetString(GData::Settings(), NoDescriptionText));
    SetText(ItemName, {});
    ResetSellControls(true);
    Show(ExceedBtn, false);
    CreateItem();
}

void WarehouseWnd::CloseWnd() {
    // Both the close button and the escape entry lead here, and the flag lets only the first call
    // through. The listeners go before CloseAction runs, so no reply it may set off reaches a
    // window that is closing.
    if (IsClickClose) return;
    IsClickClose = true;
    m_Events.Clear();
    if (CloseAction) CloseAction();
    UIHost::ReleaseAsset(Path);
    for (const std::string& path : LoadPaths) UIHost::ReleaseAsset(path);
    LoadPaths.clear();
    UIHost::FreeUnusedAssets();
    // Destroying the object comes last, because the steps above still use the window's members.
    destroy(&sceneObject());
}

void WarehouseWnd::onEnable() {
    if (!m_Escape.Pushed()) m_Escape.Push(Kit::Bound(*this, &WarehouseWnd::CloseWnd));
}

void WarehouseWnd::onDisable() {
    // The sell area's entry was pushed after the window's own, so it is removed first. This also
    // hides the area, so the window does not come back with it open.
    if (m_SellAreaEscape.Pushed()) CloseSellArea();
    m_Escape.Remove();
}

void WarehouseWnd::onDestroy() {
    m_Events.Clear();
    onDisable();
}

// ---- selling

void WarehouseWnd::ResetSellControls(bool tabSwitch) {
    // The callers leave MultiSelectItems empty, which is why the sell button is hidden on both
    // paths below.
    if (tabSwitch) {
        Show(CancelBtn, true);
        if (ClearBtnImage) ClearBtnImage->material = std::make_shared<Material>(GrayShader);
        SetText(TotalPrice, "0");
        Show(ExceedBtn, false);
    }
    // Badge and Equip keep recycle mode when the player moves between them: in the mode the clear
    // and cancel buttons show, outside it the recycle button does.
    if (RecycleTab(m_SelectType)) {
        Show(SellBtn, false);
        Show(RecycleBtn, !StartSelectSellItem);
        Show(ClearBtn, StartSelectSellItem);
        Show(CancelBtn, StartSelectSellItem);
        return;
    }
    // The other tabs have no recycle mode, so it is ended here. The callers run CreateItem
    // afterwards, and the cells are then drawn as plain ones.
    StartSelectSellItem = false;
    Show(SellBtn, false);
    Show(RecycleBtn, false);
    Show(ClearBtn, false);
    Show(CancelBtn, false);
    Show(TotalGroup, false);
}

// Refills the rows where they stand. A NaN offset would survive the reload and spoil any position
// computed from it, so it is set to the top first.
void WarehouseWnd::ReloadKeepingScroll() {
    if (!Scroller) return;
    if (std::isnan(Scroller->scrollOffset())) Scroller->setScrollOffset(0.0f);
    Scroller->reload();
}

// Exactly one of the cancel and sell buttons is shown: cancel while nothing is picked, sell as
// soon as something is. The clear button is gray while there is nothing to clear.
void WarehouseWnd::AfterSelectionChange() {
    const bool empty = MultiSelectItems.empty();
    if (ClearBtnImage) ClearBtnImage->material = empty ? std::make_shared<Material>(GrayShader) : nullptr;
    Show(CancelBtn, empty);
    Show(SellBtn, !empty);
    RefreshRows();
}

void WarehouseWnd::ClickRecycleBtn() {
    // The mode is switched on and the selection emptied before the reload, because ShowCell reads
    // both while the rows are filled. The cells then show "0/owned".
    StartSelectSellItem = true;
    MultiSelectItems.Clear();
    ReloadKeepingScroll();
    SetText(ItemComment, Text::GetString(GData::Settings(), NoDescriptionText));
    SetText(ItemName, {});
    Show(SellBtn, false);
    Show(RecycleBtn, false);
    Show(ClearBtn, true);
    if (ClearBtnImage) ClearBtnImage->material = std::make_shared<Material>(GrayShader);
    Show(CancelBtn, true);
    Show(TotalGroup, true);
    SetText(TotalPrice, "0");
}

void WarehouseWnd::ClickCancelRecycle() {
    // The reload at the end depends on this flag being off already: SetData then restores the
    // plain amounts, and ShowCell adds no sell marks.
    StartSelectSellItem = false;
    MultiSelectItems.Clear();
    Show(SellBtn, false);
    Show(RecycleBtn, true);
    Show(ClearBtn, false);
    Show(CancelBtn, false);
    Show(TotalGroup, false);
    ReloadKeepingScroll();
}

// Empties the selection but stays in recycle mode, unlike ClickCancelRecycle. The controls end up
// as they are just after the mode is entered.
void WarehouseWnd::ClearSelectBtn() {
    MultiSelectItems.Clear();
    Show(SellBtn, false);
    Show(RecycleBtn, false);
    Show(ClearBtn, true);
    if (ClearBtnImage) ClearBtnImage->material = std::make_shared<Material>(GrayShader);
    Show(CancelBtn, true);
    SetText(TotalPrice, "0");
    ReloadKeepingScroll();
}

uint64_t WarehouseWnd::SelectionTotal() const {
    uint64_t total = 0;
    ItemManager* store = Store();
    if (!store) return 0;
    for (const auto& [uid, amount] : MultiSelectItems) {
        const ItemPtr item = store->GetItem(uid);
        const ItemSetting* row = item ? ItemRow(item->ItemId) : nullptr;
        // An entry whose item is gone, or whose holding has fallen below the picked amount, adds
        // nothing to the total.
        if (!row || item->Amount < amount) continue;
        // The price is widened before the multiplication: 50,000 times 100,000 is 5,000,000,000,
        // which does not fit in 32 bits. A negative price counts as 0.
        total += static_cast<uint64_t>(std::max(row->RecyclePrice, 0)) * amount;
    }
    return total;
}

void WarehouseWnd::OpenSellArea() {
    const ItemSetting* row = SelectItem ? ItemRow(SelectItem->ItemId) : nullptr;
    if (!row) return;
    Show(SellArea, true);
    SetText(SellItemName, Velmo::StrOrEmpty(row->Name));
    if (SellItemPic) {
        const bool badge = row->ItemType == ItemType::Badge, crystal = row->ItemType == ItemType::Crystal;
        // The sprite is cleared first, so a missing atlas leaves the picture empty and does not
        // show the item opened before.
        SellItemPic->sprite = nullptr;
        if (const auto& atlas = badge ? BadgeAtlas : crystal ? CrystalAtlas : ItemAtlas)
            SellItemPic->sprite = atlas->getSprite(Velmo::StrOrEmpty(row->Icon));
    }
    SetText(MaxAmount, Text::Format(GData::Settings(), MaxAmountText, SelectItem->Amount));
    // The area opens with the amount already picked for this item, or with 0, so opening it again
    // edits the earlier choice. AmountChange is then called to bring the total and the slider in
    // line with the field.
    const uint32_t* selected = MultiSelectItems.Find(SelectItem->UniqueId);
    const std::string amount = selected ? std::to_string(*selected) : std::string("0");
    if (AmountInput) AmountInput->setText(amount);
    SetText(AmountPlaceholder, amount);
    AmountChange();
    if (!m_SellAreaEscape.Pushed()) m_SellAreaEscape.Push(Kit::Bound(*this, &WarehouseWnd::CloseSellArea));
}

void WarehouseWnd::CloseSellArea() {
    Show(SellArea, false);
    m_SellAreaEscape.Remove();
}

void WarehouseWnd::ShowAmount(uint32_t number) {
    if (AmountInput) AmountInput->setText(std::to_string(number));
}

// The text field is the source, and the total and slider follow it. With 8 owned at a price of 30,
// "2" gives a total of 60 and a slider value of 0.25. A text that is no number sets the total to 0
// but is left alone, so the player can empty the field and type again.
void WarehouseWnd::AmountChange() {
    const ItemSetting* row = SelectItem ? ItemRow(SelectItem->ItemId) : nullptr;
    if (!row || !AmountInput) return;
    const std::optional<int32_t> parsed = ParseInt(AmountInput->text());
    if (!parsed) {
        SetText(SellTotal, "0");
        return;
    }
    // More than is owned, or less than nothing, cannot be sold: the field says what can.
    if (*parsed < 0 || static_cast<int64_t>(*parsed) > static_cast<int64_t>(SelectItem->Amount)) {
        ShowAmount(*parsed < 0 ? 0u : SelectItem->Amount);
        return;
    }
    SetText(SellTotal, std::to_string(static_cast<int64_t>(row->RecyclePrice) * *parsed));
    // The test for a positive holding prevents a division by zero. The slider is set without
    // notice, as OnSliderChange would otherwise write the field again and clear the placeholder.
    if (AmountSlider && SelectItem->Amount > 0)
        AmountSlider->setValueWithoutNotify(static_cast<float>(*parsed) / static_cast<float>(SelectItem->Amount));
}

// Turns the fraction back into a count and writes it to the field. With 5 owned, 0.5 gives 2.5 and
// so 2, while 0.7 gives 3.5 and so 4.
void WarehouseWnd::OnSliderChange(float value) {
    if (!SelectItem) return;
    // Halves go to the even number.
    const float amount = std::nearbyint(value * static_cast<float>(SelectItem->Amount));
    ShowAmount(amount <= 0.0f ? 0u : static_cast<uint32_t>(amount));
    SetText(AmountPlaceholder, {});
}

void WarehouseWnd::ClickAmountChange(bool isPlus) {
    if (!SelectItem || !AmountInput) return;
    const std::optional<int32_t> parsed = ParseInt(AmountInput->text());
    if (!parsed) return;
    // Counting in 64 bits keeps n + 1 from overflowing at the largest int32_t. Plus stops at the
    // holding and minus at 0; a text that is no number is left as it is.
    const int64_t n = *parsed;
    if (isPlus)
        ShowAmount(static_cast<uint32_t>(std::clamp<int64_t>(n + 1, 0, SelectItem->Amount)));
    else
        ShowAmount(n <= 1 ? 0u : static_cast<uint32_t>(n - 1));
    AmountChange();
}

void WarehouseWnd::PressAmountChange(bool isPlus) {
    if (!SelectItem) return;
    // Only one repeat may run, or two of them would write different numbers to the same field, so
    // an earlier one is stopped first.
    if (m_Repeat.isRunning()) stopRoutine(m_Repeat);
    m_Repeat = startRoutine(RepeatAmount(isPlus));
}

Routine WarehouseWnd::RepeatAmount(bool isPlus) {
    if (!SelectItem || !AmountInput) co_return;
    const std::optional<uint32_t> parsed = ParseUInt(AmountInput->text());
    if (!parsed) co_return;
    // The loop counts in its own copy and does not read the field again. Since number and max are
    // locals, a selection dropped during a wait is not dereferenced here, and AmountChange tests
    // SelectItem itself.
    uint32_t number = *parsed;
    const uint32_t max = SelectItem->Amount;
    while (true) {
        if (isPlus)
            number = number < max ? number + 1 : max;
        else
            number = number > 0 ? number - 1 : 0;
        ShowAmount(number);
        AmountChange();
        // The first step comes at once and a wait follows only if more steps are left. Holding
        // plus from 1 with 3 owned shows 2, waits, shows 3 and ends.
        if (isPlus ? number >= max : number == 0) co_return;
        co_await WaitForSeconds{RepeatTime};
    }
}

// The argument is ignored because plus and minus share the one repeat routine.
void WarehouseWnd::EndPress(bool) {
    if (m_Repeat.isRunning()) stopRoutine(m_Repeat);
    m_Repeat = {};
}

void WarehouseWnd::ClickSellBtn() {
    const std::optional<uint32_t> parsed = AmountInput ? ParseUInt(AmountInput->text()) : std::nullopt;
    // A text such as "" or "-1" closes the area and leaves the selection as it was.
    if (!parsed || !SelectItem) {
        CloseSellArea();
        return;
    }
    // The holding caps a typed number as the plus and hold buttons do.
    const uint32_t number = std::min(*parsed, SelectItem->Amount);
    // Nothing is sold yet: the amount only goes into the selection, and the sell button starts the
    // sale. Zero removes the entry, so MultiSelectItems stays empty when nothing is picked, which
    // the button states below depend on.
    if (number == 0)
        MultiSelectItems.Remove(SelectItem->UniqueId);
    else
        MultiSelectItems.Set(SelectItem->UniqueId, number);
    RefreshRows();
    CloseSellArea();
    const bool empty = MultiSelectItems.empty();
    if (ClearBtnImage) ClearBtnImage->material = empty ? std::make_shared<Material>(GrayShader) : nullptr;
    Show(CancelBtn, empty);
    Show(SellBtn, !empty);
}

void WarehouseWnd::ClickStartSellBtn() {
    if (MultiSelectItems.empty()) return;
    ItemManager* store = Store();
    if (!store) return;
    const auto& settings = GData::Settings();
    bool equipped = false, highRank = false;
    for (const auto& [uid, amount] : MultiSelectItems) {
        const ItemPtr item = store->GetItem(uid);
        const ItemSetting* row = item ? ItemRow(item->ItemId) : nullptr;
        // One entry that is gone or no longer covered by the holding stops the whole sale before
        // the dialog opens, so the player is not asked to confirm a selection that no longer
        // holds.
        if (!row || item->Amount < amount) return;
        if (!item->EquipHero.IsEmpty()) equipped = true;
        if (row->ItemType == ItemType::Badge) {
            const auto* badge = settings.Badge ? settings.Badge->Find(row->Id) : nullptr;
            if (badge && badge->Rank >= 3) highRank = true;
        } else if (row->ItemType == ItemType::Crystal) {
            const auto* crystal = settings.Crystal ? settings.Crystal->Find(row->Id) : nullptr;
            if (crystal && crystal->Rank >= 3) highRank = true;
        }
    }
    std::string body = Text::GetString(settings, SellBodyText);
    // One warning line is added at most. An item that is being worn together with a badge or
    // crystal of rank 3 or more, even if they are different items, gives the combined text.
    if (equipped || highRank)
        body += "\n" + Text::GetString(settings, equipped && highRank ? EquippedHighRankText
                                                 : equipped           ? EquippedText
                                                                      : HighRankText);
    AlertYesNoWnd::Create(Text::GetString(settings, SellTitleText), body,
                          Text::GetString(settings, AlertYesNoWnd::YesId), Text::GetString(settings, AlertYesNoWnd::NoId),
                          Kit::Bound(*this, &WarehouseWnd::SellSelection), nullptr, 0.0f);
}

// Runs when the player confirms and reads MultiSelectItems at that moment. The selection is not
// cleared here: that waits for the sale reply, so the picks remain if the sale does not go
// through.
void WarehouseWnd::SellSelection() {
    using namespace GameCore::ItemSystem::Protocols;
    auto request = std::make_shared<C2M_SellItem>();
    std::vector<std::shared_ptr<Structure::SellItemInfo>> items;
    for (const auto& [uid, amount] : MultiSelectItems) {
        auto info = std::make_shared<Structure::SellItemInfo>();
        info->ItemUniqueId = uid;
        info->Amount = amount;
        items.push_back(std::move(info));
    }
    request->SellItems = Velmo::Array<std::shared_ptr<Structure::SellItemInfo>>(std::move(items));
    m_Sell.Send<M2C_SellItem>(request);
}

// ---- exceed items

void WarehouseWnd::ClickExceedBtn() {
    const ItemSetting* row = SelectItem ? ItemRow(SelectItem->ItemId) : nullptr;
    // The button is shown on the feature alone, so the item type is tested here as well before
    // anything opens.
    if (!row || row->ItemType != ItemType::ExceedMaterial || row->ItemFeature != ItemFeature::ExceedMaterial) return;
    const auto& groups = GData::Settings().ExceedItem;
    const auto* rows = groups ? groups->Find(row->Id) : nullptr;
    if (!rows || rows->empty()) return;
    HeroParts::ExceedItemRows list(rows->begin(), rows->end());
    const ICharacterHeroManagerBase* heroes = Heroes();
    // It is enough that the player has one hero from any group the item serves. Null rows are
    // skipped, and without a hero store the answer is no, which leads to the alert instead of an
    // empty picker.
    const bool any = heroes && std::any_of(list.begin(), list.end(), [heroes](const auto& r) {
                         return r && heroes->HaveBaseGroupHero(r->HeroGroupId);
                     });
    if (!any) {
        AlertWnd::Create(NoExceedHeroText, AlertWnd::DefaultButtonId);
        return;
    }
    // The picker is a hook that may be unset, so it is tested before the call, as the other
    // HeroParts hooks here are. It gets its own copy of the rows and reports the chosen hero to
    // UseItemExceed.
    if (!HeroParts::OpenExceedPicker || !ExceedParent) return;
    HeroParts::OpenExceedPicker(*ExceedParent, std::move(list), SelectItem,
                                Kit::Bound(*this, &WarehouseWnd::UseItemExceed),
                                Kit::Bound(*this, &WarehouseWnd::OpenExceedInfo));
}

void WarehouseWnd::UseItemExceed(const HeroParts::HeroPtr& hero) {
    // The item is the one selected when the hero is chosen, not when the picker opened. If a store
    // update has dropped SelectItem in between, nothing is sent.
    if (!hero || !SelectItem) return;
    using namespace GameCore::HeroSystem::Protocols;
    auto request = std::make_shared<C2M_HeroUseItemExceed>();
    request->SelectItemUID = SelectItem->UniqueId;
    request->HeroUID = hero->UniqueId;
    m_Exceed.Send<M2C_HeroUseItemExceed>(request);
}

void WarehouseWnd::OpenExceedInfo(const HeroParts::HeroPtr& hero, Vector3 position) {
    if (!hero || !HeroParts::ShowExceedInfo) return;
    HeroParts::ShowExceedInfo(sceneObject(), ExceedInfoWnd, hero, position);
}

void WarehouseWnd::UseItemExceedBack(const GameCore::HeroSystem::Protocols::M2C_HeroUseItemExceed& message) {
    if (message.Result != GameCore::HeroSystem::Protocols::M2C_HeroUseItemExceed::ResultType::Success) return;
    // Both ways below end in this step. With hero info and a player hook the animation starts and
    // CloseExceedAni runs as its callback; without them CloseExceedAni is called directly, so the
    // list is rebuilt even when there is nothing to play.
    auto play = Kit::Bound(*this, [](WarehouseWnd& w, HeroParts::HeroInfoPtr info) {
        w.HeroInfo = std::move(info);
        if (!w.HeroInfo || !HeroParts::PlayExceedAni || !w.ExceedParent) {
            w.CloseExceedAni();
            return;
        }
        w.ExceedAniAnimation =
            HeroParts::PlayExceedAni(*w.ExceedParent, w.HeroInfo, Kit::Bound(w, &WarehouseWnd::CloseExceedAni));
        Show(w.AnimationArea, true);
    });
    // Without a hero in the reply, or without a loader, the null info skips the animation.
    // Otherwise play waits for the loader to hand over the hero's info.
    if (!message.ExceedHero || !HeroParts::LoadExceedHero) {
        play(nullptr);
        return;
    }
    HeroParts::LoadExceedHero(message.ExceedHero, play);
}

// A tap only asks the animation to close; the window's own state is reset in CloseExceedAni. With
// no animation held, the tap does nothing.
void WarehouseWnd::ClickNextAnimator() {
    if (ExceedAniAnimation && HeroParts::CloseExceedAni) HeroParts::CloseExceedAni(*ExceedAniAnimation);
}

void WarehouseWnd::CloseExceedAni() {
    SetText(ItemComment, Text::GetString(GData::Settings(), NoDescriptionText));
    SetText(ItemName, {});
    Show(AnimationArea, false);
    // Letting go of the animation turns later taps into no-ops. The item may have been used up, so
    // the selection is dropped before the list is built again.
    ExceedAniAnimation = {};
    SelectItem = nullptr;
    Show(ExceedBtn, false);
    CreateItem();
}

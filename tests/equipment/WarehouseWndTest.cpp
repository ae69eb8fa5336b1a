// The warehouse: the grid of five cells a row and the five tab filters in type-then-id order,
// what a highlighted item shows, store pushes and closing; selling in recycle mode and through
// the amount picker with its slider, buttons and held repeat, the confirmation's warnings, the
// request, its time-out and reply; and the exceed button's road to the hero picker and animation.
#include "equipment/WarehouseWnd.h"

#include <gtest/gtest.h>

#include <map>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "app/Network/Network.h"
#include "app/Network/Replies.h"
#include "app/Platform/PlatformServices.h"
#include "app/Screens/MainScreen.h"
#include "app/Stores/IExploreStore.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Sprite.h"
#include "engine/Input/HitTest.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "engine/UI/Canvas.h"
#include "equipment/ItemManager.h"
#include "equipment/ItemProtocolHandle.h"
#include "gamecore/HeroSystem/ExceedSetting.h"
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/ItemSystem/CrystalSetting.h"
#include "gamecore/ItemSystem/Protocols/ItemProtocols.h"
#include "gamecore/StringSettingBase.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/app/GameDataRows.h"
#include "tests/app/ScriptedProtocolClient.h"
#include "tests/engine/LiveTree.h"
#include "tests/support/LogCapture.h"
#include "tests/equipment/ShellRoads.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/Items/ItemInfoWnd.h"
#include "ui/Items/TreasureInfoWnd.h"
#include "ui/Kit/Request.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {
namespace {

using GameCore::HeroSystem::Protocols::C2M_HeroUseItemExceed;
using GameCore::HeroSystem::Protocols::M2C_HeroUseItemExceed;
using GameCore::ItemSystem::ItemFeature;
using GameCore::ItemSystem::ItemType;
using GameCore::ItemSystem::Protocols::C2M_SellItem;
using GameCore::ItemSystem::Protocols::M2C_SellItem;
using HeroData = GameCore::HeroSystem::Protocols::Structure::HeroData;
using ItemData = WarehouseWnd::ItemData;
using ItemPtr = WarehouseWnd::ItemPtr;
using Tab = WarehouseWnd::SelectType;

// Gives the tests a concrete hero store: the container logic comes from CharacterHeroManagerBase,
// and the two ClientStore answers are constants.
struct HeroStore final : GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase, ClientStore {
    static constexpr StoreSlot Slot = StoreSlot::HeroManager;
    explicit HeroStore(GameCore::GameSettingContext& settings) : CharacterHeroManagerBase(settings) {}
    // Counts as loaded from the start, and since ResetDataLoaded does nothing, a reset cannot turn
    // that answer around.
    bool DataLoaded() const override { return true; }
    void ResetDataLoaded() override {}
};

// The hub reads the expedition store when it starts.
struct NoExplores final : IExploreStore {
    // Answers as loaded and ignores notifications, so code that asks for the expedition store
    // finds one without any data behind it.
    bool DataLoaded() const override { return true; }
    void ResetDataLoaded() override {}
    void SetAllExploreNotification(bool) const override {}
};

// Item rows: id -> type, feature, rank, recycle price.
struct Row {
    uint32_t id;
    ItemType type;
    ItemFeature feature;
    // A price of 0 matters as much as the others: in recycle mode badge 31 can be highlighted but
    // not chosen. Rank 3 is what brings the extra warning in the sell confirmation, while ranks 0
    // and 1 do not.
    int32_t rank, price;
};
// The ids are picked so that ordering by id alone would give a different list than ordering by
// type and then id: 30 comes before 20, and 11 after 21. Items 12, 13 and 14 share the exceed
// feature but differ in one condition each: 13 has another type, and 14 gets no exceed row in the
// picker test.
constexpr Row Rows[] = {
    {10, ItemType::Consumables, ItemFeature::NormalItem, 0, 5},
    {11, ItemType::Special, ItemFeature::RepeatTeasure, 0, 0},
    {12, ItemType::ExceedMaterial, ItemFeature::ExceedMaterial, 0, 0},
    {13, ItemType::Consumables, ItemFeature::ExceedMaterial, 0, 0},
    {14, ItemType::ExceedMaterial, ItemFeature::ExceedMaterial, 0, 0},
    {20, ItemType::MakeMaterial, ItemFeature::NormalItem, 0, 2},
    {21, ItemType::UpgradeMaterial, ItemFeature::NormalItem, 2, 2},
    {30, ItemType::Badge, ItemFeature::NormalItem, 3, 100},
    {31, ItemType::Badge, ItemFeature::NormalItem, 1, 0},
    {40, ItemType::Crystal, ItemFeature::NormalItem, 3, 50},
    {41, ItemType::Crystal, ItemFeature::NormalItem, 1, 7},
};

// The kit's host as the shell fills it: a request's mask and send go to the router and the network.
class WarehouseHost final : public UIHost {
public:
    Engine::SceneObject* Canvas = nullptr;
    EscapeManager* Stack = nullptr;
    // The component that runs routines started through the host. It sits on another object than
    // the window, so such a routine is not tied to the window's life.
    Engine::Component* RoutineHost = nullptr;
    const GameCore::GameSettingContext* TextTable = nullptr;
    // Records the bundle paths given back, in call order. The closing tests compare the whole
    // list, so an extra, absent or reordered release fails them.
    std::vector<std::string> Released;

    Engine::SceneObject* AlertCanvas() const override { return Canvas; }
    const GameCore::GameSettingContext* Settings() const override { return TextTable; }
    EscapeManager* Escape() const override { return Stack; }
    Engine::RoutineHandle StartCoroutine(Engine::Routine routine) override {
        // Without a routine host the routine is dropped and an empty handle comes back, instead of
        // a call through a null pointer.
        return RoutineHost ? RoutineHost->startRoutine(std::move(routine)) : Engine::RoutineHandle{};
    }
    Engine::Camera* MainCamera() const override { return nullptr; }
    void QuitApplication() override {}
    void UnloadAssetBundleOfAsset(const std::string& path) override { Released.push_back(path); }
    // The mask calls reach the real MainScreen, which is why MaskUp() can read the mask from its
    // instance.
    void OutChangeMask() override { MainScreen::OutChangeMask(); }
    void IntoChangeMask(std::function<void()> covered, bool loading, bool blur) override {
        ShellIntoChangeMask(std::move(covered), loading, blur);
    }
    void SendMessage(std::shared_ptr<const Network::Protocols::ProtocolBase> message,
                     const Serialization::TypeInfo* replyType, std::function<void()> onTimeout,
                     float timeoutSecs) override {
        // Requests take the shell's road to the network, so the tests see them as messages
        // recorded by m_Client, with the reply type and time-out passed along unchanged.
        ShellSendMessage(std::move(message), replyType, std::move(onTimeout), timeoutSecs);
    }
};

class WarehouseWndTest : public testing::Test {
protected:
    // Builds the surroundings a window expects, from the statics inward: stores, main screen,
    // preferences, protocol handles, network, canvases, then the setting rows. GData, MainScreen
    // and the protocol handles are static and outlive a fixture, so they are emptied first;
    // otherwise a test could start with items or handlers of the one before.
    WarehouseWndTest() {
        GData::UninstallAll();
        GData::Install<ItemManager>();
        GData::Install<HeroStore>();
        GData::Install<NoExplores>();
        GData::Reset();
        MainScreen::Reset();
        PlatformServices::Install({nullptr, m_Prefs, nullptr, nullptr});
        ::Network::ClearProtocolHandles();
        ::Network::AddProtocolHandle<ItemProtocolHandle>(RoutingOrder::ItemProtocolHandle);
        auto platform = std::make_unique<ScriptedPlatformNative>();
        // The client has to be taken before the platform is moved into PlatformNative on the next
        // line; after the move the local pointer is null. The shared pointer lets the test push
        // replies and read what was sent.
        m_Client = platform->NextClient();
        PlatformNative::SetInstance(std::move(platform));

        Engine::SceneObject& root = m_Scene.createObject("GameMain");
        // One component serves as both the back-key stack and the routine host, which saves a
        // second object.
        m_Host.Stack = &root.addComponent<EscapeManager>();
        m_Host.RoutineHost = m_Host.Stack;
        m_Host.Canvas = &m_Scene.createObject("AlertCanvas");
        m_Host.Canvas->addComponent<Engine::Canvas>();
        m_Host.TextTable = &GData::Settings();
        // The host is installed as a plain pointer to a member of this fixture, so the destructor
        // has to take it out again before m_Host ends.
        UIHost::Install(&m_Host);
        GData::AlertCanvas = m_Host.Canvas;
        m_Canvas = &m_Scene.createObject("MainCanvas");
        m_Canvas->addComponent<Engine::Canvas>();
        m_Network = &m_Scene.createObject("NetworkControll").addComponent<::Network>();
        m_Clock.frames(1);
        // Connecting is a routine, so it needs frames to go on; the two stepped below give it that
        // time before a test sends its first message.
        m_Network->startRoutine(m_Network->ConnectServer("127.0.0.1", 7001));
        GData::MainCanvas = m_Canvas;
        MainScreen::Create(m_Canvas);
        m_Clock.frames(2);
        GData::CoinManager().LoadCoinData(std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>());

        // A text table without rows: the asset's texts read "string#N".
        GData::Settings().String = std::make_shared<Settings::SettingDictionary<uint32_t, GameCore::StringSetting>>();
        for (const Row& r : Rows) {
            auto row = std::make_shared<GameCore::ItemSystem::ItemSetting>();
            row->Id = r.id;
            // The name carries the id, so a test can tell from the name label which item is shown:
            // item 31 reads "N31".
            row->Name = "N" + std::to_string(r.id);
            // The same text for each item row, but unlike the badge and crystal texts, so the
            // comment label shows which table its text came from.
            row->Comment = "item comment";
            row->ItemType = r.type;
            row->ItemFeature = r.feature;
            row->Rank = r.rank;
            row->RecyclePrice = r.price;
            AddRow(GData::Settings().Item, row);
        }
        for (uint32_t id : {30u, 31u}) {
            auto badge = std::make_shared<GameCore::ItemSystem::BadgeSetting>();
            badge->Id = id;
            // Repeats the ranks of the item rows, 3 for badge 30 and 1 for badge 31, so both
            // tables agree whichever one is read.
            badge->Rank = id == 30 ? 3 : 1;
            badge->Comment = "badge comment";
            AddRow(GData::Settings().Badge, badge);
        }
        // Crystal 41 gets no row here on purpose: it is the case of an item whose detail row
        // cannot be found, and its comment has to come out empty.
        auto crystal = std::make_shared<GameCore::ItemSystem::CrystalSetting>();
        crystal->Id = 40;
        crystal->Rank = 3;
        crystal->Comment = "crystal comment";
        AddRow(GData::Settings().Crystal, crystal);
        // Three numbers link up here: hero 5 belongs to group 7, which the exceed rows in the
        // picker test name, and its subgroup 500 is the id of the book row below.
        auto hero = std::make_shared<GameCore::HeroSystem::HeroSetting>();
        hero->Id = 5;
        hero->BaseGroupID = 7;
        hero->SubGroupID = 500;
        AddRow(GData::Settings().Hero, hero);
        auto book = std::make_shared<GameCore::HeroSystem::HeroBookSetting>();
        book->Id = 500;
        book->HeroPicId = 42;
        AddRow(GData::Settings().HeroBook, book);
    }
    // Undoes the constructor while the scene still exists, since members are destroyed only after
    // this body has run. Every static that points into the fixture is cleared here: the hooks, the
    // canvases, the host and the platform.
    ~WarehouseWndTest() override {
        AlertWnd::Delete();
        // The tests put lambdas in these hooks that capture their own local variables by
        // reference. Left in place, a hook would refer to variables of a finished test body.
        HeroParts::OpenExceedPicker = nullptr;
        HeroParts::LoadExceedHero = nullptr;
        HeroParts::PlayExceedAni = nullptr;
        HeroParts::CloseExceedAni = nullptr;
        HeroParts::ShowExceedInfo = nullptr;
        // Steps the scene once without time passing, so work left over from the alert's removal
        // can run while the screen, host and stores are still installed.
        m_Scene.step(0.0f);
        MainScreen::Reset();
        GData::MainCanvas = nullptr;
        ::Network::ClearProtocolHandles();
        PlatformNative::SetInstance(nullptr);
        UIHost::Install(nullptr);
        PlatformServices::Install({});
        GData::AlertCanvas = nullptr;
        GData::UninstallAll();
        GData::Reset();
    }

    // Puts a fresh record in the store and returns what the store hands out for it, not the object
    // built here. The tests compare items by pointer, so they need the store's own one. Each call
    // makes a new unique id, so calling it twice with item 10 gives two records. An empty wearer
    // means nobody wears it.
    static ItemPtr Own(uint32_t itemId, uint32_t amount, Guid wearer = Guid()) {
        auto item = std::make_shared<ItemData>(Guid::NewGuid(), Guid(), itemId, amount);
        item->EquipHero = wearer;
        GData::Get<ItemManager>().UpdateItem(item);
        return GData::Get<ItemManager>().GetItem(item->UniqueId);
    }
    // Holds a hero of row 5, the one hero row the fixture sets up. Its UniqueId serves as the
    // wearer of an item or as the target of an exceed.
    static std::shared_ptr<HeroData> Hero() {
        auto hero = std::make_shared<HeroData>(Guid::NewGuid(), Guid(), 5);
        GData::Get<HeroStore>().UpdateHero(hero);
        return hero;
    }

    // Builds the window, runs its set-up and remembers it in m_Wnd. Cells, CellOf, Ids, Selection,
    // Type and Field go through m_Wnd, so they can be used only after this call.
    WarehouseWnd& Open() {
        Engine::SceneObject& root = m_Scene.createObject("WarehouseWnd", m_Canvas);
        BuildWarehouseWnd(root);
        auto* w = root.getComponent<WarehouseWnd>();
        // The callbacks count instead of setting a flag, so a test can tell one call from two.
        w->CloseAction = [this] { ++m_Closes; };
        w->UpdateMoneyAction = [this] { ++m_MoneyUpdates; };
        root.setActive(true);
        // A null argument means no hero book is given, so the window falls back to its default
        // hero. The set-up is a routine; the three frames after it let it finish before the test
        // looks at the window.
        w->startRoutine(w->SetUp(nullptr));
        m_Clock.frames(3);
        m_Wnd = w;
        return *w;
    }
    // The cells of the bound rows that show an item, in list order.
    std::vector<WarehouseItem*> Cells() {
        // Goes through the rows the scroller has bound at this moment, so items scrolled out of
        // sight are left out. A last row that is not full has inactive cells, and those are
        // skipped too.
        std::vector<WarehouseItem*> out;
        for (const auto& visible : m_Wnd->Scroller->visibleCells())
            for (const auto& cell : visible.cell->getComponent<WarehouseItemObj>()->ItemObjs)
                if (cell->sceneObject().activeSelf()) out.push_back(cell.get());
        return out;
    }
    // Finds a cell by the identity of its record, not by item id, so two records of one item stay
    // apart. The answer is null when the item is not on the current tab or its row is not bound;
    // callers that use the result directly must have the right tab open. Look the cell up again
    // after the list changes instead of keeping the pointer.
    WarehouseItem* CellOf(const ItemPtr& item) {
        for (WarehouseItem* cell : Cells())
            if (cell->m_ItemData == item) return cell;
        return nullptr;
    }
    // Reads the window's filtered list, not the cells, so it covers items whose rows are not on
    // screen, and repeats an id that has several records.
    std::vector<uint32_t> Ids() {
        std::vector<uint32_t> ids;
        for (const ItemPtr& item : m_Wnd->AllItems) ids.push_back(item->ItemId);
        return ids;
    }
    // Turns unique ids into readable item ids, in the order the selection is walked. Each selected
    // id must still be in the store, because the lookup's result is used without a check.
    std::vector<std::pair<uint32_t, uint32_t>> Selection() {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const auto& [uid, amount] : m_Wnd->MultiSelectItems)
            out.emplace_back(GData::Get<ItemManager>().GetItem(uid)->ItemId, amount);
        return out;
    }
    // Also false when there is no main screen at all.
    static bool MaskUp() { return MainScreen::Instance() && MainScreen::Instance()->MaskObj; }
    // Confirms a sell of two potions and lets the mask come up.
    void Sell(WarehouseWnd& w, const ItemPtr& potion) {
        // Writes the selection directly, without recycle mode or the amount picker, so the caller
        // must hold at least two of the item or no dialog appears and the next step has nothing to
        // click.
        w.MultiSelectItems.Clear();
        w.MultiSelectItems.Set(potion->UniqueId, 2);
        w.ClickStartSellBtn();
        Dialog()->ClickYesBtn();
        m_Clock.frames(2);
    }
    // False for a hidden object as well as for a reference that is empty or whose object is gone.
    static bool On(const Engine::Ref<Engine::SceneObject>& o) { return o && o->activeSelf(); }
    // Looks through the alert canvas's direct children and returns the first active dialog, or
    // null if there is none. Inactive ones are passed over, so a dialog that was hidden but not
    // yet removed is not mistaken for an open one.
    AlertYesNoWnd* Dialog() {
        for (size_t i = 0; i < m_Host.Canvas->childCount(); ++i)
            if (auto* d = m_Host.Canvas->child(i).getComponent<AlertYesNoWnd>();
                d && m_Host.Canvas->child(i).activeSelf())
                return d;
        return nullptr;
    }
    // The release is only queued as input; the frame after it is when the scene acts on it.
    void BackKey() {
        m_Scene.input().releaseBackKey();
        m_Clock.frames(1);
    }
    // Setting the text raises the field's change event, where the window limits the number.
    // Field() may therefore differ from what was typed: with 5 held, "9" reads back as "5".
    void Type(const std::string& text) { m_Wnd->AmountInput->setText(text); }
    std::string Field() { return m_Wnd->AmountInput->text(); }

    LogCapture m_Log;
    std::shared_ptr<Platform::MemoryPreferences> m_Prefs = std::make_shared<Platform::MemoryPreferences>();
    Engine::Scene m_Scene;
    // Each frame lasts a twentieth of a second, so frames(30) is 1.5 seconds and advance(1.0f)
    // covers 20 frames. It holds a reference to the scene and must be declared after it, since
    // members are built in order of declaration.
    Engine::ScriptedClock m_Clock{m_Scene, 0.05f};
    WarehouseHost m_Host;
    Engine::SceneObject* m_Canvas = nullptr;
    ::Network* m_Network = nullptr;
    std::shared_ptr<ScriptedProtocolClient> m_Client;
    WarehouseWnd* m_Wnd = nullptr;
    int m_Closes = 0, m_MoneyUpdates = 0;
};

TEST_F(WarehouseWndTest, TabsFilterAndSortByTypeThenIdFiveCellsARow) {
    // Store order is not the display order; two records of item 10 keep theirs.
    const ItemPtr late = Own(41, 1);
    const ItemPtr first10 = Own(10, 3);
    // One record of each further item, in an order that matches neither id nor type, so the
    // sorting has something to do.
    for (uint32_t id : {30u, 21u, 20u, 12u, 11u, 31u, 40u}) Own(id, 1);
    const ItemPtr second10 = Own(10, 4);
    Own(13, 1);
    WarehouseWnd& w = Open();
    // Traced by type: the consumables 10, 10 and 13, the badges 30 and 31, the materials 20 and
    // 21, the special item 11, the crystals 40 and 41, and the exceed material 12. Item 41 was
    // stored first and still ends up next to last.
    EXPECT_EQ(Ids(), (std::vector<uint32_t>{10, 10, 13, 30, 31, 20, 21, 11, 40, 41, 12}));
    // Both records have type and id in common, so the ids cannot show which is first; the pointers
    // prove that ties keep the store's order.
    EXPECT_EQ(w.AllItems[0], first10);
    EXPECT_EQ(w.AllItems[1], second10);

    // Eleven items: three rows of 100, the last showing one cell.
    EXPECT_EQ(w.cellCount(), 3);
    EXPECT_EQ(w.Scroller->cellSize.y, 100.0f);
    auto rows = w.Scroller->visibleCells();
    ASSERT_EQ(rows.size(), 3u);
    const auto& cells = rows[2].cell->getComponent<WarehouseItemObj>()->ItemObjs;
    ASSERT_EQ(cells.size(), 5u);
    // Neighbouring cells are 119 apart, which puts the fifth 476 to the right of the first. The
    // row keeps its five cells even with one item, so the four without an item have to be switched
    // off.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(cells[i]->transform().localPosition().x - cells[0]->transform().localPosition().x, 119.0f * i);
        EXPECT_EQ(cells[i]->sceneObject().activeSelf(), i == 0);
    }
    // A full row's five cells all lie within their row and across the list, where a finger reaches them.
    const auto list = Engine::HitTest::RectOf(w.Scroller->sceneObject());
    ASSERT_TRUE(list);
    const auto row = Engine::HitTest::RectOf(*rows[0].cell);
    ASSERT_TRUE(row);
    const auto& full = rows[0].cell->getComponent<WarehouseItemObj>()->ItemObjs;
    for (size_t i = 0; i < full.size(); ++i) {
        const auto cell = Engine::HitTest::RectOf(full[i]->sceneObject());
        ASSERT_TRUE(cell) << i;
        EXPECT_GE(cell->min.x, list->min.x) << i;
        EXPECT_LE(cell->max.x, list->max.x) << i;
        EXPECT_GE(cell->min.y, row->min.y) << i;
        EXPECT_LE(cell->max.y, row->max.y) << i;
    }

    // A tab can gather several types: Material takes the make and upgrade materials, and
    // Consumables also takes the special item 11 and the exceed material 12. Item 13 lands there
    // by its own type, in spite of its exceed feature.
    const std::map<Tab, std::vector<uint32_t>> tabs = {{Tab::Badge, {30, 31}},
                                                       {Tab::Equip, {40, 41}},
                                                       {Tab::Material, {20, 21}},
                                                       {Tab::Consumables, {10, 10, 13, 11, 12}}};
    for (const auto& [tab, ids] : tabs) {
        // The tab's number is both the click's argument and the index into SelectBtns, so the two
        // have to stay in step.
        w.ClickSelectBtn(static_cast<int32_t>(tab));
        EXPECT_EQ(Ids(), ids) << static_cast<int>(tab);
        // The open tab's button cannot be pressed again, while the first button, for the
        // unfiltered list, becomes available once another tab is open.
        EXPECT_FALSE(w.SelectBtns[static_cast<size_t>(tab)]->interactable());
        EXPECT_TRUE(w.SelectBtns[0]->interactable());
        EXPECT_FALSE(On(w.NoItem));
    }
    // Takes both crystals out of the store, one by its record and one by a lookup with item id 40,
    // so the crystal tab has nothing left to show.
    GData::Get<ItemManager>().DeleteItem(late);
    GData::Get<ItemManager>().DeleteItem(GData::Get<ItemManager>().GetItem(40));
    w.ClickSelectBtn(static_cast<int32_t>(Tab::Equip));
    EXPECT_TRUE(w.AllItems.empty());
    EXPECT_TRUE(On(w.NoItem));
    EXPECT_EQ(w.cellCount(), 0);
    m_Clock.frames(1);
    EXPECT_EQ(LabelAt(*w.NoItem, "Text"), "string#3354");
}

TEST_F(WarehouseWndTest, EachTabIsCaptionedWithItsKind) {
    WarehouseWnd& w = Open();
    // The order has to be that of the SelectType values, since the window finds a tab's button by
    // that number. A swapped pair would filter by a kind other than the caption's.
    const std::pair<const char*, const char*> captions[] = {{"AllBtn", "string#5109"},
                                                            {"BadgeBtn", "string#2977"},
                                                            {"EquipBtn", "string#2981"},
                                                            {"MaterialBtn", "string#2983"},
                                                            {"ConsumablesBtn", "string#2976"}};
    // Stops the test here if the counts differ, as the loop below indexes both lists with one
    // counter.
    ASSERT_EQ(w.SelectBtns.size(), std::size(captions));
    for (size_t i = 0; i < std::size(captions); ++i) {
        EXPECT_EQ(w.SelectBtns[i]->sceneObject().name(), captions[i].first);
        EXPECT_EQ(LabelAt(w.SelectBtns[i]->sceneObject(), "Text"), captions[i].second);
    }
}

TEST_F(WarehouseWndTest, AClickShowsTheItemAndItsMarksTheRankAndTheWearer) {
    const auto hero = Hero();
    const ItemPtr worn = Own(30, 1, hero->UniqueId);
    // Its wearer's id is not one of the stored heroes. An id being set is not enough for the mark;
    // the hero has to be found.
    const ItemPtr lost = Own(31, 1, Guid::NewGuid());
    const ItemPtr noRow = Own(41, 1);
    const ItemPtr stone = Own(12, 2);
    // A record with amount 0 is still listed, and its cell leaves the amount blank instead of
    // showing "0".
    const ItemPtr zero = Own(10, 0);
    WarehouseWnd& w = Open();
    // The text in place of a comment while nothing is highlighted; it returns after a successful
    // sell or exceed.
    EXPECT_EQ(w.ItemComment->text(), "string#2123");
    EXPECT_TRUE(CellOf(worn)->HeroMark->sceneObject().activeSelf());
    EXPECT_FALSE(CellOf(lost)->HeroMark->sceneObject().activeSelf());
    EXPECT_TRUE(CellOf(worn)->RankGroup->activeSelf());
    EXPECT_EQ(CellOf(worn)->RankText->text(), "3");
    EXPECT_FALSE(CellOf(zero)->RankGroup->activeSelf());
    EXPECT_EQ(CellOf(zero)->AmountText->text(), "");
    EXPECT_EQ(CellOf(stone)->AmountText->text(), "2");
    // Badges are drawn at three quarters.
    EXPECT_EQ(CellOf(worn)->Icon->transform().localScale().x, 0.75f);
    EXPECT_EQ(CellOf(stone)->Icon->transform().localScale().x, 1.0f);

    struct Case {
        ItemPtr item;
        const char* comment;
        bool exceed;
    };
    // Shows where the comment comes from: badge 30 uses its badge row, and items 12 and 10 use
    // their item rows. Crystal 41 has no crystal row and gives an empty text, not the item row's
    // comment. The exceed button appears for 12 alone.
    const Case cases[] = {
        {worn, "badge comment", false}, {noRow, "", false}, {stone, "item comment", true}, {zero, "item comment", false}};
    for (const Case& c : cases) {
        w.ClickItem(CellOf(c.item));
        EXPECT_EQ(w.ItemName->text(), "N" + std::to_string(c.item->ItemId));
        EXPECT_EQ(w.ItemComment->text(), c.comment);
        EXPECT_EQ(On(w.ExceedBtn), c.exceed);
        // Checks all visible cells and not just the clicked one, so a mark left behind on the
        // previous choice is caught.
        for (WarehouseItem* cell : Cells()) EXPECT_EQ(cell->Choice->activeSelf(), cell->m_ItemData == c.item);
    }
    // The mark is a picture over the chosen cell.
    const auto* mark = CellOf(zero)->Choice->getComponent<Engine::Image>();
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->spriteName(), "common_item_choice");
}

TEST_F(WarehouseWndTest, AHoldOnACellOpensTheTreasureOrTheItemPopup) {
    // Item 11 has the treasure feature and item 10 is a normal one; that difference decides which
    // popup opens.
    const ItemPtr box = Own(11, 1), potion = Own(10, 1);
    Open();
    for (const ItemPtr& item : {box, potion}) {
        Engine::SceneObject& cell = CellOf(item)->sceneObject();
        Engine::Pointer::down(cell);
        // Long enough to count as a hold. The popup must come from the hold itself, because the
        // release that follows is not to act as a click.
        m_Clock.advance(0.6f);
        Engine::Pointer::up(cell);
    }
    std::vector<std::string> popups;
    // Popups are added to the alert canvas as they open, so the order of its children tells which
    // hold opened which one.
    for (size_t i = 0; i < m_Host.Canvas->childCount(); ++i) {
        Engine::SceneObject& child = m_Host.Canvas->child(i);
        if (child.getComponent<TreasureInfoWnd>()) popups.push_back("treasure");
        if (child.getComponent<ItemInfoWnd>()) popups.push_back("item");
    }
    EXPECT_EQ(popups, (std::vector<std::string>{"treasure", "item"}));
    // Had the release also counted as a click, the last held cell would be highlighted now.
    EXPECT_FALSE(m_Wnd->SelectItem);
}

TEST_F(WarehouseWndTest, StorePushClearsTheHighlightAndClosingRunsItsActionOnce) {
    const ItemPtr potion = Own(10, 3);
    WarehouseWnd& w = Open();
    w.ClickSelectBtn(static_cast<int32_t>(Tab::Consumables));
    w.ClickItem(CellOf(potion));
    auto update = std::make_shared<GameCore::ItemSystem::Protocols::M2C_UpdateItem>();
    // The pushed item 20 is a material and does not belong on the open Consumables tab. It makes
    // the window refresh, but the list must stay at item 10, which shows that the filter survives
    // the push.
    update->Items = Velmo::Array<ItemPtr>({std::make_shared<ItemData>(Guid::NewGuid(), Guid(), 20, 1)});
    m_Client->PushReceive(update);
    m_Clock.frames(1);
    EXPECT_FALSE(w.SelectItem);
    EXPECT_EQ(Ids(), (std::vector<uint32_t>{10}));
    // The refresh drops the highlight and its mark but leaves the name label as it was.
    EXPECT_EQ(w.ItemName->text(), "N10");
    for (WarehouseItem* cell : Cells()) EXPECT_FALSE(cell->Choice->activeSelf());

    EXPECT_EQ(m_Host.Stack->ActionStack.size(), 1u);
    // A reference that turns false once the window is destroyed, unlike the plain C++ reference w,
    // which must not be used after the close.
    Engine::Ref<WarehouseWnd> ref(&w);
    w.CloseWnd();
    // Closes a second time through the back-key entry, which is still on the stack because no
    // frame has passed since CloseWnd. The second call must do nothing, so the count below stays
    // at 1 and the bundle is released once.
    m_Host.Stack->ActionStack.front()();
    m_Clock.frames(1);
    EXPECT_EQ(m_Closes, 1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(m_Host.Stack->ActionStack.empty());
    EXPECT_EQ(m_Host.Released, (std::vector<std::string>{WarehouseWnd::Path}));
}

TEST_F(WarehouseWndTest, WithoutAHeroBookTheDefaultHeroIsDrawnAndItsPictureReleasedAtClose) {
    auto book = std::make_shared<GameCore::HeroSystem::HeroBookSetting>();
    book->Id = WarehouseWnd::DefaultHeroBook;
    // Offsets that differ from each other and from 0, so a swapped or ignored axis would show in
    // the picture's position.
    book->BodyX = 5;
    book->BodyY = 6;
    AddRow(GData::Settings().HeroBook, book);
    const std::string body = "Assets/Bundles/HeroPic/10099/10099.png";
    // Registers the body picture alone. The body load then succeeds while the face load finds
    // nothing, which covers both outcomes in one set-up.
    Engine::AssetCatalogue::instance().registerAsset(
        body, std::make_shared<Engine::Sprite>("10099", Engine::Vector2{300, 600}));
    WarehouseWnd& w = Open();
    EXPECT_TRUE(w.BodyPic->sceneObject().activeSelf());
    // The book's x offset is applied with its sign turned, the y offset as it stands: 5 and 6 give
    // -5 and 6.
    EXPECT_EQ(w.BodyPic->transform().localPosition(), (Engine::Vector3{-5.0f, 6.0f, 0.0f}));
    EXPECT_FALSE(w.FacePic->sceneObject().activeSelf());
    EXPECT_EQ(w.HeroPicGroup->transform().localPosition(), (Engine::Vector3{-470.0f, -66.0f, 0.0f}));
    EXPECT_EQ(w.MainArea->transform().localPosition(), (Engine::Vector3{162.0f, -42.0f, 0.0f}));
    w.CloseWnd();
    // The missing face's load is given back as it ends, since nothing keeps it; the close gives back the rest.
    const std::string face = "Assets/Bundles/HeroPic/10099/01.png";
    // Compared without stepping a frame after CloseWnd, so the window and body releases must
    // happen within the close itself and not in later clean-up.
    EXPECT_EQ(m_Host.Released, (std::vector<std::string>{face, WarehouseWnd::Path, body}));

    // Closed while its pictures still load: the set-up ends without touching it.
    Engine::SceneObject& root = m_Scene.createObject("WarehouseWnd", m_Canvas);
    BuildWarehouseWnd(root);
    auto* late = root.getComponent<WarehouseWnd>();
    root.setActive(true);
    // Runs the set-up on the escape manager and not on the window. A routine on the window would
    // end along with it; this one goes on after the close and has to notice that its window is
    // gone.
    m_Host.Stack->startRoutine(late->SetUp(nullptr));
    late->CloseWnd();
    m_Clock.frames(3);
    // The interrupted set-up must not leave a back-key entry behind that would call into a closed
    // window.
    EXPECT_EQ(m_Host.Stack->ActionStack.size(), 0u);
}

TEST_F(WarehouseWndTest, RecycleModeSelectsWholeRecordsWithMarksAndTotal) {
    const ItemPtr badge = Own(30, 1);
    const ItemPtr free = Own(31, 1);
    const ItemPtr crystal = Own(40, 1);
    WarehouseWnd& w = Open();
    w.ClickSelectBtn(static_cast<int32_t>(Tab::Badge));
    // Badge is a tab that offers recycling; the clear button belongs to the mode itself and stays
    // hidden until that starts.
    EXPECT_TRUE(On(w.RecycleBtn));
    EXPECT_FALSE(On(w.ClearBtn));
    w.ClickRecycleBtn();
    EXPECT_FALSE(On(w.RecycleBtn));
    EXPECT_TRUE(On(w.CancelBtn));
    EXPECT_TRUE(On(w.TotalGroup));
    // With nothing selected the clear button is drawn grey through a material. The first selection
    // takes the material off again, which is why it is checked for null further down.
    EXPECT_EQ(w.ClearBtnImage->material->shader(), "UI/Gray");

    w.ClickItem(CellOf(badge));
    // In recycle mode one click takes the whole record, so the amount is the full 1 held, and the
    // total is 1 times the price of 100.
    EXPECT_EQ(Selection(), (std::vector<std::pair<uint32_t, uint32_t>>{{30, 1}}));
    EXPECT_EQ(w.TotalPrice->text(), "100");
    EXPECT_TRUE(On(w.SellBtn));
    EXPECT_FALSE(w.ClearBtnImage->material);
    EXPECT_EQ(CellOf(badge)->SelectAmountText->text(), "1/1");
    EXPECT_TRUE(CellOf(badge)->Choice->activeSelf());
    // Cells that are not chosen show their count as well: 0 of the 1 held. The plain amount label
    // is blank in this mode, so the two texts do not appear together.
    EXPECT_EQ(CellOf(free)->SelectAmountText->text(), "0/1");
    EXPECT_EQ(CellOf(badge)->AmountText->text(), "");
    // A badge that sells for nothing cannot be chosen.
    w.ClickItem(CellOf(free));
    EXPECT_EQ(Selection().size(), 1u);
    // The refused click still highlights the badge and shows its details; just the selection stays
    // as it was.
    EXPECT_EQ(w.ItemName->text(), "N31");
    // A second click on a chosen record takes it out again. The mode goes on with an empty
    // selection, so cancel stays while sell disappears.
    w.ClickItem(CellOf(badge));
    EXPECT_TRUE(Selection().empty());
    EXPECT_FALSE(On(w.SellBtn));
    EXPECT_TRUE(On(w.CancelBtn));

    // Badge to crystal keeps the mode with an emptied selection; another tab ends it.
    w.ClickItem(CellOf(badge));
    w.ClickSelectBtn(static_cast<int32_t>(Tab::Equip));
    EXPECT_TRUE(w.StartSelectSellItem);
    EXPECT_TRUE(Selection().empty());
    EXPECT_EQ(w.TotalPrice->text(), "0");
    EXPECT_TRUE(On(w.ClearBtn));
    w.ClickItem(CellOf(crystal));
    EXPECT_EQ(w.TotalPrice->text(), "50");
    // The crystal is still selected at this point, so leaving for the material tab has to end the
    // mode with a selection in hand, and that tab offers no recycle button either.
    w.ClickSelectBtn(static_cast<int32_t>(Tab::Material));
    EXPECT_FALSE(w.StartSelectSellItem);
    EXPECT_FALSE(On(w.RecycleBtn));
    EXPECT_FALSE(On(w.TotalGroup));

    w.ClickSelectBtn(static_cast<int32_t>(Tab::Badge));
    w.ClickRecycleBtn();
    w.ClickItem(CellOf(badge));
    w.ClickCancelRecycle();
    EXPECT_FALSE(w.StartSelectSellItem);
    EXPECT_TRUE(Selection().empty());
    EXPECT_TRUE(On(w.RecycleBtn));
    EXPECT_FALSE(On(w.CancelBtn));
    // Out of the mode the cell shows its plain amount again, in place of the chosen-of-held text.
    EXPECT_EQ(CellOf(badge)->AmountText->text(), "1");
}

TEST_F(WarehouseWndTest, SellAreaPicksAnAmountWithinTheHolding) {
    const ItemPtr potion = Own(10, 5);
    WarehouseWnd& w = Open();
    w.ClickItem(CellOf(potion));
    // Works on the highlighted item, so a cell has to be clicked first. It adds its own back-key
    // entry above the window's, which makes two.
    w.OpenSellArea();
    EXPECT_TRUE(On(w.SellArea));
    EXPECT_EQ(w.MaxAmount->text(), "string#2113 5");
    EXPECT_EQ(Field(), "0");
    EXPECT_EQ(w.AmountPlaceholder->text(), "0");
    EXPECT_EQ(m_Host.Stack->ActionStack.size(), 2u);

    // Slider to field: the value times the holding, halves to the even number.
    const std::pair<float, const char*> slides[] = {{0.1f, "0"}, {0.3f, "2"}, {0.5f, "2"},
                                                    {0.7f, "4"}, {0.9f, "4"}, {1.0f, "5"}};
    // With 5 held, 0.1 gives 0.5 and shows 0, 0.3 gives 1.5 and shows 2, 0.5 gives 2.5 and shows
    // 2, 0.7 gives 3.5 and shows 4, and 0.9 gives 4.5 and shows 4. Rounding halves up would show
    // 1, 3 and 5 at the first, third and fifth.
    for (const auto& [value, shown] : slides) {
        w.OnSliderChange(value);
        EXPECT_EQ(Field(), shown) << value;
    }
    EXPECT_EQ(w.AmountPlaceholder->text(), "");
    // The slider was left at the full holding: 5 pieces at a price of 5 each.
    EXPECT_EQ(w.SellTotal->text(), "25");

    // Typed: more than is held becomes the holding, less than nothing becomes 0.
    const std::pair<const char*, const char*> typed[] = {{"3", "3"}, {"9", "5"}, {"-2", "0"}, {"x", "x"}};
    // Text that is no number is left standing in the field, but it counts as nothing, so the total
    // checked below is 0.
    for (const auto& [text, shown] : typed) {
        Type(text);
        EXPECT_EQ(Field(), shown) << text;
    }
    EXPECT_EQ(w.SellTotal->text(), "0");
    Type("3");
    EXPECT_EQ(w.SellTotal->text(), "15");
    // The field moves the slider too: 3 of 5 is 0.6.
    EXPECT_FLOAT_EQ(w.AmountSlider->value(), 0.6f);

    // Both buttons stop at the ends of the range: plus at the 5 held, minus at 0, where an
    // unsigned amount must not wrap around.
    w.ClickAmountChange(true);
    EXPECT_EQ(Field(), "4");
    Type("5");
    w.ClickAmountChange(true);
    EXPECT_EQ(Field(), "5");
    Type("1");
    w.ClickAmountChange(false);
    EXPECT_EQ(Field(), "0");
    w.ClickAmountChange(false);
    EXPECT_EQ(Field(), "0");

    // The back key takes the topmost entry, so the sell area closes and the window stays open with
    // its own entry.
    BackKey();
    EXPECT_FALSE(On(w.SellArea));
    EXPECT_EQ(m_Host.Stack->ActionStack.size(), 1u);
}

TEST_F(WarehouseWndTest, HeldButtonsRepeatEveryTwentiethOfASecondUpToTheHolding) {
    const ItemPtr potion = Own(10, 5);
    WarehouseWnd& w = Open();
    w.ClickItem(CellOf(potion));
    w.OpenSellArea();
    Type("3");
    std::vector<std::string> seen;
    // Attached after the 3 was typed, so the list holds just the changes made by the button.
    w.AmountInput->onValueChanged.addListener([&](const std::string& t) { seen.push_back(t); });
    // Held past the long press, the plus button steps 3 -> 4 -> 5 and stops at the 5 held.
    Engine::Pointer::down(w.PlusBtn->sceneObject());
    // A second is far more time than two steps need. The list must still end at "5" without a
    // repeat of it, so the hold stops changing the field at the limit.
    m_Clock.advance(1.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"4", "5"}));
    Engine::Pointer::up(w.PlusBtn->sceneObject());

    Type("0");
    seen.clear();
    // Calls the press directly, without waiting for a long press. At 0 there is nothing to take
    // off, and the field must not even report a change.
    w.PressAmountChange(false);
    m_Clock.advance(0.3f);
    EXPECT_EQ(Field(), "0");
    EXPECT_TRUE(seen.empty());

    Type("4");
    w.PressAmountChange(false);
    m_Clock.frames(1);
    // Two steps fit between press and release, 4 to 3 to 2. The half second afterwards would allow
    // many more, so a repeat that kept running would show as 0.
    w.EndPress(false);
    m_Clock.advance(0.5f);
    EXPECT_EQ(Field(), "2");
}

TEST_F(WarehouseWndTest, OkStoresTheAmountCappedAndZeroRemovesTheItem) {
    const ItemPtr badge = Own(30, 1);
    const ItemPtr potion = Own(10, 5);
    WarehouseWnd& w = Open();
    w.ClickItem(CellOf(potion));
    w.OpenSellArea();
    Type("4");
    w.ClickSellBtn();
    EXPECT_EQ(Selection(), (std::vector<std::pair<uint32_t, uint32_t>>{{10, 4}}));
    EXPECT_FALSE(On(w.SellArea));
    // Storing an amount is enough to bring up the sell button; recycle mode was not entered with
    // its button here.
    EXPECT_TRUE(On(w.SellBtn));
    EXPECT_EQ(m_Host.Stack->ActionStack.size(), 1u);

    // A number typed past the holding is stored as the holding, never more.
    w.OpenSellArea();
    // Reopening starts from the amount already stored for the item, not from 0.
    EXPECT_EQ(Field(), "4");
    w.AmountInput->setText("4");
    // Takes the window's own limit off the field, so the 12 typed next stays there. This way the
    // cap inside ClickSellBtn is tested by itself: 12 against 5 held is stored as 5.
    w.AmountInput->onValueChanged.clearBindings();
    w.AmountInput->setText("12");
    w.ClickSellBtn();
    EXPECT_EQ(Selection(), (std::vector<std::pair<uint32_t, uint32_t>>{{10, 5}}));

    w.ClickItem(CellOf(badge));
    w.OpenSellArea();
    w.AmountInput->setText("1");
    w.ClickSellBtn();
    w.ClickItem(CellOf(potion));
    w.OpenSellArea();
    // An amount of 0 removes this item's entry and leaves the others, so the badge remains. Once
    // the badge goes the same way, the selection is empty and the sell button disappears, but the
    // cancel button stays.
    w.AmountInput->setText("0");
    w.ClickSellBtn();
    EXPECT_EQ(Selection(), (std::vector<std::pair<uint32_t, uint32_t>>{{30, 1}}));
    w.ClickItem(CellOf(badge));
    w.OpenSellArea();
    w.AmountInput->setText("0");
    w.ClickSellBtn();
    EXPECT_TRUE(Selection().empty());
    EXPECT_FALSE(On(w.SellBtn));
    EXPECT_TRUE(On(w.CancelBtn));
    // Not a number: the area closes and nothing changes.
    w.OpenSellArea();
    w.AmountInput->setText("-1");
    w.ClickSellBtn();
    EXPECT_FALSE(On(w.SellArea));
    EXPECT_TRUE(Selection().empty());
}

TEST_F(WarehouseWndTest, SellingAsksWithTheWarningsOfTheSelectionThenSendsIt) {
    const auto hero = Hero();
    const ItemPtr potion = Own(10, 5);
    // Worn but of rank 1, next to a worn one of rank 3 and an unworn one of rank 3. Together with
    // the potion they cover the four combinations of worn and high rank.
    const ItemPtr worn = Own(41, 1, hero->UniqueId);
    const ItemPtr highWorn = Own(40, 1, hero->UniqueId);
    const ItemPtr high = Own(30, 1);
    WarehouseWnd& w = Open();
    struct Case {
        std::vector<ItemPtr> items;
        const char* body;
    };
    // The first line is the same throughout. A worn item adds 2137, a high rank adds 2136, and
    // both together give 2138 in place of the two. The last case shows that both need not come
    // from one item: crystal 41 is the worn one and badge 30 the high-ranked one.
    const Case cases[] = {
        {{potion}, "string#2128"},
        {{potion, worn}, "string#2128\nstring#2137"},
        {{high}, "string#2128\nstring#2136"},
        {{highWorn}, "string#2128\nstring#2138"},
        {{worn, high}, "string#2128\nstring#2138"},
    };
    for (const Case& c : cases) {
        w.MultiSelectItems.Clear();
        for (const ItemPtr& item : c.items) w.MultiSelectItems.Set(item->UniqueId, item->Amount);
        w.ClickStartSellBtn();
        AlertYesNoWnd* dialog = Dialog();
        ASSERT_TRUE(dialog) << c.body;
        EXPECT_EQ(dialog->CommentText->text(), c.body);
        EXPECT_EQ(dialog->TitleText->text(), "string#2124");
        EXPECT_EQ(dialog->YesBtnText->text(), "string#1002");
        EXPECT_EQ(dialog->NoBtnText->text(), "string#1001");
        dialog->ClickNoBtn();
        // Lets the refused dialog go, so the next search on the canvas finds the new one and not
        // this.
        m_Clock.frames(1);
    }
    EXPECT_TRUE(m_Client->SentOf<C2M_SellItem>().empty());

    // More than is held, or an item gone: no dialog and no request.
    for (uint32_t amount : {6u, 5u}) {
        w.MultiSelectItems.Clear();
        w.MultiSelectItems.Set(potion->UniqueId, amount);
        // The first pass fails by amount, 6 against 5 held. The second asks for a valid 5 but adds
        // an id the store does not know, so one bad entry stops the entire sell.
        if (amount == 5) w.MultiSelectItems.Set(Guid::NewGuid(), 1);
        w.ClickStartSellBtn();
        EXPECT_FALSE(Dialog());
    }

    w.MultiSelectItems.Clear();
    w.MultiSelectItems.Set(potion->UniqueId, 2);
    w.MultiSelectItems.Set(high->UniqueId, 1);
    w.ClickStartSellBtn();
    Dialog()->ClickYesBtn();
    m_Clock.frames(1);
    auto sent = m_Client->SentOf<C2M_SellItem>();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0]->SellItems.size(), 2u);
    // The request lists the items in the order they were selected, potion before badge.
    EXPECT_EQ(sent[0]->SellItems[0]->ItemUniqueId, potion->UniqueId);
    EXPECT_EQ(sent[0]->SellItems[0]->Amount, 2u);
    EXPECT_EQ(sent[0]->SellItems[1]->ItemUniqueId, high->UniqueId);

    // The time-out keeps the selection; selling again asks again.
    m_Clock.advance(11.0f);
    // Eleven seconds go beyond the request's time-out. No reply has said that anything was sold,
    // so the two entries must still be there for another try.
    EXPECT_EQ(Selection().size(), 2u);
    w.ClickStartSellBtn();
    EXPECT_TRUE(Dialog());
}

TEST_F(WarehouseWndTest, ASuccessfulSellRefreshesMoneyAndEmptiesTheSelection) {
    const ItemPtr badge = Own(30, 1);
    const ItemPtr crystal = Own(40, 1);
    WarehouseWnd& w = Open();
    w.ClickSelectBtn(static_cast<int32_t>(Tab::Badge));
    w.ClickRecycleBtn();
    w.ClickItem(CellOf(badge));
    // Left open on purpose, to see that a successful reply closes it and takes its back-key entry
    // away.
    w.OpenSellArea();

    auto failed = std::make_shared<M2C_SellItem>();
    // A refused sell changes nothing in the window: the selection stays for a second try and the
    // money is not refreshed.
    failed->Result = M2C_SellItem::ResultType::ItemAmountError;
    m_Client->PushReceive(failed);
    m_Clock.frames(1);
    EXPECT_EQ(Selection().size(), 1u);
    EXPECT_EQ(m_MoneyUpdates, 0);

    auto reply = std::make_shared<M2C_SellItem>();
    // The result is left at its default, which the window takes as success. The badge is named as
    // deleted so that the store drops it and the refreshed list comes out empty.
    reply->DeleteItems = Velmo::Array<ItemPtr>({badge});
    m_Client->PushReceive(reply);
    m_Clock.frames(1);
    EXPECT_EQ(m_MoneyUpdates, 1);
    EXPECT_TRUE(Selection().empty());
    EXPECT_FALSE(w.SelectItem);
    EXPECT_FALSE(On(w.SellArea));
    // The money alert stands above the window; the sell area's entry is gone.
    ASSERT_TRUE(AlertWnd::Instance);
    // The alert is removed before counting, so the one entry that remains is the window's own.
    AlertWnd::Delete();
    m_Clock.frames(1);
    EXPECT_EQ(m_Host.Stack->ActionStack.size(), 1u);
    EXPECT_EQ(w.TotalPrice->text(), "0");
    EXPECT_EQ(w.ItemComment->text(), "string#2123");
    EXPECT_TRUE(w.AllItems.empty());
    // The mode outlives the sell, so the player can go on choosing; with nothing selected just the
    // sell button is gone.
    EXPECT_TRUE(On(w.CancelBtn));
    EXPECT_FALSE(On(w.SellBtn));
    EXPECT_EQ(Ids(), (std::vector<uint32_t>{}));
    w.ClickSelectBtn(static_cast<int32_t>(Tab::Equip));
    // The crystal was not part of the reply and must still be in the store.
    EXPECT_EQ(w.AllItems, (std::vector<ItemPtr>{crystal}));
}

TEST_F(WarehouseWndTest, EveryReplyToASellAndItsTimeOutLowerTheMask) {
    const ItemPtr potion = Own(10, 5);
    WarehouseWnd& w = Open();
    for (int result : {1, 4, 9}) {
        SCOPED_TRACE(result);
        Sell(w, potion);
        EXPECT_TRUE(MaskUp());
        auto reply = std::make_shared<M2C_SellItem>();
        // The codes are plain numbers cast to the result type, so the loop shows the mask coming
        // down for several different results and not for one alone.
        reply->Result = static_cast<M2C_SellItem::ResultType>(result);
        m_Client->PushReceive(reply);
        // A second and a half, which leaves the mask time to go away after the reply.
        m_Clock.frames(30);
        EXPECT_FALSE(MaskUp());
        // Clears an alert the reply may have opened, so the next round begins with an empty alert
        // canvas.
        AlertWnd::Delete();
        m_Clock.frames(1);
    }
    Sell(w, potion);
    m_Clock.advance(11.0f);
    EXPECT_FALSE(MaskUp());
    // As there was no answer, the potion's entry is kept and the player can confirm again.
    EXPECT_EQ(Selection().size(), 1u);
}

TEST_F(WarehouseWndTest, ASecondConfirmWhileASellIsOutSendsNothing) {
    const ItemPtr potion = Own(10, 5);
    WarehouseWnd& w = Open();
    Sell(w, potion);
    // The dialog still opens and Yes is clicked while the first request waits for its reply; the
    // block lies in sending, so the count stays at 1.
    Sell(w, potion);
    EXPECT_EQ(m_Client->SentOf<C2M_SellItem>().size(), 1u);
    auto reply = std::make_shared<M2C_SellItem>();
    // A refusal is enough to allow the next sell; it does not take a successful one.
    reply->Result = M2C_SellItem::ResultType::ItemAmountError;
    m_Client->PushReceive(reply);
    m_Clock.frames(30);
    AlertWnd::Delete();
    Sell(w, potion);
    EXPECT_EQ(m_Client->SentOf<C2M_SellItem>().size(), 2u) << "the reply frees the next sell";
}

TEST_F(WarehouseWndTest, ExceedButtonOpensThePickerOnlyForEligibleItems) {
    // Both rows name group 7, the group of the fixture's hero, so item 13 cannot be turned away
    // for lack of a row or a hero. Item 14 gets no row.
    auto rows = std::make_shared<Settings::SettingGroup<uint32_t, GameCore::HeroSystem::ExceedItemSetting>>();
    auto serves = std::make_shared<GameCore::HeroSystem::ExceedItemSetting>();
    serves->ExceedItemId = 12;
    serves->HeroGroupId = 7;
    auto other = std::make_shared<GameCore::HeroSystem::ExceedItemSetting>();
    other->ExceedItemId = 13;
    other->HeroGroupId = 7;
    rows->AddRange(std::vector{serves, other});
    GData::Settings().ExceedItem = rows;
    int pickers = 0;
    HeroParts::ExceedItemRows given;
    std::function<void(const HeroParts::HeroPtr&)> useItem;
    // Stands in for the picker: it counts the openings and keeps the rows and the use callback, so
    // the test can choose a hero later by calling useItem.
    HeroParts::OpenExceedPicker = [&](Engine::SceneObject&, HeroParts::ExceedItemRows r, ItemPtr,
                                      std::function<void(const HeroParts::HeroPtr&)> use,
                                      std::function<void(const HeroParts::HeroPtr&, Engine::Vector3)>) {
        ++pickers;
        given = std::move(r);
        useItem = std::move(use);
    };
    const ItemPtr stone = Own(12, 2), wrongType = Own(13, 1), noRows = Own(14, 1);
    WarehouseWnd& w = Open();

    // No hero of the group held: the alert, no picker.
    w.ClickItem(CellOf(stone));
    w.ClickExceedBtn();
    ASSERT_TRUE(AlertWnd::Instance);
    EXPECT_EQ(AlertWnd::Instance->CommentText->text(), "string#2140");
    AlertWnd::Delete();
    // Added only now, because the case above depends on no hero of group 7 being held.
    const auto hero = Hero();
    // Item 13 has a row but the wrong type, and item 14 has the right type and feature but no row.
    // ClickExceedBtn is called directly, so the check in the method itself is what turns them
    // away, without picker or alert.
    for (const ItemPtr& item : {wrongType, noRows}) {
        w.ClickItem(CellOf(item));
        w.ClickExceedBtn();
    }
    EXPECT_EQ(pickers, 0);
    EXPECT_FALSE(AlertWnd::Instance);

    w.ClickItem(CellOf(stone));
    w.ClickExceedBtn();
    ASSERT_EQ(pickers, 1);
    // The picker receives just the rows of the chosen item; the row for 13 is left out even though
    // it names the same group.
    EXPECT_EQ(given, (HeroParts::ExceedItemRows{serves}));
    // Choosing a hero is what sends the request. It has to carry the unique ids of the record and
    // the hero, not their row ids.
    useItem(hero);
    m_Clock.frames(1);
    auto sent = m_Client->SentOf<C2M_HeroUseItemExceed>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->SelectItemUID, stone->UniqueId);
    EXPECT_EQ(sent[0]->HeroUID, hero->UniqueId);
}

TEST_F(WarehouseWndTest, ExceedReplyPlaysTheAnimationThenRefreshes) {
    const ItemPtr stone = Own(12, 2);
    std::vector<std::string> steps;
    HeroParts::LoadExceedHero = [&](auto, std::function<void(HeroParts::HeroInfoPtr)> loaded) {
        steps.push_back("load");
        // The window only passes the record on, so any address stands for one.
        auto owner = std::make_shared<int>(0);
        // The shared pointer keeps the int alive while pointing at it under another type. That
        // works as long as the address is merely passed along or compared with null; reading
        // through it would be undefined.
        loaded(HeroParts::HeroInfoPtr(owner, reinterpret_cast<const ShowCardHeroInfo*>(owner.get())));
    };
    std::function<void()> closed;
    Engine::SceneObject* animation = nullptr;
    HeroParts::PlayExceedAni = [&](Engine::SceneObject& parent, HeroParts::HeroInfoPtr info, std::function<void()> c) {
        steps.push_back(info ? "play" : "play none");
        // Keeps the window's end-of-animation callback, so the test decides when the animation is
        // over.
        closed = std::move(c);
        animation = &m_Scene.createObject("ExceedAni", &parent);
        return HeroParts::Panel(&animation->addComponent<Engine::Canvas>());
    };
    HeroParts::CloseExceedAni = [&](Engine::Component&) { steps.push_back("close"); };
    WarehouseWnd& w = Open();
    w.ClickItem(CellOf(stone));

    M2C_HeroUseItemExceed failure;
    failure.Result = M2C_HeroUseItemExceed::ResultType::MaxExceed;
    // No request was sent in this test, so the arrival is reported by hand before the reply is
    // raised straight to its listeners.
    Kit::Request::Arrived(M2C_HeroUseItemExceed::StaticType());
    Replies<GameCore::HeroSystem::Protocols::M2C_HeroUseItemExceed>::Handled.Raise(failure);
    // A failed exceed loads and plays nothing, and the item stays highlighted.
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(w.SelectItem);

    M2C_HeroUseItemExceed success;
    success.ExceedHero = std::make_shared<GameCore::HeroSystem::Protocols::Structure::DrawCardResultData>();
    Kit::Request::Arrived(M2C_HeroUseItemExceed::StaticType());
    Replies<GameCore::HeroSystem::Protocols::M2C_HeroUseItemExceed>::Handled.Raise(success);
    // The order counts: the animation needs the record that the load hands over, and "play none"
    // would mean it started without one.
    EXPECT_EQ(steps, (std::vector<std::string>{"load", "play"}));
    EXPECT_TRUE(On(w.AnimationArea));
    // Asks the animation to close but does not hide the area itself. That waits for the closed
    // callback, which also drops the highlight and brings back the opening text.
    w.ClickNextAnimator();
    EXPECT_EQ(steps.back(), "close");
    closed();
    EXPECT_FALSE(On(w.AnimationArea));
    EXPECT_FALSE(w.SelectItem);
    EXPECT_FALSE(On(w.ExceedBtn));
    EXPECT_EQ(w.ItemComment->text(), "string#2123");
}

TEST_F(WarehouseWndTest, ExceedInformationReusesItsPanel) {
    const auto hero = Hero();
    std::vector<Engine::Component*> panels;
    HeroParts::ShowExceedInfo = [&](Engine::SceneObject& parent, HeroParts::Panel& panel, const HeroParts::HeroPtr&,
                                    Engine::Vector3) {
        // The panel is passed by reference and belongs to the window, so what the first call
        // stores is handed in again by the second. Creating one only when it is empty shows
        // whether the window kept it.
        if (!panel) panel = &m_Scene.createObject("ExceedInfo", &parent).addComponent<Engine::Canvas>();
        panels.push_back(panel.get());
    };
    WarehouseWnd& w = Open();
    // Without a hero the hook is not reached, which is why three calls leave two entries in the
    // list.
    w.OpenExceedInfo(nullptr, {});
    w.OpenExceedInfo(hero, {1, 2, 0});
    w.OpenExceedInfo(hero, {3, 4, 0});
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0], panels[1]);
}

}  // namespace
}  // namespace Velmo::Testing

// The use-item model and dialog: the number of uses offered for AP and fast-pass refills by items
// and by points, the request each builds, and the picker's clamping, held buttons and closing.
#include "equipment/UseItemWnd.h"

#include <gtest/gtest.h>

#include "app/GData.h"
#include "app/Managers/CoinManager.h"
#include "gamecore/FatigueSystem/FatigueBase/CharacterFatigueManagerBase.h"
#include "gamecore/FatigueSystem/Protocols/FatigueProtocols.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "tests/app/GameDataRows.h"
#include "tests/ui/TestUIHost.h"

namespace Velmo::Testing {
namespace {

using GameCore::ParameterDefine;
using GameCore::FatigueSystem::Protocols::C2M_AddAP;
using GameCore::FatigueSystem::Protocols::C2M_AddFastPassTimes;
using GameCore::FatigueSystem::Protocols::Structure::FatigueUseType;
using GameCore::ItemSystem::ItemFeature;
using GameCore::ItemSystem::ItemSetting;
using ItemData = UseItemInfo::ItemData;
using Feature = UseItemInfo::InfoFeature;

// AP and fast passes as the test sets them; the level and the time are not read.
struct FakeFatigue final : GameCore::FatigueSystem::FatigueBase::ICharacterFatigueManagerBase, ClientStore {
    static constexpr StoreSlot Slot = StoreSlot::FatigueManager;
    // Static, so a test can change them without reaching the installed store. They outlive a test,
    // which is why the fixture's constructor sets them again.
    static inline int32_t AP = 0, MaxAP = 50;
    static inline uint32_t FastPass = 0;
    std::shared_ptr<GameCore::FatigueSystem::FatigueBase::FatigueRecord> Record;

    bool DataLoaded() const override { return true; }
    void ResetDataLoaded() override {}
    const std::shared_ptr<GameCore::FatigueSystem::FatigueBase::FatigueRecord>& Data() const override { return Record; }
    Guid AccountId() const override { return Guid(); }
    void LoadFatigueData(std::shared_ptr<GameCore::FatigueSystem::FatigueBase::FatigueRecord>) override {}
    void UpdateFatigueData(std::shared_ptr<GameCore::FatigueSystem::FatigueBase::FatigueRecord>) override {}
    int32_t GetAP(DateTime, int32_t) const override { return AP; }
    int32_t GetMaxAP(int32_t) const override { return MaxAP; }
    bool APIsFull(DateTime, int32_t) const override { return AP >= MaxAP; }
    uint32_t GetFastPassTimes(DateTime, uint32_t) const override { return FastPass; }
    // Not derived from FastPass. The limit that the tests rely on is the Max_Fast_Pass_Times
    // parameter, which the fixture sets to 2.
    bool FastPassTimesIsFull(DateTime) const override { return false; }
};

constexpr uint32_t ApItem = 700, FastPassItem = 701, PlainItem = 702;

class UseItemTest : public KitTest {
protected:
    // Replaces the installed stores with the fake one, then writes the rows, parameters and shop
    // entries that the use-item model looks up.
    UseItemTest() {
        GData::UninstallAll();
        GData::Install<FakeFatigue>();
        GData::Reset();
        Row(UseItemInfo::PointItemId, ItemFeature::FreePoint, 0);
        Row(ApItem, ItemFeature::AP, 10);
        Row(FastPassItem, ItemFeature::FastPassTimes, 1);
        Row(PlainItem, ItemFeature::NormalItem, 10);
        SetParameters({{ParameterDefine::Max_Fast_Pass_Times, 2},
                       {ParameterDefine::Add_AP_Shop_Id, 30},
                       {ParameterDefine::Add_Fast_Pass_Times_Shop_Id, 31}});
        // One AP use by points costs 100 and its parameter of 0 names no amount: the use adds a
        // whole bar, MaxAP. One fast-pass use costs 40 points and adds 1.
        Shop(30, 100, 0);
        Shop(31, 40, 1);
        FakeFatigue::AP = 30;
        FakeFatigue::MaxAP = 50;
        FakeFatigue::FastPass = 0;
    }
    ~UseItemTest() override {
        GData::UninstallAll();
        GData::Reset();
    }

    // parameter1 is what a single use adds, 10 AP for item 700 and 1 pass for 701. Name and
    // comment are built from the id so that tests can tell the rows apart.
    static void Row(uint32_t id, ItemFeature feature, int32_t parameter1) {
        auto row = std::make_shared<ItemSetting>();
        row->Id = id;
        row->Name = "N" + std::to_string(id);
        row->Comment = "C" + std::to_string(id);
        row->ItemFeature = feature;
        row->Parameter1 = parameter1;
        AddRow(GData::Settings().Item, row);
    }
    static void Shop(uint32_t id, uint32_t price, int32_t parameter1) {
        auto row = std::make_shared<GameCore::ShopSystem::ShopItemSetting>();
        row->Id = id;
        row->Price = price;
        row->Parameter1 = parameter1;
        AddRow(GData::Settings().ShopItem, row);
    }
    // Points are held by the coin manager and not by an item record, so a test sets them here
    // before it builds its info.
    static void Points(uint32_t points) {
        auto coins = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
        coins->Point = points;
        GData::CoinManager().LoadCoinData(coins);
    }
    // The record is handed straight to the model and is not put into the item manager.
    static std::shared_ptr<ItemData> Owned(uint32_t itemId, uint32_t amount) {
        return std::make_shared<ItemData>(Guid::NewGuid(), Guid(), itemId, amount);
    }
};

TEST_F(UseItemTest, UsesOfferedAreTheFewestToFillCappedByWhatIsOwned) {
    struct Case {
        const char* name;
        Feature feature;
        uint32_t itemId;
        uint32_t owned;  // items, or points for the point record
        int32_t ap;
        uint32_t fastPass;
        uint32_t maxNumber, newValue, newAmount;
    };
    // Missing AP is divided by the worth of one use and rounded up, then capped by what is owned.
    // 30 of 50 needs 2 items, leaving 3 of 5; at 45 the missing 5 still takes one, ending at 55;
    // at 20 three are needed but one is owned. For fast passes by points, 100 points would pay for
    // 2 uses at 40 each, but with 1 pass held and a limit of 2 only 1 fits, leaving 60.
    const Case cases[] = {
        {"AP 30 of 50, items worth 10", Feature::AddAP, ApItem, 5, 30, 0, 2, 50, 3},
        {"AP 45 of 50 may go over", Feature::AddAP, ApItem, 5, 45, 0, 1, 55, 4},
        {"one item owned, three needed", Feature::AddAP, ApItem, 1, 20, 0, 1, 30, 0},
        {"AP full", Feature::AddAP, ApItem, 5, 50, 0, 0, 50, 5},
        {"AP over the cap", Feature::AddAP, ApItem, 5, 60, 0, 0, 60, 5},
        {"an item of another feature", Feature::AddAP, FastPassItem, 5, 30, 0, 0, 0, 5},
        {"points refill a whole bar", Feature::AddAP, UseItemInfo::PointItemId, 150, 30, 0, 1, 80, 50},
        {"points short of the price", Feature::AddAP, UseItemInfo::PointItemId, 99, 30, 0, 0, 30, 99},
        {"fast pass by item", Feature::AddFastPassTimes, FastPassItem, 9, 0, 0, 2, 2, 7},
        {"fast pass by points", Feature::AddFastPassTimes, UseItemInfo::PointItemId, 100, 0, 1, 1, 2, 60},
        {"no feature", Feature::None, ApItem, 5, 30, 0, 0, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFatigue::AP = c.ap;
        FakeFatigue::FastPass = c.fastPass;
        const bool point = c.itemId == UseItemInfo::PointItemId;
        Points(point ? c.owned : 0);
        // For points the record's own amount is 0, which shows that the owned number is taken from
        // the coin manager.
        UseItemInfo info(c.feature, Owned(c.itemId, point ? 0 : c.owned));
        EXPECT_EQ(info.MaxNumber, c.maxNumber);
        EXPECT_EQ(info.SelectNumber, c.maxNumber);
        EXPECT_EQ(info.NewValue(), c.newValue);
        EXPECT_EQ(info.NewItemAmount(), c.newAmount);
    }
    // More uses than the points afford leave nothing, never a wrapped-round remainder.
    Points(99);
    UseItemInfo beyond(Feature::AddAP, Owned(UseItemInfo::PointItemId, 0));
    // Set by hand past MaxNumber, which is 0 with 99 points at a price of 100. The amounts are
    // unsigned, so a plain 99 - 100 would come out as a huge number.
    beyond.SelectNumber = 1;
    EXPECT_EQ(beyond.NewItemAmount(), 0u);
}

TEST_F(UseItemTest, TextsFollowTheFeatureAndTheKindOfRecord) {
    UseItemInfo item(Feature::AddAP, Owned(ApItem, 5));
    EXPECT_EQ(item.ItemName, "N700");
    EXPECT_EQ(item.Comment, "C700");
    EXPECT_EQ(item.ValueTitle, "string#501");
    Points(500);
    UseItemInfo pointAP(Feature::AddAP, Owned(UseItemInfo::PointItemId, 0));
    EXPECT_EQ(pointAP.Comment, "string#502");
    UseItemInfo pointPass(Feature::AddFastPassTimes, Owned(UseItemInfo::PointItemId, 0));
    // The 1 after the text is the number of passes one use gives.
    EXPECT_EQ(pointPass.Comment, "string#504 1");
    EXPECT_EQ(pointPass.ValueTitle, "string#503");
    // Without its shop entry a point use costs one point and gives one pass.
    GData::Settings().ShopItem.reset();
    UseItemInfo noShop(Feature::AddFastPassTimes, Owned(UseItemInfo::PointItemId, 0));
    EXPECT_EQ(noShop.OneNeedItemAmount, 1u);
    EXPECT_EQ(noShop.OneAddValue, 1);
    // 500 points would pay for 500 uses at one point each, but with no pass held the limit of 2
    // decides.
    EXPECT_EQ(noShop.MaxNumber, 2u);
}

TEST_F(UseItemTest, RequestCarriesTheUsesAndTheRecordOrPoints) {
    UseItemInfo item(Feature::AddAP, Owned(ApItem, 5));
    auto ap = std::dynamic_pointer_cast<C2M_AddAP>(item.GetProtocol());
    ASSERT_TRUE(ap);
    EXPECT_EQ(ap->Type, FatigueUseType::Item);
    EXPECT_EQ(ap->ItemUniqueId, item.Data->UniqueId);
    // 30 of 50 AP at 10 per item, so the number offered goes into the request unchanged.
    EXPECT_EQ(ap->Amount, 2u);

    Points(100);
    UseItemInfo points(Feature::AddFastPassTimes, Owned(UseItemInfo::PointItemId, 0));
    auto pass = std::dynamic_pointer_cast<C2M_AddFastPassTimes>(points.GetProtocol());
    ASSERT_TRUE(pass);
    EXPECT_EQ(pass->Type, FatigueUseType::Point);
    // A use paid with points names no item, so the id stays empty and the type tells how it is
    // paid.
    EXPECT_TRUE(pass->ItemUniqueId.IsEmpty());
    EXPECT_EQ(pass->Amount, 2u);

    FakeFatigue::AP = 50;
    // Where there is nothing to use, the result is no request rather than one with an amount of 0.
    // A missing record is allowed too: the info can be built from null and just offers nothing.
    EXPECT_FALSE(UseItemInfo(Feature::AddAP, Owned(ApItem, 5)).GetProtocol());
    EXPECT_FALSE(UseItemInfo(Feature::AddAP, Owned(9999, 5)).GetProtocol());
    EXPECT_FALSE(UseItemInfo(Feature::AddAP, nullptr).GetProtocol());
    EXPECT_FALSE(UseItemInfo(Feature::None, Owned(ApItem, 5)).GetProtocol());
}

class UseItemWndTest : public UseItemTest {
protected:
    // The info and both actions are set before the object is made active, so they are in place
    // when the dialog first runs. The frame afterwards lets it fill its texts and slider.
    UseItemWnd& Open(uint32_t owned, int32_t ap) {
        FakeFatigue::AP = ap;
        Engine::SceneObject& root = m_Scene.createObject("UseItemWnd", m_Host.Canvas);
        BuildUseItemWnd(root);
        auto* wnd = root.getComponent<UseItemWnd>();
        wnd->Info = std::make_shared<UseItemInfo>(Feature::AddAP, Owned(ApItem, owned));
        wnd->UseItemAction = [this](UseItemInfo& info) { m_Used.push_back(info.SelectNumber); };
        wnd->BackAction = [this] { ++m_Backs; };
        root.setActive(true);
        m_Clock.frames(1);
        // Follows the newest window and turns empty once that window is destroyed, which is how
        // the tests notice a close.
        m_Ref = wnd;
        return *wnd;
    }
    // Joins the number field, the new value, the new amount and the slider, so one comparison
    // shows whether all four agree.
    std::string Shown(UseItemWnd& w) {
        return w.SelectNumberInput->text() + " " + w.NewValue->text() + " " + w.NewAmount->text() + " " +
               std::to_string(static_cast<int>(w.SelectNumberSlider->value()));
    }

    std::vector<uint32_t> m_Used;
    int m_Backs = 0;
    Engine::Ref<UseItemWnd> m_Ref;
};

TEST_F(UseItemWndTest, OpensAtTheMostUsefulNumberWithTheSliderRange) {
    UseItemWnd& w = Open(5, 30);
    EXPECT_EQ(Shown(w), "2 50 3 2");
    EXPECT_EQ(w.OldValue->text(), "30");
    EXPECT_EQ(w.OldAmount->text(), "5");
    EXPECT_EQ(w.ItemName->text(), "N700");
    // The slider starts at 1 when there are several uses to choose from. With a maximum of 1 that
    // would leave no range, so the second window below starts at 0.
    EXPECT_EQ(w.SelectNumberSlider->minValue(), 1.0f);
    EXPECT_EQ(w.SelectNumberSlider->maxValue(), 2.0f);
    EXPECT_EQ(Stack().ActionStack.size(), 1u);
    EXPECT_EQ(w.ItemObjParent->childCount(), 1u);

    UseItemWnd& one = Open(1, 20);
    EXPECT_EQ(one.SelectNumberSlider->minValue(), 0.0f);
    EXPECT_EQ(one.SelectNumberSlider->maxValue(), 1.0f);
}

TEST_F(UseItemWndTest, TypedNumbersAreHeldBetweenOneAndTheMaximum) {
    struct Case {
        int32_t ap;
        const char* typed;
        const char* shown;  // field, new value, new amount, slider
    };
    // At 30 AP the range is 1 to 2, so 9 becomes 2 and 0 becomes 1. Text that cannot be read stays
    // in the field while the value, amount and slider keep the choice of 2; 4294967296 is one more
    // than 32 bits can hold. At 50 AP the maximum is 0 and each number becomes 0.
    const Case cases[] = {
        {30, "1", "1 40 4 1"},
        {30, "9", "2 50 3 2"},
        {30, "0", "1 40 4 1"},
        // Not a 32-bit unsigned number: ignored, the choice stays.
        {30, "x", "x 50 3 2"},
        {30, "-1", "-1 50 3 2"},
        {30, "4294967296", "4294967296 50 3 2"},
        // Full AP: nothing to choose, and typing 0 no longer turns into a use.
        {50, "0", "0 50 5 0"},
        {50, "3", "0 50 5 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " at AP " + std::to_string(c.ap));
        UseItemWnd& w = Open(5, c.ap);
        // Typing changes the field before the dialog hears of it, so the test does both steps in
        // that order.
        w.SelectNumberInput->setText(c.typed);
        w.InputChange(c.typed);
        EXPECT_EQ(Shown(w), c.shown);
    }
}

TEST_F(UseItemWndTest, SliderAndHeldButtonsStepWithinTheRange) {
    FakeFatigue::MaxAP = 100;
    // 70 AP are missing at 10 per item.
    UseItemWnd& w = Open(9, 30);  // seven uses would fill, nine owned
    ASSERT_EQ(w.Info->MaxNumber, 7u);
    w.SelectNumberSlider->setValue(3.0f);
    EXPECT_EQ(Shown(w), "3 60 6 3");

    // A press steps at once, then every 0.1 s; the clock steps 0.1 s a frame.
    w.AddDown();
    m_Clock.frames(1);
    EXPECT_EQ(w.Info->SelectNumber, 4u);
    m_Clock.frames(10);
    EXPECT_EQ(w.Info->SelectNumber, 7u);
    w.AddUp();
    EXPECT_EQ(Shown(w), "7 100 2 7");

    w.DecDown();
    w.AddUp();  // the other button's release does not end this press
    // Twenty frames are far more than the 6 steps from 7 down to 1, so this shows that the press
    // continued and that it stops at 1, not 0.
    m_Clock.frames(20);
    EXPECT_EQ(w.Info->SelectNumber, 1u);
    w.DecUp();
    EXPECT_EQ(w.NowArrowType, UseItemWnd::ArrowChangeValueType::NONE);
    EXPECT_EQ(Shown(w), "1 40 8 1");
}

TEST_F(UseItemWndTest, EnterUsesTheChoiceAndBackRunsTheCallersActionBothClosing) {
    UseItemWnd& w = Open(5, 30);
    w.ClickEnter();
    EXPECT_EQ(m_Used, (std::vector<uint32_t>{2}));
    // The back entry is gone as soon as enter is clicked, while the object itself goes with the
    // next frame.
    EXPECT_TRUE(Stack().ActionStack.empty());
    m_Clock.frames(1);
    EXPECT_FALSE(m_Ref);
    EXPECT_EQ(m_Host.Released, (std::vector<std::string>{UseItemWnd::Path}));

    Open(5, 30);
    // Closing by the back key runs BackAction and must not count as a use, so m_Used keeps its
    // single entry.
    BackKey();
    EXPECT_EQ(m_Backs, 1);
    m_Clock.frames(1);
    EXPECT_FALSE(m_Ref);
    EXPECT_TRUE(m_Used.size() == 1);

    // With nothing to choose, enter confirms nothing and the dialog stays for back.
    UseItemWnd& full = Open(5, 50);
    full.ClickEnter();
    m_Clock.frames(1);
    EXPECT_TRUE(m_Ref);
    EXPECT_EQ(m_Used.size(), 1u);
}

}  // namespace
}  // namespace Velmo::Testing

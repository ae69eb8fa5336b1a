// The item utilities: icon paths from game data (plain name tokens only), badge style pictures,
// which features are treasure boxes, and the crystal selection list's filters and key chains.
#include "equipment/ItemExtensions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Image.h"
#include "equipment/ItemManager.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/ItemSystem/CrystalSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "tests/app/GameDataRows.h"
#include "tests/support/LogCapture.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::ItemSystem;
using GameCore::HeroSystem::Protocols::Structure::HeroData;
using GameCore::ItemSystem::ItemBase::ItemData;
using GameCore::ItemSystem::ItemBase::ItemPtr;
using SortType = CrystalSelectSortInfo::SortType;

TEST(ItemExtensionsIconPath, IsTheBundleRootThenIconFolderAndFileForPlainNamesOnly) {
    struct Case {
        const char* folder;
        const char* icon;
        std::string path;  // empty: refused
    };
    // The root is read from GData here, so the expected path follows whatever bundle folder the
    // build uses.
    const std::string root = GData::AssetBundlePath;
    // Each refused row spoils one of the two names and leaves the other plain, so a refusal can be
    // pinned to the folder or to the icon. Parent steps, both slash kinds, a colon and an empty
    // folder are tried.
    const Case cases[] = {
        {"crystal", "c7001", root + "Icon/crystal/c7001.png"},
        {"../secret", "c7001", ""},
        {"crystal", "..", ""},
        {"a/b", "c7001", ""},
        {"crystal", "a\\b", ""},
        {"http:", "c7001", ""},
        {"crystal", "file:x", ""},
        {"", "c7001", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " | " + c.icon);
        ItemSetting row;
        row.Id = 7001;
        row.FolderName = c.folder;
        row.Icon = c.icon;
        // The capture starts anew for each row and before the call, so a refusal logged for one
        // row can't satisfy the check of the next.
        LogCapture log;
        EXPECT_EQ(ItemExtensions::IconPath(row), c.path);
        EXPECT_EQ(log.Contains("icon path refused"), c.path.empty());
    }
}

TEST(ItemExtensionsStylePic, ShowsTheStyleSpriteAtNativeSizeAndNoStyleClears) {
    Engine::Scene scene;
    auto& image = scene.createObject("Style").addComponent<Engine::Image>();
    // The words stand in the order of the style numbers: the word at index i belongs to style i +
    // 1.
    const char* words[] = {"Attack", "Crit", "Hammer", "Guard", "Support", "Curse", "Special"};
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    // Every sprite gets its own width, 10 + i, so the size check can tell which sprite the image
    // was fitted to. Style 3 is index 2, "Style_Hammer", 12 wide, which is the 9 + style expected
    // below.
    for (int i = 0; i < 7; ++i)
        sprites.push_back(
            std::make_shared<Engine::Sprite>(std::string("Style_") + words[i], Engine::Vector2(10.0f + i, 20.0f)));
    auto atlas = std::make_shared<Engine::SpriteAtlas>("badge", sprites);
    BadgeSetting badge;
    for (int style = 1; style <= 7; ++style) {
        SCOPED_TRACE(style);
        badge.StyleFit = static_cast<StyleFit>(style);
        ItemExtensions::SetStylePic(badge, &image, atlas, "Style_{0}");
        EXPECT_EQ(image.spriteName(), std::string("Style_") + words[style - 1]);
        EXPECT_EQ(image.transform().size().x, 9.0f + style);
    }
    // 0 and 8 are the neighbours of the valid range 1 to 7.
    for (int style : {0, 8}) {
        SCOPED_TRACE(style);
        // A valid style goes in first, so there is a sprite to clear. Afterwards the name is empty
        // but the width is still the 10 of "Style_Attack": clearing drops the sprite and leaves
        // the size alone.
        badge.StyleFit = StyleFit::ATTACK;
        ItemExtensions::SetStylePic(badge, &image, atlas, "Style_{0}");
        badge.StyleFit = static_cast<StyleFit>(style);
        ItemExtensions::SetStylePic(badge, &image, atlas, "Style_{0}");
        EXPECT_EQ(image.spriteName(), "");
        EXPECT_EQ(image.transform().size().x, 10.0f);
    }
    // A null image must simply be tolerated. The image itself comes in already cleared by the
    // loop, and a null atlas must leave it without a sprite even for a valid style.
    badge.StyleFit = StyleFit::CRIT;
    ItemExtensions::SetStylePic(badge, nullptr, atlas, "Style_{0}");
    ItemExtensions::SetStylePic(badge, &image, nullptr, "Style_{0}");
    EXPECT_EQ(image.spriteName(), "");
}

TEST(ItemExtensionsTreasure, OnlyTheListableBoxesAreTreasures) {
    for (int feature = 0; feature <= 15; ++feature) {
        ItemSetting row;
        row.ItemFeature = static_cast<ItemFeature>(feature);
        // The match is on the exact value, not on bits: 3 combines the bits of 1 and 2 and is
        // still no treasure. The streamed number names the feature that failed.
        EXPECT_EQ(ItemExtensions::IsTreasure(row), feature == 1 || feature == 2 || feature == 4) << feature;
    }
}

TEST(ItemExtensionsAnotherSort, IsOneOnlyForACrystalWithASkill) {
    CrystalSetting crystal;
    EXPECT_EQ(ItemExtensions::GetCrystalAnotherSort(nullptr), 0);
    EXPECT_EQ(ItemExtensions::GetCrystalAnotherSort(&crystal), 0);
    crystal.Skill = 9001;
    EXPECT_EQ(ItemExtensions::GetCrystalAnotherSort(&crystal), 1);
}

// The crystal list over a small store: crystal rows built per test, items numbered by their
// position in the store.
class CrystalSelectListTest : public testing::Test {
protected:
    // A crystal item row and its crystal row, which the test then shapes.
    CrystalSetting& Crystal(uint32_t id, int32_t rank = 1) {
        auto row = std::make_shared<ItemSetting>();
        row->Id = id;
        row->ItemType = ItemType::Crystal;
        AddRow(m_Settings.Item, row);
        auto crystal = std::make_shared<CrystalSetting>();
        crystal->Id = id;
        crystal->Rank = rank;
        AddRow(m_Settings.Crystal, crystal);
        // The table shares ownership of the row, so changes made through this reference are what
        // the list later reads. Don't use it after m_Settings.Crystal has been reset.
        return *crystal;
    }
    // A held record; `created` is the 60-bit time of its time-based unique id.
    ItemPtr Hold(uint32_t itemId, uint32_t created = 0, uint32_t amount = 1) {
        char text[40];
        // `created` fills the lowest time field, the 1 opening the third group marks the id as
        // time-based, and the store's current size fills the last group to keep ids distinct. With
        // two items held, created = 5 gives 00000005-0000-1000-8000-000000000002.
        std::snprintf(text, sizeof text, "%08x-0000-1000-8000-%012zx", created, m_Store.GetAllItems().size());
        auto item = std::make_shared<ItemData>(*Guid::TryParse(text), Guid(), itemId, amount);
        // The store keeps this same pointer, so a test may still change the item after holding it,
        // and expected lists compare by identity rather than by content.
        m_Store.UpdateItem(item);
        return item;
    }
    std::vector<ItemPtr> List(const CrystalSelectSortInfo& info, bool isStyleA = true, const HeroData* hero = nullptr) {
        return ItemExtensions::GetSelectCrystal(info, m_Settings, m_Store.Datas(), isStyleA, hero);
    }
    static CrystalSelectSortInfo Sorted(SortType type, bool reverse) {
        CrystalSelectSortInfo info;
        info.NowSortType = type;
        info.IsReverse = reverse;
        return info;
    }

    // Members are built in declaration order and the store's constructor takes the settings, so
    // the settings must stay first.
    GameCore::GameSettingContext m_Settings{GameCore::GameSettingContext::ClientOptions()};
    ItemManager m_Store{m_Settings};
};

TEST_F(CrystalSelectListTest, KeepsSingleCrystalsOfTheChosenRanks) {
    Crystal(7001, 3);
    Crystal(7002, 4);
    Crystal(7003, 5);
    auto badge = std::make_shared<ItemSetting>();
    badge->Id = 6001;
    badge->ItemType = ItemType::Badge;
    AddRow(m_Settings.Item, badge);
    const ItemPtr rank3 = Hold(7001), rank4 = Hold(7002), rank5 = Hold(7003);
    Hold(7001, 0, 2);  // a stack is no single crystal
    Hold(6001);
    Hold(7999);  // no item row

    // With no rank chosen the rank filter lets every rank through; the stack, the badge and the
    // item without a row stay out regardless.
    CrystalSelectSortInfo info;
    EXPECT_EQ(List(info), (std::vector{rank3, rank4, rank5}));
    info.RankSelect = {3, 5};
    EXPECT_EQ(List(info), (std::vector{rank3, rank5}));
}

TEST_F(CrystalSelectListTest, EquipFilterKeepsFreeCrystalsAndTheHerosOwnInTheChosenStyle) {
    Crystal(7001);
    HeroData hero, other;
    hero.UniqueId = *Guid::TryParse("11111111-0000-4000-8000-000000000001");
    other.UniqueId = *Guid::TryParse("22222222-0000-4000-8000-000000000002");
    // Position 3 counts as style A, while 6 and 9 count as style B.
    auto wear = [&](const HeroData& by, int32_t position) {
        ItemPtr item = Hold(7001);
        item->EquipHero = by.UniqueId;
        item->EquipPosition = position;
        return item;
    };
    // These items share one crystal id and one creation time, so they tie on every sort key and
    // list in the order they are held. The expected vectors rely on that order.
    const ItemPtr free = Hold(7001);
    const ItemPtr heroA = wear(hero, 3), heroB1 = wear(hero, 6), heroB4 = wear(hero, 9), others = wear(other, 7);

    CrystalSelectSortInfo info;
    // Without IsSelectEquipping the hero and the style play no part, so even the other hero's
    // crystal is listed.
    EXPECT_EQ(List(info, false, &hero), (std::vector{free, heroA, heroB1, heroB4, others}));
    info.IsSelectEquipping = true;
    // With no hero given, nothing worn can be the hero's own, which leaves just the free crystal.
    EXPECT_EQ(List(info, true, nullptr), (std::vector{free}));
    EXPECT_EQ(List(info, false, &hero), (std::vector{free, heroB1, heroB4}));
    EXPECT_EQ(List(info, true, &hero), (std::vector{free, heroA}));
}

TEST_F(CrystalSelectListTest, EveryOrderReversesItsKeysButNotTheFinalItemId) {
    // For each order: how to make crystal `low` smaller than `high` in the order's first key.
    struct Case {
        SortType type;
        std::function<void(CrystalSetting& low, CrystalSetting& high)> shape;
    };
    // An empty shape means the key comes from the held record instead of the crystal row. In the
    // HP and Atk cases the smaller crystal has the higher rate, so the flat add must outweigh it:
    // multiplying for Atk, 10 × 1.5 = 15, would wrongly beat 11.
    const Case cases[] = {
        {SortType::GetTime, {}},
        {SortType::Rank, [](auto& l, auto& h) { l.Rank = 2, h.Rank = 3; }},
        {SortType::HP, [](auto& l, auto& h) { l.HPAdd = 100, l.HPRate = 0.05f, h.HPAdd = 200; }},
        {SortType::Atk, [](auto& l, auto& h) { l.AtkAdd = 10, l.AtkRate = 0.5f, h.AtkAdd = 11; }},
        {SortType::Speed, [](auto& l, auto& h) { l.SpeedAdd = 1, h.SpeedAdd = 2; }},
        {SortType::Def, [](auto& l, auto& h) { l.DefRate = 0.1f, h.DefRate = 0.2f; }},
        {SortType::Crit, [](auto& l, auto& h) { l.CritRate = 0.1f, h.CritRate = 0.2f; }},
        {SortType::CritDamage, [](auto& l, auto& h) { l.CritDamageRate = 0.1f, h.CritDamageRate = 0.2f; }},
        {SortType::AntiCrit, [](auto& l, auto& h) { l.AntiCritRate = 0.1f, h.AntiCritRate = 0.2f; }},
        {SortType::Negative_Buff_Hit,
         [](auto& l, auto& h) { l.NegativeBuffHitRate = 0.1f, h.NegativeBuffHitRate = 0.2f; }},
        {SortType::Anti_Negative_Buff,
         [](auto& l, auto& h) { l.AntiNegativeBuffRate = 0.1f, h.AntiNegativeBuffRate = 0.2f; }},
        {SortType::Another, [](auto&, auto& h) { h.Skill = 9001; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Tables and store are emptied for every order, otherwise rows shaped for the previous one
        // and its held items would mix into this list.
        m_Settings.Item = nullptr;
        m_Settings.Crystal = nullptr;
        m_Store.LoadItem({}, {});
        // 7004 leads in the order's key but has the higher id; 7001 and 7002 differ only in the
        // id; 7003 ties with them on the key and has fewer combines. Against the order's key,
        // CombineTimes (and the id) would put them the other way round.
        CrystalSetting& high = Crystal(7004);
        CrystalSetting& tieA = Crystal(7001);
        CrystalSetting& tieB = Crystal(7002);
        CrystalSetting& fewer = Crystal(7003);
        high.CombineTimes = 0;
        tieA.CombineTimes = tieB.CombineTimes = 5;
        fewer.CombineTimes = 1;
        const uint32_t later = 9, earlier = 1;
        // Only the time order gives 7004 a later time; elsewhere all times are equal and can't
        // decide. 7002 is held before 7001, so a list that shows 7001 first got that from the id
        // and not from the store's order.
        ItemPtr h = Hold(7004, c.shape ? earlier : later), b = Hold(7002, earlier), a = Hold(7001, earlier),
                f = Hold(7003, earlier);
        if (c.shape)
            for (CrystalSetting* low : {&tieA, &tieB, &fewer}) c.shape(*low, high);
        // Forwards, the three low crystals come first, 7003 leading with 1 combine against 5, then
        // 7001 and 7002 by id, then 7004. Reversed, 7004 leads and 5 combines go before 1, yet
        // 7001 still precedes 7002.
        EXPECT_EQ(List(Sorted(c.type, false)), (std::vector{f, a, b, h}));
        EXPECT_EQ(List(Sorted(c.type, true)), (std::vector{h, a, b, f}));
    }
}

TEST_F(CrystalSelectListTest, RecordsEqualInEveryKeyKeepTheStoresOrder) {
    Crystal(7001);
    // The two unique ids differ in their last group alone, which must not act as a sort key.
    const ItemPtr first = Hold(7001, 5), second = Hold(7001, 5);
    // Even a reversed order keeps the first record first, so reversing can't be done by flipping
    // the finished list.
    EXPECT_EQ(List(Sorted(SortType::Rank, true)), (std::vector{first, second}));
    EXPECT_EQ(List(Sorted(SortType::GetTime, false)), (std::vector{first, second}));
}

TEST_F(CrystalSelectListTest, ACrystalWhoseIdHoldsNoTimeListsAsTheEarliest) {
    Crystal(7001);
    const ItemPtr timed = Hold(7001, 5);
    // This id is of the random kind, marked by the 4 opening its third group. Its leading digits
    // read as a time would be far later than 5, and it is held second, so neither a misread time
    // nor the store's order could put it first.
    auto untimed = std::make_shared<ItemData>(*Guid::TryParse("2a3b4c5d-0009-4000-8000-000000007001"), Guid(), 7001, 1);
    m_Store.UpdateItem(untimed);
    EXPECT_EQ(List(Sorted(SortType::GetTime, false)), (std::vector<ItemPtr>{untimed, timed}));
}

TEST_F(CrystalSelectListTest, AnOrderOutsideTheEnumerationGivesAnEmptyList) {
    Crystal(7001);
    // A listable crystal is held, so an empty result can come only from the unknown order.
    Hold(7001);
    for (int type : {-1, 12}) EXPECT_TRUE(List(Sorted(static_cast<SortType>(type), false)).empty()) << type;
}

}  // namespace
}  // namespace Velmo::Testing

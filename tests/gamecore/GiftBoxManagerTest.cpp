// The gift-box model: personal gifts and system-gift records loaded together, replaced by id and
// removed singly or by list; the item row of a gift.
#include <gtest/gtest.h>

#include <memory>

#include "gamecore/GameSettingContext.h"
#include "gamecore/GiftBoxSystem/GiftBoxBase/CharacterGiftBoxManagerBase.h"
#include "gamecore/GiftBoxSystem/Protocols/GameSettingContextToProtocolExtension.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "tests/gamecore/GameDataFixture.h"

namespace GameCore::GiftBoxSystem {
namespace {

using GiftBoxBase::CharacterGiftBoxManagerBase;
using Protocols::Structure::GiftBoxData;
using Protocols::Structure::SystemGift;
using Protocols::Structure::SystemGiftRecord;
using Velmo::Guid;

// Makes a fresh object with only its id set, since the id is what the manager's look-ups go by.
// Two calls with the same id give separate objects, which lets a test tell a replacement from the
// original.
template <class T>
std::shared_ptr<T> WithId(Guid id) {
    auto r = std::make_shared<T>();
    r->UniqueId = id;
    return r;
}

TEST(GiftBoxManagerTest, LoadReplaceAndDelete) {
    GameSettingContext context(GameSettingContext::ClientOptions());
    CharacterGiftBoxManagerBase m(context);
    const Guid a = Guid::NewGuid(), b = Guid::NewGuid(), s = Guid::NewGuid();
    // The null entry stands for a gap in a received list. It is skipped, so three entries give two
    // gifts.
    const std::shared_ptr<GiftBoxData> gifts[] = {WithId<GiftBoxData>(a), nullptr, WithId<GiftBoxData>(b)};
    const std::shared_ptr<SystemGiftRecord> records[] = {WithId<SystemGiftRecord>(s)};
    m.LoadGift(gifts, records);
    EXPECT_EQ(m.Datas().size(), 2u);
    EXPECT_NE(m.GetSystemGiftRecord(s), nullptr);

    auto newer = WithId<GiftBoxData>(a);
    m.UpdateGift(newer);
    // Compares the object, not the id: the new gift has taken the old one's place, and the count
    // stays at 2.
    EXPECT_EQ(m.GetGift(a), newer);
    EXPECT_EQ(m.Datas().size(), 2u);

    // Deleting an id that is not held changes nothing.
    m.DeleteGift(Guid::NewGuid());
    EXPECT_EQ(m.Datas().size(), 2u);
    // These are new objects, so the gift must be matched by id. The null and the unknown id are
    // passed over, leaving one gift.
    const std::shared_ptr<GiftBoxData> removed[] = {WithId<GiftBoxData>(b), nullptr,
                                                    WithId<GiftBoxData>(Guid::NewGuid())};
    m.DeleteGift(removed);
    EXPECT_EQ(m.GetGift(b), nullptr);
    EXPECT_EQ(m.Datas().size(), 1u);

    // Uses the same id as the record loaded above, so the last check shows that the two are kept
    // apart.
    const std::shared_ptr<SystemGift> offered[] = {WithId<SystemGift>(s)};
    m.LoadSystemGift(offered);
    EXPECT_NE(m.GetSystemGift(s), nullptr);
    m.DeleteSystemGift(s);
    EXPECT_EQ(m.GetSystemGift(s), nullptr);
    EXPECT_NE(m.GetSystemGiftRecord(s), nullptr);  // taking records stay
}

TEST(GiftBoxManagerTest, ItemRowOfAGift) {
    GameSettingContext context(GameSettingContext::ClientOptions());
    GiftBoxData gift;
    gift.ItemId = 5001;
    EXPECT_EQ(Protocols::GameSettingContextToProtocolExtension::GetItemSetting(gift, context), nullptr);  // not loaded
    Testing::LoadGameData(context);
    const auto* row = Protocols::GameSettingContextToProtocolExtension::GetItemSetting(gift, context);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Name, "火之石");
    // The data is loaded now, but it has no item with this id, so the result is null again.
    gift.ItemId = 4242;
    EXPECT_EQ(Protocols::GameSettingContextToProtocolExtension::GetItemSetting(gift, context), nullptr);
    Testing::ClearProcessWideIndexes();
}

}  // namespace
}  // namespace GameCore::GiftBoxSystem

// Friend relations, lent heroes and the friend model: which side a relation leads to, pending
// applications in either direction, support slots and the summary built from a detail.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/System/Errors.h"
#include "gamecore/FriendSystem/FriendBase/CharacterFriendManagerBase.h"

namespace GameCore::FriendSystem {
namespace {

using FriendBase::CharacterFriendManagerBase;
using Protocols::Structure::FriendData;
using Protocols::Structure::FriendInfo;
using Protocols::Structure::FriendSimpleInfo;
using Protocols::Structure::SupportHero;
using Velmo::Guid;
using HeroData = HeroSystem::Protocols::Structure::HeroData;
using ItemData = ItemSystem::Protocols::Structure::ItemData;

// A relation has a direction, from the inviter to the invited. Without the friend flag it is still
// a pending application.
std::shared_ptr<FriendData> Relation(const char* from, const char* to, bool friends) {
    auto f = std::make_shared<FriendData>();
    f->UniqueId = Guid::NewGuid();
    f->InviteId = from;
    f->BeInvitedId = to;
    f->Flag = friends ? FriendData::FLAG_BE_FRIEND : 0;
    return f;
}

// Each lent hero gets a new unique id, which the tests then write into support slots to refer to
// it.
std::shared_ptr<SupportHero> Lent(uint32_t heroId, int32_t level) {
    auto hero = std::make_shared<HeroData>(Guid::NewGuid(), Guid(), heroId);
    hero->Level = level;
    auto s = std::make_shared<SupportHero>();
    s->Hero = hero;
    return s;
}

TEST(FriendTest, OtherSideOfARelation) {
    auto r = Relation("A", "B", false);
    EXPECT_EQ(r->GetFriendInviteId("A"), "B");
    EXPECT_EQ(r->GetFriendInviteId("B"), "A");
    // The invited side is returned only when the argument equals InviteId exactly. Any other text,
    // even an id that is not part of the relation, gets the inviter.
    EXPECT_EQ(r->GetFriendInviteId("x"), "A");
    EXPECT_EQ(r->GetFriendInviteId("a"), "A");  // exact text
}

TEST(FriendTest, PendingApplicationsAreNoFriendship) {
    CharacterFriendManagerBase m;
    // Seen from "me": one application sent, two received and one accepted friendship. The null
    // entry is skipped.
    const std::shared_ptr<FriendData> load[] = {Relation("me", "B", false), Relation("C", "me", false),
                                                Relation("D", "me", false), Relation("me", "E", true), nullptr};
    m.LoadFriend(load);
    EXPECT_FALSE(m.IsFriend("B"));
    EXPECT_FALSE(m.IsFriend("C"));
    EXPECT_TRUE(m.IsFriend("E"));
    EXPECT_EQ(m.FriendAmount(), 1);
    // Only pending relations count. The one to E was also sent by "me" but is accepted, so B alone
    // remains.
    EXPECT_EQ(m.InviteAmount("me"), 1);
    EXPECT_EQ(m.BeInvitedNum("me"), 2);
    const auto received = m.GetBeInvitedFriends("me");
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0]->InviteId, "C");
    EXPECT_EQ(received[1]->InviteId, "D");
    EXPECT_EQ(m.GetAllFriend(false).size(), 1u);
    // Passing true adds the pending relations to the accepted ones.
    EXPECT_EQ(m.GetAllFriend(true).size(), 4u);

    // Accepting replaces the relation under the same id.
    auto accepted = std::make_shared<FriendData>(*received[0]);
    accepted->Flag = FriendData::FLAG_BE_FRIEND;
    m.UpdateFriend(accepted);
    EXPECT_TRUE(m.IsFriend("C"));
    EXPECT_EQ(m.GetFriend(accepted->UniqueId), accepted);
    // The second id is unknown and is ignored: four relations less one leave three.
    const Guid ids[] = {accepted->UniqueId, Guid::NewGuid()};
    m.DeleteFriends(ids);
    EXPECT_EQ(m.GetFriend(accepted->UniqueId), nullptr);
    EXPECT_EQ(m.Datas().size(), 3u);
}

TEST(FriendTest, OwnInviteIdNeedsTheDetailAndItsSupportRecord) {
    CharacterFriendManagerBase m;
    EXPECT_EQ(m.InviteId(), "");
    auto info = std::make_shared<FriendInfo>();
    m.SetFriendInfo(info);
    EXPECT_EQ(m.InviteId(), "");
    // The manager keeps the same detail object it was given, so filling it in afterwards is enough
    // and SetFriendInfo need not be called again.
    info->SupportData = std::make_shared<SupportSystem::Protocols::Structure::SupportData>();
    info->SupportData->InviteId = "1234567890";
    EXPECT_EQ(m.InviteId(), "1234567890");
    EXPECT_EQ(m.FriendInfo(), info);
}

TEST(FriendTest, SupportSlots) {
    FriendInfo info;
    EXPECT_EQ(info.GetSupportHero(0), nullptr);
    EXPECT_TRUE(info.GetShowSupportHeroes().empty());

    auto fire = Lent(11, 30), water = Lent(12, 40);
    // Listed in the reverse of their slot order, so the result below shows which order takes
    // precedence.
    info.SupportHeros = {water, fire};
    info.SupportData = std::make_shared<SupportSystem::Protocols::Structure::SupportData>();
    info.SupportData->SupportHeroUid_Any = fire->UniqueId();
    info.SupportData->SupportHeroUid_Fire = fire->UniqueId();
    info.SupportData->SupportHeroUid_Water = water->UniqueId();
    info.SupportData->SupportHeroUid_Dark = Guid::NewGuid();  // lent hero not in the list

    struct Case {
        int32_t type;
        std::shared_ptr<SupportHero> hero;
    };
    // Slot 0 is Any, 2 is Water and 3 is Fire. A slot that was left unset, and numbers outside the
    // range such as 7 and -1, give null instead of an error.
    const Case cases[] = {{0, fire}, {1, nullptr}, {2, water}, {3, fire}, {6, nullptr}, {7, nullptr}, {-1, nullptr}};
    for (const auto& c : cases) EXPECT_EQ(info.GetSupportHero(c.type), c.hero) << "slot " << c.type;

    // Lent-hero order first, then slot order: water (slot 2), then fire under Any and Fire.
    const auto shown = info.GetShowSupportHeroes();
    // Two heroes give three entries because fire fills two slots and is listed once for each. The
    // Dark slot names a hero that is not lent, so it adds none.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->SupportType, 2);
    EXPECT_EQ(shown[0]->HeroId, 12u);
    EXPECT_EQ(shown[1]->SupportType, 0);
    EXPECT_EQ(shown[2]->SupportType, 3);
    EXPECT_EQ(shown[2]->HeroLevel, 30);
}

TEST(FriendTest, LentHeroFromItsEquipment) {
    auto item = [](int32_t pos) {
        auto i = std::make_shared<ItemData>();
        i->EquipPosition = pos;
        return i;
    };
    // The equip position decides the list: position 2 is the crystal, 0 and 5 are badges. Badges
    // are packed in the order given, so the item at position 5 lands at index 1 and an index does
    // not tell the position.
    const std::shared_ptr<ItemData> items[] = {item(0), item(2), item(5)};
    SupportHero s(std::make_shared<HeroData>(), items);
    ASSERT_EQ(s.SupportBadges.size(), 2u);
    EXPECT_EQ(s.SupportBadges[0], items[0]);
    EXPECT_EQ(s.SupportBadges[1], items[2]);
    ASSERT_EQ(s.SupportCrystal.size(), 1u);
    EXPECT_EQ(s.SupportCrystal[0], items[1]);

    SupportHero empty;
    // Without a hero record the level reads as 1 and the hero id as 0.
    EXPECT_EQ(empty.Level(), 1);
    EXPECT_EQ(empty.HeroId(), 0u);
}

TEST(FriendTest, SummaryFromADetail) {
    FriendInfo info;
    EXPECT_EQ(info.PlayLevel(), 1);
    EXPECT_EQ(info.LoginTimeTick(), 0);
    // The getters of an empty detail fall back to defaults, but a summary cannot be built from it
    // and the constructor throws.
    EXPECT_THROW(FriendSimpleInfo{info}, Velmo::ArgumentException);

    info.AccountData = std::make_shared<CharacterSystem::Protocols::Structure::AccountInfo>();
    info.AccountData->UniqueId = Guid::NewGuid();
    info.AccountData->Name = "Anna";
    info.AccountData->Level = 17;
    info.AccountData->DesignationId = 4;
    auto hero = Lent(21, 9);
    info.SupportHeros = {hero};
    info.SupportData = std::make_shared<SupportSystem::Protocols::Structure::SupportData>();
    info.SupportData->InviteId = "42";
    // Wind is slot 4, the number used below to read the hero back from the summary. Any is left
    // unset, so slot 0 reads as hero id 0.
    info.SupportData->SupportHeroUid_Wind = hero->UniqueId();

    FriendSimpleInfo s(info);
    EXPECT_EQ(s.InviteId, "42");
    EXPECT_EQ(s.AccountId, info.AccountData->UniqueId);
    EXPECT_EQ(s.PlayerName, "Anna");
    EXPECT_EQ(s.PlayerLevel, 17);
    EXPECT_EQ(s.Designation, 4u);
    EXPECT_EQ(s.GetHeroId(4), 21u);
    EXPECT_EQ(s.GetHeroLevel(4), 9);
    EXPECT_EQ(s.GetHeroId(0), 0u);

    CharacterFriendManagerBase m;
    auto summary = std::make_shared<FriendSimpleInfo>(s);
    // Summaries are stored and deleted by invite id, here "42", while relations go by their unique
    // id.
    m.UpdateFriendInfo(summary);
    EXPECT_EQ(m.GetFriendInfo("42"), summary);
    m.DeleteFriendInfo("42");
    EXPECT_EQ(m.GetFriendInfo("42"), nullptr);
}

}  // namespace
}  // namespace GameCore::FriendSystem

// The checks the guild pages make before they send: the invite id search, the president's right
// and the outstanding invitations' limit, and the vice-president count.
#include "social/GuildRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "social/GuildManager.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::Guilds::Protocols;
using namespace GameCore::Guilds::Protocols::Structure;
using GameCore::Guilds::GuildMemberPermission;

// Used both as the account's id and as the id of a guild member; the match is how the rules find
// the player's own rank.
const Guid Me = Guid::Parse("7c000000-0000-4000-8000-000000000001");

// Without an id the member gets a new random one, so it is neither the player nor a double of
// another member.
std::shared_ptr<GuildCharacterData> Character(GuildMemberPermission permission, Guid id = Guid::NewGuid()) {
    auto member = std::make_shared<GuildCharacterData>();
    member->Id = id;
    member->Permission = permission;
    return member;
}

// The checks run in the order empty, number, length, own id, and the first that fails gives the
// text id. Twenty nines also have the wrong length, yet they get 4660 because the number check
// comes first. The number must take up the whole text, so 12345abcde fails in spite of its leading
// digits.
TEST(GuildRulesTest, TheInviteIdSearchChecksTheTypedTextInOrder) {
    const struct {
        std::string Text;
        std::optional<uint32_t> Refusal;
    } cases[] = {
        {"0000000042", std::nullopt},  // leading zeros are digits
        {"1234567890", std::nullopt},
        {"", 4659u},
        {"abcdefghij", 4660u},
        {"12345abcde", 4660u},
        {"99999999999999999999", 4660u},  // past 64 bits
        {"12345", 4661u},
        {"-123456789", std::nullopt},  // ten characters of a number: the server refuses it
        {"12345678901", 4661u},
        {"2000000001", 3259u},  // the player's own
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(GuildRules::CheckFindInviteId(c.Text, "2000000001"), c.Refusal);
    }
}

// Holds a guild store and a player account without any page, so the rules are asked directly
// against the store's state.
class GuildRulesStoreTest : public testing::Test {
protected:
    GuildRulesStoreTest() {
        GData::Reset();
        GData::Install<GuildManager>();
        auto account = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
        account->UniqueId = Me;
        GData::Character().LoadAccountData(account);
    }
    // Resets the global data afterwards as well, so the tests that follow do not find this store
    // or account.
    ~GuildRulesStoreTest() override { GData::Reset(); }
    static GuildManager& Store() { return GData::Get<GuildManager>(); }
    // Fills the store through the two replies that carry this data: first a guild with the player
    // as its one member, then the list of outstanding invitations.
    static void Join(GuildMemberPermission own, size_t invited) {
        auto guild = std::make_shared<GuildData>();
        guild->Members = {Character(own, Me)};
        M2C_LoadGuild load;
        load.Data = guild;
        Store().Handle(load);
        M2C_GetInviteCharacter list;
        for (size_t i = 0; i < invited; ++i) list.InviteMembers.push_back(Character(GuildMemberPermission::None));
        Store().Handle(list);
    }
};

// 4658 refuses for the rank and 4666 for the limit. With 30 outstanding a president can no longer
// invite but can still withdraw, which is how the count comes down again. Rank value 127 has no
// name here and gets no rights, because the rules ask for the president and not for a minimum
// rank.
TEST_F(GuildRulesStoreTest, OnlyThePresidentInvitesAndThirtyOutstandingInvitationsAreTheLimit) {
    const struct {
        const char* What;
        GuildMemberPermission Own;
        size_t Invited;
        std::optional<uint32_t> Add;
        std::optional<uint32_t> Cancel;
    } cases[] = {
        {"president, 29 invited", GuildMemberPermission::President, 29, std::nullopt, std::nullopt},
        {"president, 30 invited", GuildMemberPermission::President, 30, 4666u, std::nullopt},
        {"vice president", GuildMemberPermission::VicePresident, 0, 4658u, 4658u},
        {"member", GuildMemberPermission::GeneralMember, 0, 4658u, 4658u},
        {"a rank this client lacks", static_cast<GuildMemberPermission>(127), 0, 4658u, 4658u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Join(c.Own, c.Invited);
        EXPECT_EQ(GuildRules::CheckAddInvite(Store()), c.Add);
        EXPECT_EQ(GuildRules::CheckCancelInvite(Store()), c.Cancel);
    }
    // A guild whose load lacks the player's record gives no rights.
    M2C_LoadGuild load;
    load.Data = std::make_shared<GuildData>();
    Store().Handle(load);
    EXPECT_EQ(GuildRules::SelfPermission(Store()), GuildMemberPermission::None);
    EXPECT_EQ(GuildRules::CheckAddInvite(Store()), 4658u);
}

TEST(GuildRulesTest, TwoVicePresidentsAreTheMost) {
    // The null entry checks that a missing record is passed over and not counted: one vice
    // president gives (1/2), and a second gives (2/2) and closes the appointment.
    std::vector<IGuildManager::GuildCharacterPtr> members = {Character(GuildMemberPermission::President),
                                                             Character(GuildMemberPermission::VicePresident),
                                                             Character(GuildMemberPermission::GeneralMember), nullptr};
    EXPECT_TRUE(GuildRules::CanAppointVicePresident(members));
    EXPECT_EQ(GuildRules::VicePresidentCountText(members), "(1/2)");
    members.push_back(Character(GuildMemberPermission::VicePresident));
    EXPECT_FALSE(GuildRules::CanAppointVicePresident(members));
    EXPECT_EQ(GuildRules::VicePresidentCountText(members), "(2/2)");
}

}  // namespace
}  // namespace Velmo::Testing

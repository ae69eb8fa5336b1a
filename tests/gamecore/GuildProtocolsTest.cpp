// The guild messages whose member order is not their declaration order: answers that inherit
// Error, the two guild views that inherit the common fields, and the relayed changes whose server
// forms carry the client message as Content.
#include "gamecore/Guilds/Protocols/GuildProtocols.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Serialization/Reflections.h"

namespace GameCore::Guilds::Protocols {
namespace {

using Velmo::Serialization::Reflections;

TEST(GuildProtocolsTest, InheritedMembersComeLast) {
    struct Case {
        const Velmo::Serialization::TypeInfo& type;
        const char* text;
    };
    const Case cases[] = {
        {M2C_QueryGuildSummary::StaticType(),
         "GameCore.Guilds.Protocols.M2C_QueryGuildSummary{InApplyings:GameCore.Guilds.Protocols.Structure."
         "GuildSummaryData[],"
         "Suggests:GameCore.Guilds.Protocols.Structure.GuildSummaryData[],Invites:GameCore.Guilds.Protocols.Structure."
         "GuildSummaryData[],Error:GameCore.Guilds.Protocols.GuildOperateError,}"},
        {M2C_InviteGuildMember::StaticType(),
         "GameCore.Guilds.Protocols.M2C_InviteGuildMember{InviteMembers:GameCore.Guilds.Protocols.Structure."
         "GuildCharacterData[],Error:GameCore.Guilds.Protocols.GuildOperateError,}"},
        {Structure::GuildSummaryData::StaticType(),
         "GameCore.Guilds.Protocols.Structure.GuildSummaryData{PresidentName:System.String,MemberCount:System.UInt16,"
         "RecruitDescription:System.String,Public:System.Boolean,JoinReview:System.Boolean,DeputyHeroId:System.UInt32,"
         "Policy:GameCore.Guilds.PolicyType,Id:System.Guid,Level:System.Byte,Exp:System.Int64,Name:System.String,"
         "Bulletin:System.String,}"},
        {W2M_LoadGuild::StaticType(),
         "GameCore.Guilds.Protocols.W2M_LoadGuild{BroadcastAccountIds:System.Guid[],Content:GameCore.Guilds.Protocols."
         "M2C_LoadGuild,}"},
        {M2W_LoadGuild::StaticType(),
         "GameCore.Guilds.Protocols.M2W_LoadGuild{BroadcastAccountIds:System.Guid[],Content:GameCore.Guilds.Protocols."
         "M2C_LoadGuild,}"},
        {M2W_UpdateGuildMembers::StaticType(),
         "GameCore.Guilds.Protocols.M2W_UpdateGuildMembers{BroadcastAccountIds:System.Guid[],Content:GameCore.Guilds."
         "Protocols.M2C_UpdateGuildMembers,}"},
        {M2C_DissolveGuild::StaticType(), "GameCore.Guilds.Protocols.M2C_DissolveGuild{}"},
        {M2C_CancelInviteCharacter::StaticType(),
         "GameCore.Guilds.Protocols.M2C_CancelInviteCharacter{ErrorType:GameCore.Guilds.Protocols."
         "M2C_CancelInviteCharacter+GuildInviteError,GuildId:System.Guid,InviteMember:GameCore.Guilds.Protocols."
         "Structure.GuildCharacterData,}"},
    };
    for (const auto& c : cases) EXPECT_EQ(Reflections::HashedText(c.type), c.text);
}

// The generic bases never become known types; only their closed subclasses are sent.
TEST(GuildProtocolsTest, RelayBasesAreNotSerializable) {
    EXPECT_FALSE(Reflections::IsSerializable(InterWorldDataUpdateProtocol<M2C_LoadGuild>::StaticType()));
    EXPECT_FALSE(
        Reflections::IsSerializable(M2W_InterWorldDataUpdateProtocol<W2M_LoadGuild, M2C_LoadGuild>::StaticType()));
    EXPECT_FALSE(Reflections::IsSerializable(
        M2C_InterWorldDataUpdateProtocol<M2W_LoadGuild, W2M_LoadGuild, M2C_LoadGuild>::StaticType()));
    EXPECT_TRUE(Reflections::IsSerializable(W2M_LoadGuild::StaticType()));
}

// The game server wraps a client message for the world server, which answers with the world-to-game
// form carrying the same message.
TEST(GuildProtocolsTest, RelayWrapsTheClientMessage) {
    M2C_UpdateGuildBulletin change;
    change.Bulletin = "週末集合";
    const std::shared_ptr<M2W_UpdateGuildBulletin> m2w = change.M2W();
    ASSERT_NE(m2w->Content, nullptr);
    EXPECT_EQ(m2w->Content->Bulletin, change.Bulletin);
    m2w->BroadcastAccountIds.push_back(Velmo::Guid::NewGuid());

    const std::shared_ptr<W2M_UpdateGuildBulletin> w2m = m2w->W2M();
    EXPECT_EQ(w2m->Content, m2w->Content);
    EXPECT_TRUE(w2m->BroadcastAccountIds.empty());  // the world server fills in whom to notify
}

}  // namespace
}  // namespace GameCore::Guilds::Protocols

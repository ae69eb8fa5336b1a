// Every message, record and enumeration of the game core's module: the properties every protocol
// type must have, checked over the whole list (print-protocol-types prints their codes).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/Network/Protocols/ProtocolBase.h"
#include "core/Settings/ISettingEntry.h"
#include "core/Serialization/Reflections.h"
#include "gamecore/GameCoreModule.h"

namespace GameCore {
namespace {

using Velmo::Serialization::Reflections;
using Velmo::Serialization::TypeInfo;
using Velmo::Serialization::TypeKind;

std::vector<const TypeInfo*> ModuleTypes() {
    std::vector<const TypeInfo*> types;
    for (auto get : GameCoreModule().Types) types.push_back(&get());
    return types;
}

TEST(ProtocolTypesTest, WorkedTypeCodes) {
    const auto types = ModuleTypes();
    auto find = [&](std::string_view name) -> const TypeInfo* {
        for (const TypeInfo* t : types)
            if (t->FullName == name) return t;
        return nullptr;
    };
    const TypeInfo* login = find("GameCore.CharacterSystem.Protocols.C2M_ClientLogin");
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(Reflections::HashTypeCode(*login), 0x3CA71B1Cu);
    EXPECT_EQ(Reflections::HashTypeCode(*login->ArrayOf()), 0x3CA71B1Du);
}

TEST(ProtocolTypesTest, EveryTypeIsListedOnceAndCodesAreDistinct) {
    std::set<std::string> names;
    std::map<uint32_t, std::string> codes;
    for (const TypeInfo* t : ModuleTypes()) {
        EXPECT_TRUE(names.insert(t->FullName).second) << "listed twice: " << t->FullName;
        EXPECT_TRUE(Reflections::IsSerializable(*t)) << t->FullName;
        EXPECT_TRUE(t->IsRecord() || t->IsEnum()) << t->FullName;
        // Records are messages and payloads, or the game-data rows that travel in snapshots.
        if (t->IsRecord()) {
            EXPECT_TRUE(Velmo::Network::Protocols::ProtocolBase::IsAssignableFromType(*t) ||
                        dynamic_cast<Velmo::Settings::ISettingEntry*>(t->Create().get()) != nullptr)
                << t->FullName;
        }
        auto [it, added] = codes.emplace(Reflections::HashTypeCode(*t), t->FullName);
        EXPECT_TRUE(added) << t->FullName << " has the code of " << it->second;
    }
}

// Every record and every record held by a field is listed, so a code received for it resolves.
TEST(ProtocolTypesTest, FieldTypesAreListed) {
    std::set<const TypeInfo*> listed;
    for (const TypeInfo* t : ModuleTypes()) listed.insert(t);
    for (const TypeInfo* t : ModuleTypes()) {
        if (!t->IsRecord()) continue;
        for (const auto* f : t->Fields()) {
            const TypeInfo* inner = &f->Type();
            while (inner->IsArray() || inner->IsNullable()) inner = &inner->ElementType();
            if (inner->IsBaseType()) continue;
            EXPECT_TRUE(listed.count(inner)) << t->FullName << "." << f->Name << ": " << inner->FullName;
        }
    }
}

// Constructors leave every array present and empty, every string and record absent, except where
// a message says otherwise; a forgotten start value changes what goes on the wire.
TEST(ProtocolTypesTest, ConstructorsStartArraysEmptyAndStringsAbsent) {
    const std::set<std::string> absentArrays = {
        "GameCore.ItemSystem.Protocols.M2C_SellItem.UpdateQuests",
        // Child-element list columns: absent until the row's first element, so a row without the
        // list can be told apart and dropped.
        "GameCore.ItemSystem.SpecialItemSetting.ItemXids",
        "GameCore.ItemSystem.SpecialItemSetting.ItemProbs",
        "GameCore.ItemSystem.ItemSourceSetting.StageIds",
        "GameCore.GiftBoxSystem.Protocols.M2C_GetGift.GetItems",
    };
    const std::set<std::string> presentStrings = {
        "GameCore.CharacterSystem.Protocols.C2M_ClientLogin.InviterId",
        "GameCore.BattleSystem.Protocols.Structure.InviteFriendInfo.InviteId",
        "GameCore.BattleSystem.Protocols.Structure.InviteFriendInfo.Name",
        "GameCore.BattleSystem.Protocols.Structure.InviteFriendInfo.Introduction",
        "GameCore.BattleSystem.Protocols.C2M_CreateBattle.FriendInviteId",
        "GameCore.Guilds.Protocols.Structure.GuildCharacterData.InviteId",
        "GameCore.EditTeamSystem.Protocols.Structure.EditTeamData.TeamName",
    };
    const std::set<std::string> filledArrays = {"GameCore.QuestSystem.Protocols.C2M_FinsihIntactDialog.DialogIds"};
    const std::set<std::string> presentRecords = {
        "GameCore.BattleSystem.Protocols.Structure.CreateBattleHero.Hero",
        "GameCore.Guilds.Protocols.C2M_AddInviteCharacter.InviteCharacter",
        "GameCore.Guilds.Protocols.M2C_FindInviteCharacter.InviteMember",
        "GameCore.Guilds.Protocols.M2C_SupportGuildMember.GuildSupport",
        "GameCore.Guilds.Protocols.M2C_SupportGuildMember.UpdateFatigue",
        "GameCore.Guilds.Protocols.M2C_AddGuildMessage.GuildMessage",
        "GameCore.Guilds.Protocols.M2C_CancelInviteCharacter.InviteMember",
    };
    for (const TypeInfo* t : ModuleTypes()) {
        if (!t->IsRecord()) continue;
        ASSERT_NE(t->Create, nullptr) << t->FullName;
        auto obj = t->Create();
        for (const auto* f : t->Fields()) {
            const std::string key = t->FullName + "." + std::string(f->Name);
            const TypeInfo& ft = f->Type();
            const void* p = f->Get(static_cast<const Velmo::Serialization::Object&>(*obj));
            if (ft.IsArray()) {
                EXPECT_EQ(ft.Ops.IsNull(p), absentArrays.count(key) == 1) << key;
                if (!filledArrays.count(key)) {
                    EXPECT_EQ(ft.Ops.Count(p), 0u) << key;
                }
            } else if (ft.Kind == TypeKind::String) {
                EXPECT_EQ(ft.Ops.IsNull(p), presentStrings.count(key) == 0) << key;
            } else if (ft.IsRecord()) {
                EXPECT_EQ(ft.Ops.IsNull(p), presentRecords.count(key) == 0) << key;
            }
        }
    }
}

}  // namespace
}  // namespace GameCore

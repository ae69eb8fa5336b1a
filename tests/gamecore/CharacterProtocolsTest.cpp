/*
 * Pins the reflected text of the login message and the type codes hashed from it, so that changing
 * a field's name, type or order fails here.
 */
#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"

#include <gtest/gtest.h>

#include "core/Serialization/Reflections.h"

namespace GameCore::CharacterSystem::Protocols {
namespace {

using Velmo::Serialization::Reflections;

TEST(CharacterProtocolsTest, ClientLoginTypeCode) {
    const auto& type = C2M_ClientLogin::StaticType();
    EXPECT_EQ(Reflections::HashedText(type),
              "GameCore.CharacterSystem.Protocols.C2M_ClientLogin{ProtocolHash:System.UInt32,Account:System.String,"
              "DeviceId:System.String,Platform:System.Byte,InviterId:System.String,}");
    EXPECT_EQ(Reflections::HashTypeCodeWithoutArrayOffset(type), 0x0F29C6C7u);
    // This is 0x0F29C6C7 times four, which leaves the low two bits clear; the array type then adds
    // 1 and ends in 1D.
    EXPECT_EQ(Reflections::HashTypeCode(type), 0x3CA71B1Cu);
    EXPECT_EQ(Reflections::HashTypeCode(*type.ArrayOf()), 0x3CA71B1Du);
    EXPECT_TRUE(Velmo::Network::Protocols::ProtocolBase::IsAssignableFromType(type));
}

}  // namespace
}  // namespace GameCore::CharacterSystem::Protocols

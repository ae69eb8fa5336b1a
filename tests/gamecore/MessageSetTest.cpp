// The whole message set of the game core: every concrete message and payload record the client
// and the servers share, counted by direction. The protocol hash that login compares is the sum of
// their type codes, so a missing, extra or misnamed type shows up here first.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/Network/Protocols/ProtocolBase.h"
#include "core/Network/Protocols/ProtocolSerializer.h"
#include "core/Serialization/Reflections.h"
#include "core/Text/Format.h"
#include "gamecore/GameCoreModule.h"

namespace GameCore {
namespace {

using Velmo::Serialization::Reflections;
using Velmo::Serialization::TypeInfo;

std::string ShortName(const TypeInfo& t) {
    const auto dot = t.FullName.find_last_of(".+");
    return dot == std::string::npos ? t.FullName : t.FullName.substr(dot + 1);
}

std::string Direction(const TypeInfo& t) {
    const std::string name = ShortName(t);
    for (const char* prefix : {"C2M_", "M2C_", "M2W_", "W2M_"})
        if (name.rfind(prefix, 0) == 0) return std::string(prefix, 3);
    return "record";
}

std::vector<const TypeInfo*> Protocols() {
    std::vector<const TypeInfo*> out;
    for (auto get : GameCoreModule().Types) {
        const TypeInfo& t = get();
        if (t.IsRecord() && !t.Abstract && Velmo::Network::Protocols::ProtocolBase::IsAssignableFromType(t))
            out.push_back(&t);
    }
    return out;
}

TEST(MessageSetTest, CountsByDirectionAndProtocolHash) {
    const auto types = Protocols();
    std::map<std::string, std::vector<std::string>> byDirection;
    uint32_t sum = 0;
    for (const TypeInfo* t : types) {
        byDirection[Direction(*t)].push_back(t->FullName);
        sum += Reflections::HashTypeCode(*t);
        // The core library's own types are never part of the game's message set.
        EXPECT_NE(t->FullName.rfind("Velmo.", 0), 0u) << t->FullName;
    }
    const std::map<std::string, size_t> expected = {{"C2M", 101}, {"M2C", 133}, {"M2W", 27}, {"W2M", 34}, {"record", 66}};
    for (const auto& [direction, count] : expected) {
        const auto& names = byDirection[direction];
        EXPECT_EQ(names.size(), count) << direction;
        if (names.size() != count)
            for (const auto& n : names) std::printf("%s %s\n", direction.c_str(), n.c_str());
    }
    EXPECT_EQ(types.size(), 361u);

    Velmo::Network::Protocols::ProtocolSerializerOptions options;
    options.ObjectSerializerOptions.Modules.push_back(&GameCoreModule());
    const Velmo::Network::Protocols::ProtocolSerializer serializer(options);
    EXPECT_EQ(serializer.ProtocolHash(), sum);
    // The servers compare this value at login: a change of it is a protocol change.
    EXPECT_EQ(serializer.ProtocolHash(), 0xE71C16A8u);
    std::printf("%s\n", Velmo::Text::Format("Protocol: 0x{0:X8}", serializer.ProtocolHash()).c_str());
}

// A code carries only 30 bits of a type's hash; two types sharing them could not be told apart.
TEST(MessageSetTest, NoTwoTypesShareAThirtyBitHash) {
    std::map<uint32_t, std::string> seen;
    for (auto get : GameCoreModule().Types) {
        const TypeInfo& t = get();
        const auto [it, added] = seen.emplace(Reflections::HashTypeCode(t) >> 2, t.FullName);
        EXPECT_TRUE(added) << t.FullName << " shares its hash with " << it->second;
    }
}

}  // namespace
}  // namespace GameCore

/*
 * Tests the path from a message to the bytes on the wire and back. A message is first encoded as
 * object bytes, then wrapped by LZ4 unless that is switched off, then enciphered if a secret is
 * set, and ToSendData puts a two-byte length in front; Deserialize undoes the inner steps from a
 * given offset. A small module of test types, together with the real login request, supplies the
 * messages. The last tests cover the protocol hash, which is computed from the registered message
 * types, and the text form of a message.
 */
#include "core/Network/Protocols/ProtocolSerializer.h"

#include <gtest/gtest.h>

#include "core/LZ4/LZ4Codec.h"
#include "core/Serialization/NotSupportedSerializeTypeCodeException.h"
#include "core/Serialization/NotSupportedSerializeTypeException.h"
#include "core/Serialization/Reflections.h"
#include "core/Utilities/Utility.h"
#include "gamecore/CharacterSystem/Protocols/CharacterProtocols.h"

namespace Tests::Protocols {

using Velmo::Network::Protocols::ProtocolBase;

struct EmptyRequest : ProtocolBase {
    VELMO_RECORD(EmptyRequest, "Tests.Protocols.EmptyRequest", ProtocolBase)
};

struct TextReply : ProtocolBase {
    int32_t Result = 0;
    Velmo::String Text;
    VELMO_RECORD(TextReply, "Tests.Protocols.TextReply", ProtocolBase, Result, Text)
};

// Stands between ProtocolBase and a concrete message. It is registered with the others so the hash
// tests can show that abstract types add nothing to the sum.
struct AbstractReply : ProtocolBase {
    int32_t Code = 0;
    VELMO_ABSTRACT_RECORD(AbstractReply, "Tests.Protocols.AbstractReply", ProtocolBase, Code)
};

// Has no members of its own but inherits Code, and counts as a message through its indirect base.
struct DerivedReply : AbstractReply {
    VELMO_RECORD(DerivedReply, "Tests.Protocols.DerivedReply", AbstractReply)
};

// A record that is not a message.
struct PlainRecord : Velmo::Serialization::Object {
    int32_t Value = 0;
    VELMO_RECORD(PlainRecord, "Tests.Protocols.PlainRecord", Velmo::Serialization::Object, Value)
};

VELMO_DEFINE_RECORDS(EmptyRequest, TextReply, AbstractReply, DerivedReply, PlainRecord)

enum class Mode : uint8_t { A, B };
// Gives the module an entry that is not a record, which the hash has to pass over.
VELMO_ENUM(Mode, "Tests.Protocols.Mode")

}  // namespace Tests::Protocols

namespace Velmo::Network::Protocols {
namespace {

using namespace Tests::Protocols;
using GameCore::CharacterSystem::Protocols::C2M_ClientLogin;
using Serialization::Reflections;
using Serialization::TypeModule;
using Bytes = std::vector<uint8_t>;

const TypeModule& TestModule() {
    // The options hold pointers to modules, so the module is a function-local static: it is built
    // once and outlives the serializers made from it.
    static const TypeModule module = [] {
        TypeModule m;
        m.FullName = "Tests";
        m.AddRecords<EmptyRequest, TextReply, AbstractReply, DerivedReply, PlainRecord, C2M_ClientLogin>();
        m.Add<Mode>();
        return m;
    }();
    return module;
}

ProtocolSerializerOptions Options(std::vector<const TypeModule*> modules, bool lz4 = true) {
    ProtocolSerializerOptions options;
    options.LZ4Compression = lz4;
    // Appends to whatever modules the options already list instead of replacing them.
    options.ObjectSerializerOptions.Modules.insert(options.ObjectSerializerOptions.Modules.end(), modules.begin(),
                                                   modules.end());
    return options;
}

// Lowest byte first, whatever the machine's own order: 5 becomes 05 00 00 00.
Bytes Le32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

class ProtocolSerializerTest : public testing::Test {
protected:
    ProtocolSerializer m_Serializer{Options({&TestModule()})};
};

TEST_F(ProtocolSerializerTest, MessageWithoutMembersFromObjectBytesToPackage) {
    // Four code bytes and a zero byte: five bytes in all, the length that the header below
    // repeats.
    const Bytes object = Cat({Le32(Reflections::HashTypeCode(EmptyRequest::StaticType())), {0x00}});
    EmptyRequest request;
    EXPECT_EQ(m_Serializer.Serializer().Serialize(request), object);
    // The wrapper's header is two 32-bit lengths, the object's and the stored body's. Both are 5
    // here because so short an input does not shrink and is stored as it is. Header and body make
    // 8 + 5 = 13 bytes, hence the package prefix 0D 00.
    const Bytes payload = Cat({{0x05, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00}, object});
    EXPECT_EQ(m_Serializer.Serialize(request), payload);
    EXPECT_EQ(m_Serializer.ToSendData(request), Cat({{0x0D, 0x00}, payload}));
}

TEST_F(ProtocolSerializerTest, PackageAndPayloadDecodeToTheSameMessage) {
    C2M_ClientLogin login;
    login.ProtocolHash = 0x12345678;
    login.Account = "0f8fad5b-d9cb-469f-a165-70867728950e";
    login.DeviceId = "device";
    login.Platform = 1;
    login.InviterId = std::nullopt;
    const Bytes package = m_Serializer.ToSendData(login);
    const Bytes payload(package.begin() + 2, package.end());
    // The prefix is a 16-bit little-endian count of the payload alone, without its own two bytes.
    ASSERT_EQ(package[0] | (package[1] << 8), static_cast<int>(payload.size()));

    // The offset tells the decoder where the payload begins: 2 steps over the length prefix, 0 is
    // for a payload that has none.
    const auto fromPackage = m_Serializer.Deserialize(package, 2);
    const auto fromPayload = m_Serializer.Deserialize(payload, 0);
    ASSERT_NE(fromPackage, nullptr);
    ASSERT_NE(fromPayload, nullptr);
    EXPECT_EQ(&fromPackage->GetType(), &C2M_ClientLogin::StaticType());
    // The text form includes a dump of the members, so one comparison covers the whole message.
    EXPECT_EQ(fromPackage->ToString(), login.ToString());
    EXPECT_EQ(fromPayload->ToString(), login.ToString());
    const auto& decoded = static_cast<const C2M_ClientLogin&>(*fromPackage);
    EXPECT_EQ(decoded.ProtocolHash, 0x12345678u);
    EXPECT_FALSE(decoded.InviterId.has_value());
}

TEST_F(ProtocolSerializerTest, PayloadsThatDoNotShrinkTravelAsACopy) {
    struct Case {
        const char* name;
        std::string text;
        bool compressed;
    };
    // Three letters cannot win back what compression costs, while 2000 equal ones shrink to far
    // less than the object bytes.
    const Case cases[] = {
        {"short text", "abc", false},
        {"repetitive text", std::string(2000, 'r'), true},
    };
    for (const Case& c : cases) {
        TextReply reply;
        reply.Result = 7;
        reply.Text = c.text;
        const Bytes object = m_Serializer.Serializer().Serialize(reply);
        const Bytes payload = m_Serializer.Serialize(reply);
        ASSERT_GE(payload.size(), 8u);
        // The first four bytes hold the object's length in both cases; the decoder needs it to
        // know how much to restore.
        const Bytes raw = Le32(static_cast<uint32_t>(object.size()));
        EXPECT_TRUE(std::equal(raw.begin(), raw.end(), payload.begin())) << c.name;
        if (c.compressed) {
            EXPECT_LT(payload.size(), object.size()) << c.name;
        } else {
            // For a stored copy the second length equals the first, and the object bytes follow
            // the eight-byte header unchanged.
            EXPECT_EQ(Bytes(payload.begin() + 4, payload.begin() + 8), raw) << c.name;
            EXPECT_EQ(Bytes(payload.begin() + 8, payload.end()), object) << c.name;
        }
        const auto decoded = m_Serializer.Deserialize(payload, 0);
        ASSERT_NE(decoded, nullptr) << c.name;
        EXPECT_EQ(StrOrEmpty(static_cast<const TextReply&>(*decoded).Text), c.text) << c.name;
    }
}

TEST_F(ProtocolSerializerTest, WithoutLZ4ThePayloadIsTheObjectBytes) {
    // With compression off there is no eight-byte header either. Both ends must therefore use the
    // same setting, as nothing in these bytes says which one was used.
    ProtocolSerializer plain(Options({&TestModule()}, false));
    TextReply reply;
    reply.Text = std::string(500, 'z');
    const Bytes payload = plain.Serialize(reply);
    EXPECT_EQ(payload, plain.Serializer().Serialize(reply));
    // The two-byte length is added by ToSendData whatever the compression setting, so the offset
    // is still 2.
    const auto decoded = plain.Deserialize(plain.ToSendData(reply), 2);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(StrOrEmpty(static_cast<const TextReply&>(*decoded).Text), std::string(500, 'z'));
}

TEST_F(ProtocolSerializerTest, ValuesThatAreNotMessagesDecodeToNone) {
    PlainRecord record;
    record.Value = 3;
    // The object serializer can encode values that are not messages, so the payload is wrapped by
    // hand here. It decodes properly, but the result is no ProtocolBase, and that gives null
    // instead of an exception. Callers have to check for it.
    EXPECT_EQ(m_Serializer.Deserialize(LZ4::LZ4Codec::Wrap(m_Serializer.Serializer().Serialize(record)), 0), nullptr);
    EXPECT_EQ(m_Serializer.Deserialize(LZ4::LZ4Codec::Wrap(m_Serializer.Serializer().Serialize(int32_t{5})), 0), nullptr);
}

TEST_F(ProtocolSerializerTest, MalformedInputRaisesTheDecodersError) {
    // The wrapper itself is well formed, so the failure comes from looking up a type code that no
    // registered type has, not from unwrapping.
    const Bytes unknownCode = LZ4::LZ4Codec::Wrap(Cat({Le32(0xDEADBEEC), {0x00}}));
    const Bytes whole = m_Serializer.Serialize(C2M_ClientLogin());
    // Three bytes are cut from the end while the header keeps its lengths, so it promises more
    // than is there.
    const Bytes truncated(whole.begin(), whole.end() - 3);
    EXPECT_THROW(m_Serializer.Deserialize(unknownCode, 0), Serialization::NotSupportedSerializeTypeCodeException);
    // Three bytes are too few for the eight-byte header.
    EXPECT_THROW(m_Serializer.Deserialize(Bytes{1, 2, 3}, 0), ArgumentException);
    EXPECT_THROW(m_Serializer.Deserialize(truncated, 0), ArgumentException);
    // Offset 3 lies beyond the end of a two-byte buffer, which is reported as a bad offset, not as
    // bad data.
    EXPECT_THROW(m_Serializer.Deserialize(Bytes{0x0D, 0x00}, 3), ArgumentOutOfRangeException);
}

TEST_F(ProtocolSerializerTest, SecretEnciphersTheWrappedPayload) {
    ProtocolSerializerOptions options = Options({&TestModule()});
    options.SerializeSecret = "payload secret";
    ProtocolSerializer secret(std::move(options));
    ASSERT_TRUE(secret.Encrypt());
    ASSERT_TRUE(secret.Decrypt());
    EXPECT_FALSE(m_Serializer.Encrypt());

    TextReply reply;
    reply.Result = 9;
    reply.Text = "enciphered";
    // Key and IV are derived from the secret for the algorithm's sizes, so the expected bytes can
    // be worked out here without asking the serializer under test.
    const auto kv = Utilities::Utility::Secret2KV(Utilities::SymmetricAlgorithm::Aes256(), "payload secret");
    const Bytes payload = secret.Serialize(reply);
    // Fixes the order of the steps: the payload is wrapped first and the result enciphered. The
    // other way round LZ4 would find little to shrink in enciphered bytes.
    EXPECT_EQ(payload, Utilities::Utility::AesEncrypt(kv.Key, kv.IV, m_Serializer.Serialize(reply)));
    // AES works in blocks of 16 bytes, and padding fills up the last one.
    EXPECT_EQ(payload.size() % 16, 0u);

    const Bytes package = secret.ToSendData(reply);
    // Decoding the package from offset 2 shows that the length prefix sits in front of the
    // enciphered bytes and is not part of them.
    for (const auto& [data, offset] : {std::pair{package, size_t{2}}, std::pair{payload, size_t{0}}}) {
        const auto decoded = secret.Deserialize(data, offset);
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(decoded->ToString(), reply.ToString());
    }
    // Without the secret, or with another one, the payload does not decode.
    EXPECT_ANY_THROW(m_Serializer.Deserialize(payload, 0));
    ProtocolSerializerOptions other = Options({&TestModule()});
    other.SerializeSecret = "another secret";
    // The kind of exception is left open, because a wrong key may show up in the padding or only
    // later, when the garbled bytes are unwrapped or decoded.
    EXPECT_ANY_THROW(ProtocolSerializer(std::move(other)).Deserialize(payload, 0));
}

// Triple DES under another name, counting its uses: its payloads differ from AES's in bytes and
// block size, so a serializer that ignores the factory shows.
class CountingCipher : public Settings::SnapshotCipher {
public:
    explicit CountingCipher(int& uses) : m_Uses(uses) {}
    // Reports Triple DES's sizes, so the serializer derives a key and an IV that the inner cipher
    // accepts.
    Utilities::SymmetricAlgorithm Sizes() const override { return m_Inner->Sizes(); }
    Bytes Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                  std::span<const uint8_t> plain) const override {
        // A const method may count here because the member is a reference: the counter belongs to
        // the test and must outlive the cipher.
        ++m_Uses;
        return m_Inner->Encrypt(key, iv, plain);
    }
    Bytes Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                  std::span<const uint8_t> data) const override {
        ++m_Uses;
        return m_Inner->Decrypt(key, iv, data);
    }

private:
    int& m_Uses;
    std::unique_ptr<Settings::SnapshotCipher> m_Inner = Settings::SnapshotCipher::TripleDES();
};

TEST_F(ProtocolSerializerTest, SecretCipherComesFromTheFactoryOrIsAes) {
    int uses = 0;
    TextReply reply;
    reply.Result = 4;
    reply.Text = "factory";
    // The wrapped payload without a cipher is the common input from which each case's expected
    // bytes are computed.
    const Bytes plain = m_Serializer.Serialize(reply);
    // Each algorithm needs its own key and IV, since the sizes differ and the derivation depends
    // on them.
    const auto aes = Utilities::Utility::Secret2KV(Utilities::SymmetricAlgorithm::Aes256(), "payload secret");
    const auto des = Utilities::Utility::Secret2KV(Utilities::SymmetricAlgorithm::TripleDES(), "payload secret");
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Settings::SnapshotCipher>()> factory;
        Bytes payload;
        int uses;  // of the test cipher: two payloads enciphered, one deciphered
    };
    // An empty factory and one that returns null both fall back to AES and leave the counter at 0.
    // With the counting cipher, Serialize enciphers once, ToSendData once more, and Deserialize
    // deciphers once, which makes 3.
    const Case cases[] = {
        {"no factory", nullptr, Utilities::Utility::AesEncrypt(aes.Key, aes.IV, plain), 0},
        {"a factory that gives none", [] { return nullptr; }, Utilities::Utility::AesEncrypt(aes.Key, aes.IV, plain), 0},
        {"a factory that gives a cipher", [&uses] { return std::make_unique<CountingCipher>(uses); },
         Settings::SnapshotCipher::TripleDES()->Encrypt(des.Key, des.IV, plain), 3},
    };
    for (const Case& c : cases) {
        // The factory captures this one counter by reference, so it starts from 0 again for each
        // case.
        uses = 0;
        ProtocolSerializerOptions options = Options({&TestModule()});
        options.SerializeSecret = "payload secret";
        options.CreateSecretAlgorithm = c.factory;
        ProtocolSerializer secret(std::move(options));
        const Bytes payload = secret.Serialize(reply);
        EXPECT_EQ(payload, c.payload) << c.name;
        const auto decoded = secret.Deserialize(secret.ToSendData(reply), 2);
        ASSERT_NE(decoded, nullptr) << c.name;
        EXPECT_EQ(decoded->ToString(), reply.ToString()) << c.name;
        EXPECT_EQ(uses, c.uses) << c.name;
    }
}

TEST(ProtocolHashTest, SumsTheTypeCodesOfConcreteMessages) {
    struct Case {
        const char* name;
        std::vector<const TypeModule*> modules;
        uint32_t hash;
    };
    static const TypeModule loginOnly = [] {
        TypeModule m;
        m.FullName = "LoginOnly";
        m.AddRecords<C2M_ClientLogin>();
        return m;
    }();
    // Unsigned 32-bit addition wraps instead of overflowing, and the order of the types does not
    // matter. The last term is the login request's code, the same value that the case with that
    // message alone expects.
    const uint32_t sum = Reflections::HashTypeCode(EmptyRequest::StaticType()) +
                         Reflections::HashTypeCode(TextReply::StaticType()) +
                         Reflections::HashTypeCode(DerivedReply::StaticType()) + 0x3CA71B1Cu;
    // The last case lists the login request through both modules and still expects the plain sum.
    // Counting it twice would add its code a second time and change the hash.
    const Case cases[] = {
        {"no messages", {}, 0},
        {"the login request", {&loginOnly}, 0x3CA71B1C},
        // The abstract base, the plain record and the enumeration are left out; the sum wraps.
        {"messages among other types", {&TestModule()}, sum},
        {"a type listed twice counts once", {&loginOnly, &TestModule()}, sum},
    };
    for (const Case& c : cases) EXPECT_EQ(ProtocolSerializer(Options(c.modules)).ProtocolHash(), c.hash) << c.name;
}

// A resolver that cannot encode one type, the way a message with an unsupported member fails.
class FailingResolver : public Serialization::ITypeResolver {
public:
    // The inner resolver is held by reference and has to outlive this one. The callback decides
    // whether a type fails: it throws for failure and returns to let the lookup go on.
    FailingResolver(Serialization::ITypeResolver& inner, std::function<void(const Serialization::TypeInfo&)> fail)
        : m_Inner(inner), m_Fail(std::move(fail)) {}
    std::span<const Serialization::TypeInfo* const> Types() const override { return m_Inner.Types(); }
    const Serialization::IFormatter* ResolveFormatter(const Serialization::TypeInfo& type) override {
        // Runs before the inner lookup, so an exception from it leaves before a formatter is
        // resolved. The lookup by code below does not pass through it.
        m_Fail(type);
        return m_Inner.ResolveFormatter(type);
    }
    const Serialization::IFormatter* ResolveFormatter(uint32_t code) override { return m_Inner.ResolveFormatter(code); }
    std::string DumpCachedFormatter() const override { return m_Inner.DumpCachedFormatter(); }
    const Serialization::ObjectSerializerOptions& Options() const override { return m_Inner.Options(); }

private:
    Serialization::ITypeResolver& m_Inner;
    std::function<void(const Serialization::TypeInfo&)> m_Fail;
};

TEST(ProtocolHashTest, UnencodableMessageFailsWithTheHashMessage) {
    Serialization::ObjectSerializer serializer(Options({&TestModule()}).ObjectSerializerOptions);
    FailingResolver unsupported(serializer.Resolver(), [](const Serialization::TypeInfo& type) {
        // Types are recognised by the address of their description, and only TextReply fails here.
        if (&type == &TextReply::StaticType()) throw Serialization::NotSupportedSerializeTypeException(type);
    });
    try {
        // The computation asks the resolver for a formatter for the messages it counts, which is
        // where the callback's exception comes in.
        ProtocolSerializer::CalcProtocolHash(unsupported);
        FAIL() << "hash computed over an unencodable message";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "計算 ProtocolHash 失敗. 沒有定義 Protocol 或是需要先載入包含 Protocol 的 Assembly ?");
        try {
            // Throws the cause again if the exception carries one and otherwise simply returns, so
            // the line after it is reached only when no cause was attached.
            std::rethrow_if_nested(e);
            ADD_FAILURE() << "no cause";
        } catch (const Serialization::NotSupportedSerializeTypeException& cause) {
            // The cause names the failing type, which the outer message does not.
            EXPECT_EQ(&cause.Type(), &TextReply::StaticType());
        }
    }
    // Other errors pass through unchanged.
    FailingResolver broken(serializer.Resolver(),
                           [](const Serialization::TypeInfo&) { throw FormatException("broken"); });
    // Only the unsupported-type error is turned into the hash message; a FormatException keeps its
    // own type.
    EXPECT_THROW(ProtocolSerializer::CalcProtocolHash(broken), FormatException);
}

TEST(ProtocolBaseTest, TextFormIsTheNameAndTheDump) {
    TextReply reply;
    reply.Result = 2;
    reply.Text = "hi";
    // The name and the dump each stand in double quotes with a colon between them.
    EXPECT_EQ(reply.ToString(), "\"Tests.Protocols.TextReply\":\"" + Reflections::DumpObject(reply) + "\"");
    // DerivedReply reaches ProtocolBase through the abstract type, so the check has to follow the
    // whole chain of bases. PlainRecord is a record too, but has another base.
    EXPECT_TRUE(ProtocolBase::IsAssignableFromType(DerivedReply::StaticType()));
    EXPECT_FALSE(ProtocolBase::IsAssignableFromType(PlainRecord::StaticType()));
}

}  // namespace
}  // namespace Velmo::Network::Protocols

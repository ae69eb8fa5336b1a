#include "core/Settings/SettingContext.h"

#include <algorithm>
#include <mutex>
#include <typeinfo>

#include "core/LZ4/LZ4Stream.h"
#include "core/Serialization/ObjectSerializer.h"
#include "core/Utilities/Utility.h"

namespace Velmo::Settings {
namespace {

constexpr int kSnapshotBlockSize = 0x100000;

thread_local SettingContext* t_Loading = nullptr;

std::vector<uint8_t> ReadAll(Stream& stream) {
    std::vector<uint8_t> bytes;
    if (stream.CanSeek()) {
        int64_t remaining = stream.Length() - stream.Position();
        if (remaining > 0) bytes.reserve(static_cast<size_t>(remaining));
    }
    uint8_t chunk[64 * 1024];
    for (;;) {
        size_t n = stream.Read(chunk);
        if (n == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return bytes;
}

// A snapshot's serializer. Making one hashes every known type, which costs more than loading a
// small snapshot, so one is kept per set of options for the whole process (its formatters are
// safe to share between threads). Options with a debug output get a new one, whose lines then
// appear as the options ask.
class SnapshotSerializer {
public:
    explicit SnapshotSerializer(const Serialization::ObjectSerializerOptions& options) {
        if (options.DebugOutput) {
            m_Own = std::make_unique<Serialization::ObjectSerializer>(options);
            m_Serializer = m_Own.get();
            return;
        }
        m_Serializer = Lasting(options);
        if (!m_Serializer) {
            m_Own = std::make_unique<Serialization::ObjectSerializer>(options);
            m_Serializer = m_Own.get();
        }
    }

    Serialization::ITypeResolver& Resolver() const { return m_Serializer->Resolver(); }
    bool IsLasting() const { return !m_Own; }

private:
    struct Kept {
        std::unique_ptr<Serialization::ObjectSerializer> Serializer;
        std::vector<size_t> ModuleSizes;  // a module that grew since needs a new resolver
    };

    static std::vector<size_t> ModuleSizes(const Serialization::ObjectSerializerOptions& options) {
        std::vector<size_t> sizes;
        for (const Serialization::TypeModule* m : options.Modules) sizes.push_back(m ? m->Types.size() : 0);
        return sizes;
    }

    static bool Same(const Serialization::ObjectSerializerOptions& a, const Serialization::ObjectSerializerOptions& b) {
        return a.InitBufferCapacity == b.InitBufferCapacity && a.MaxBufferCapacity == b.MaxBufferCapacity &&
               a.Modules == b.Modules && a.IgnoreNamespace == b.IgnoreNamespace && a.IgnoreAssembly == b.IgnoreAssembly;
    }

    // None once the few kept ones are taken.
    static Serialization::ObjectSerializer* Lasting(const Serialization::ObjectSerializerOptions& options) {
        constexpr size_t kMaxKept = 32;
        static std::mutex lock;
        // Never destroyed: a load on another thread may still use one while the process exits.
        static auto* kept = new std::vector<Kept>();
        std::vector<size_t> sizes = ModuleSizes(options);
        std::lock_guard guard(lock);
        for (const Kept& k : *kept)
            if (k.ModuleSizes == sizes && Same(k.Serializer->Options(), options)) return k.Serializer.get();
        if (kept->size() >= kMaxKept) return nullptr;
        kept->push_back({std::make_unique<Serialization::ObjectSerializer>(options), std::move(sizes)});
        return kept->back().Serializer.get();
    }

    std::unique_ptr<Serialization::ObjectSerializer> m_Own;
    Serialization::ObjectSerializer* m_Serializer = nullptr;
};

std::unique_ptr<SnapshotCipher> CreateAlgorithm(const SettingContextOptions& options) {
    if (options.CreateSecretAlgorithm)
        if (auto cipher = options.CreateSecretAlgorithm()) return cipher;
    return SnapshotCipher::TripleDES();
}

// What both XML walks share: the step count, the mapping builder, and a file's step.
int FileCount(const std::vector<SettingTable>& tables) {
    int total = 0;
    for (const auto& t : tables) total += static_cast<int>(t.Files().size());
    return total;
}

const XmlSerializerBuilder* BuilderOf(const SettingContextOptions& options) {
    return options.XmlSerializerBuilder ? &options.XmlSerializerBuilder : nullptr;
}

void SetFile(LoadXmlFileStep& step, const XmlSettingFileAttribute& file, SettingTable::Loaders loaders) {
    step.FileName = file.FileName;
    step.LoadXmlStream = std::move(loaders.Stream);
    step.LoadXml = std::move(loaders.Text);
}

// Which registered tables load, in their load order: the row type's priority, then the name in
// byte-wise order; a table whose row type names no file is never loaded, written or cleared.
// Every context of a class registers the same tables, so the order found for a registration is
// kept and reused for the same names and row types (which fix the priority and the files), for a
// few registrations at most.
std::vector<uint32_t> LoadOrder(const std::vector<SettingTable>& registered) {
    struct Known {
        std::vector<std::pair<std::string, const Serialization::TypeInfo*>> Tables;  // name and row type, as registered
        std::vector<uint32_t> Order;
    };
    static constexpr size_t kKept = 16;
    static std::mutex lock;
    static std::vector<Known> known;
    auto same = [&registered](const Known& k) {
        if (k.Tables.size() != registered.size()) return false;
        for (size_t i = 0; i < registered.size(); ++i)
            if (k.Tables[i].second != &registered[i].RowType() || k.Tables[i].first != registered[i].Name())
                return false;
        return true;
    };
    {
        std::lock_guard guard(lock);
        for (const Known& k : known)
            if (same(k)) return k.Order;
    }
    std::vector<uint32_t> order;
    for (uint32_t i = 0; i < registered.size(); ++i)
        if (!registered[i].Files().empty()) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&registered](uint32_t x, uint32_t y) {
        const SettingTable& a = registered[x];
        const SettingTable& b = registered[y];
        if (a.Order() != b.Order()) return a.Order() < b.Order();
        return a.Name() < b.Name();  // string_view compares bytes, like an ordinal comparison
    });
    std::lock_guard guard(lock);
    if (known.size() < kKept) {
        Known k;
        for (const SettingTable& t : registered) k.Tables.emplace_back(std::string(t.Name()), &t.RowType());
        k.Order = order;
        known.push_back(std::move(k));
    }
    return order;
}

}  // namespace

LoadingScope::LoadingScope(SettingContext* context) : m_Outer(t_Loading) { t_Loading = context; }

LoadingScope::~LoadingScope() { t_Loading = m_Outer; }

SettingContext* SettingContext::Loading() { return t_Loading; }

const std::vector<SettingTable>& SettingContext::Tables() {
    std::call_once(m_TablesOnce, [this] {
        std::vector<SettingTable> registered;
        registered.reserve(64);
        TableRegistry registry(registered);
        RegisterTables(registry);
        std::vector<uint32_t> order = LoadOrder(registered);
        m_Tables.reserve(order.size());
        for (uint32_t i : order) m_Tables.push_back(registered[i]);
    });
    return m_Tables;
}

Sequence<LoadXmlFileStep> SettingContext::LoadFromXmlFilesWithoutCallFinished() {
    return Sequence<LoadXmlFileStep>([this] {
        struct Walk {
            size_t Table = 0;
            size_t File = 0;
            int Index = 0;
            int Total = -1;
            SettingTable::Binder Bind;
        };
        auto walk = std::make_shared<Walk>();
        return Sequence<LoadXmlFileStep>::Generator([this, walk]() -> std::optional<LoadXmlFileStep> {
            const auto& tables = Tables();
            if (walk->Total < 0) walk->Total = FileCount(tables);
            if (walk->Table >= tables.size()) return std::nullopt;
            const SettingTable& table = tables[walk->Table];
            if (walk->File == 0) walk->Bind = table.InstallNew(BuilderOf(m_Options), this);
            const XmlSettingFileAttribute& file = table.Files()[walk->File];
            LoadXmlFileStep step;
            step.Total = walk->Total;
            step.Index = walk->Index++;
            SetFile(step, file, walk->Bind(file));
            if (++walk->File == table.Files().size()) {
                walk->File = 0;
                ++walk->Table;
            }
            return step;
        });
    });
}

Sequence<LoadXmlFileStep> SettingContext::LoadFromXmlFiles() {
    Sequence<LoadXmlFileStep> inner = LoadFromXmlFilesWithoutCallFinished();
    return Sequence<LoadXmlFileStep>([this, inner] {
        auto it = std::make_shared<Sequence<LoadXmlFileStep>::iterator>(inner.begin());
        auto finished = std::make_shared<bool>(false);
        auto first = std::make_shared<bool>(true);
        return Sequence<LoadXmlFileStep>::Generator([this, it, finished, first]() -> std::optional<LoadXmlFileStep> {
            if (*finished) return std::nullopt;
            if (!*first) ++*it;
            *first = false;
            if (*it == std::default_sentinel) {
                *finished = true;
                OnLoadFinished();
                return std::nullopt;
            }
            return **it;
        });
    });
}

// The same steps as the lazy walk, in the same order, without its per-step machinery.
void SettingContext::LoadFromXmlFiles(const std::function<void(const LoadXmlFileStep&)>& onStep) {
    const auto& tables = Tables();
    LoadXmlFileStep step;
    step.Total = FileCount(tables);
    for (const SettingTable& table : tables) {
        SettingTable::Binder bind = table.InstallNew(BuilderOf(m_Options), this);
        for (const XmlSettingFileAttribute& file : table.Files()) {
            SetFile(step, file, bind(file));
            onStep(step);
            ++step.Index;
        }
    }
    OnLoadFinished();
}

void SettingContext::LoadFromSerializeStream(Stream& stream) {
    std::optional<MemoryStream> plain;
    Stream* source = &stream;
    if (!m_Options.SerializeSecret.empty()) {
        std::unique_ptr<SnapshotCipher> cipher = CreateAlgorithm(m_Options);
        Utilities::KeyAndIV kv = Utilities::Utility::Secret2KV(cipher->Sizes(), m_Options.SerializeSecret);
        std::vector<uint8_t> data = ReadAll(stream);
        plain.emplace(cipher->Decrypt(kv.Key, kv.IV, data));
        source = &*plain;
    }
    if (m_Options.SerializeCompressed) {
        LZ4::LZ4Stream lz4(*source, LZ4::LZ4StreamMode::Decompress, LZ4::LZ4StreamFlags::IsolateInnerStream,
                           kSnapshotBlockSize);
        LoadFromStream(lz4);
        return;
    }
    LoadFromStream(*source);
}

// Rows, then LZ4, then the cipher, then the given stream.
void SettingContext::SaveToSerializeStream(Stream& stream) {
    std::unique_ptr<SnapshotCipher> cipher;
    std::optional<MemoryStream> plain;
    Stream* target = &stream;
    if (!m_Options.SerializeSecret.empty()) {
        cipher = CreateAlgorithm(m_Options);
        plain.emplace();
        target = &*plain;
    }
    if (m_Options.SerializeCompressed) {
        LZ4::LZ4Stream lz4(*target, LZ4::LZ4StreamMode::Compress, LZ4::LZ4StreamFlags::IsolateInnerStream,
                           kSnapshotBlockSize);
        SaveToStream(lz4);
        lz4.Dispose();
    } else {
        SaveToStream(*target);
    }
    if (cipher) {
        Utilities::KeyAndIV kv = Utilities::Utility::Secret2KV(cipher->Sizes(), m_Options.SerializeSecret);
        stream.Write(cipher->Encrypt(kv.Key, kv.IV, plain->Data()));
    }
    stream.Flush();
}

void SettingContext::LoadFromStream(Stream& stream) {
    const auto& tables = Tables();
    SnapshotSerializer serializer(m_Options.SerializerOptions);
    // A plain memory stream's bytes are read where they lie, to its end as a copy would be (a
    // derived stream may read differently, so it is read as any stream).
    std::vector<uint8_t> copied;
    SnapshotInput in;
    if (typeid(stream) == typeid(MemoryStream)) {
        auto* memory = static_cast<MemoryStream*>(&stream);
        size_t from = std::min(static_cast<size_t>(std::max<int64_t>(memory->Position(), 0)), memory->Data().size());
        in.Data = std::span<const uint8_t>(memory->Data()).subspan(from);
        if (memory->Position() < memory->Length()) memory->SetPosition(memory->Length());
    } else {
        copied = ReadAll(stream);
        in.Data = copied;
    }
    const auto& debug = m_Options.DebugOutput;
    {
        LoadingScope scope(this);
        for (const auto& table : tables) {
            std::optional<size_t> count = table.Load(in, serializer.Resolver(), serializer.IsLasting());
            if (debug) debug("DP " + table.RowType().FullName + " x" + std::to_string(count.value_or(0)));
        }
    }
    OnLoadFinished();
}

void SettingContext::SaveToStream(Stream& stream) {
    const auto& tables = Tables();
    for (const auto& table : tables)
        if (!table.HasContainer()) throw InvalidOperationException("Data Not Load.");
    SnapshotSerializer serializer(m_Options.SerializerOptions);
    for (const auto& table : tables) {
        Serialization::BinaryWriter writer;
        size_t count = table.Save(writer, serializer.Resolver());
        stream.Write(writer.Data());
        if (m_Options.DebugOutput)
            m_Options.DebugOutput("SP " + table.RowType().FullName + " x" + std::to_string(count));
    }
    stream.Flush();
}

void SettingContext::Clear() {
    OnClear();
    for (const auto& table : Tables()) table.ClearContainer();
}

}  // namespace Velmo::Settings

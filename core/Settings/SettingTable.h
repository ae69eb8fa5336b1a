// One table of a settings context: its property, row type, files and the operations the context
// runs on it (install a new container, load XML into it, write and read its snapshot array, clear
// it). A table is a small value: what depends only on the container type is described once for
// the process, so a new context makes no heap object per table.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Serialization/Array.h"
#include "core/Serialization/BinaryReader.h"
#include "core/Serialization/BinaryWriter.h"
#include "core/Serialization/ITypeResolver.h"
#include "core/Serialization/NotSupportedSerializeTypeException.h"
#include "core/Settings/SettingIO.h"
#include "core/Settings/SettingInfo.h"
#include "core/Settings/SnapshotRows.h"
#include "core/System/Stream.h"

namespace Velmo::Settings {

class SettingContext;

// While it lives, names the context whose rows this thread reads and checks
// (SettingContext::Loading()), so that a row's load check can file the row with that context.
class LoadingScope {
public:
    explicit LoadingScope(SettingContext* context);
    ~LoadingScope();
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    SettingContext* m_Outer;
};

// Loads one file's content into the table a walk installed for it. A copy shares the state,
// which keeps the table's container alive; copying or binding one makes no heap object (a
// std::function holding a shared pointer would make one for each loader).
template <class In>
class FileLoader {
public:
    using Load = void (*)(const void* state, In in);

    FileLoader() = default;
    FileLoader(std::shared_ptr<const void> state, Load load) : m_State(std::move(state)), m_Load(load) {}

    void operator()(In in) const {
        if (!m_Load) throw std::bad_function_call();
        m_Load(m_State.get(), in);
    }
    explicit operator bool() const { return m_Load != nullptr; }

private:
    std::shared_ptr<const void> m_State;
    Load m_Load = nullptr;
};

class SettingTable {
public:
    using TextLoader = FileLoader<std::string_view>;
    using StreamLoader = FileLoader<Stream&>;
    struct Loaders {
        TextLoader Text;
        StreamLoader Stream;
    };
    // Makes the loaders of one file, bound to the container a walk installed.
    struct Binder {
        std::shared_ptr<void> State;
        Loaders (*Bind)(const std::shared_ptr<void>& state, const XmlSettingFileAttribute& file) = nullptr;
        Loaders operator()(const XmlSettingFileAttribute& file) const { return Bind(State, file); }
    };

    // What every table over one container type shares; `property` is the context's member.
    struct Kind {
        Serialization::TypeGetter RowType;
        const std::vector<XmlSettingFileAttribute>* Files;
        uint8_t Order;
        bool (*HasContainer)(const void* property);
        void (*ClearContainer)(void* property);
        Binder (*InstallNew)(void* property, const XmlSerializerBuilder* builder, SettingContext* owner);
        size_t (*Save)(const void* property, Serialization::BinaryWriter& writer, Serialization::ITypeResolver& resolver);
        std::optional<size_t> (*Load)(void* property, SnapshotInput& in, Serialization::ITypeResolver& resolver,
                                      bool lastingResolver);
    };

    SettingTable(std::string_view name, const Kind& kind, void* property)
        : m_Name(name), m_Kind(&kind), m_Property(property) {}

    std::string_view Name() const { return m_Name; }
    const Serialization::TypeInfo& RowType() const { return m_Kind->RowType(); }
    const std::vector<XmlSettingFileAttribute>& Files() const { return *m_Kind->Files; }
    uint8_t Order() const { return m_Kind->Order; }

    bool HasContainer() const { return m_Kind->HasContainer(m_Property); }
    // Empties the container in place, when there is one.
    void ClearContainer() const { m_Kind->ClearContainer(m_Property); }
    // Puts a new, empty container in the property and returns the loaders of one file bound to it;
    // the loaders check rows as loads of `owner`.
    Binder InstallNew(const XmlSerializerBuilder* builder, SettingContext* owner) const {
        return m_Kind->InstallNew(m_Property, builder, owner);
    }
    // Writes the rows as one array of the row type; returns the row count.
    size_t Save(Serialization::BinaryWriter& writer, Serialization::ITypeResolver& resolver) const {
        return m_Kind->Save(m_Property, writer, resolver);
    }
    // Reads one array, filters it through the load checks into a new container, then installs
    // it. Returns the element count before filtering; none for the no-array marker. A lasting
    // resolver lives as long as the process.
    std::optional<size_t> Load(SnapshotInput& in, Serialization::ITypeResolver& resolver, bool lastingResolver) const {
        return m_Kind->Load(m_Property, in, resolver, lastingResolver);
    }

private:
    std::string_view m_Name;
    const Kind* m_Kind;
    void* m_Property;
};

// The operations on a property holding a container C (SettingList, SettingDictionary, SettingGroup).
template <class C>
class SettingTableOf {
public:
    using Row = typename C::RowType;
    using Rows = Velmo::Array<std::shared_ptr<Row>>;
    using Property = std::shared_ptr<C>;

    static const SettingTable::Kind& Describe() {
        static const SettingTable::Kind kind{&Row::StaticType, &FilesOf(),  GetOrder<Row>(), &HasContainer,
                                             &ClearContainer,  &InstallNew, &Save,           &Load};
        return kind;
    }

private:
    static const std::vector<XmlSettingFileAttribute>& FilesOf() {
        static const std::vector<XmlSettingFileAttribute> none;
        const SettingInfo* info = SettingInfoOf<Row>();
        return info ? info->Files : none;
    }

    // One walk's state of the table: the new container, the builder's copy and the loads of the
    // row type's first files, all in one heap block that the property shares.
    struct TableLoad;
    struct FileLoad {
        TableLoad* Table = nullptr;
        const XmlSettingFileAttribute* File = nullptr;
    };
    static constexpr size_t kInlineFiles = 4;
    struct TableLoad {
        C Container;
        std::shared_ptr<const XmlSerializerBuilder> Builder;
        SettingContext* Owner = nullptr;
        std::array<FileLoad, kInlineFiles> Own;
    };
    // A file that is not one of the row type's first files: its own copy, keeping the table alive.
    struct OtherFileLoad : FileLoad {
        OtherFileLoad(std::shared_ptr<TableLoad> table, const XmlSettingFileAttribute& file)
            : Keep(std::move(table)), Copy(file) {
            this->Table = Keep.get();
            this->File = &Copy;
        }
        std::shared_ptr<TableLoad> Keep;
        XmlSettingFileAttribute Copy;
    };

    static bool HasContainer(const void* property) { return *static_cast<const Property*>(property) != nullptr; }
    static void ClearContainer(void* property) {
        if (auto& container = *static_cast<Property*>(property)) container->Clear();
    }

    static SettingTable::Binder InstallNew(void* property, const XmlSerializerBuilder* builder, SettingContext* owner) {
        auto table = std::make_shared<TableLoad>();
        table->Owner = owner;
        *static_cast<Property*>(property) = std::shared_ptr<C>(table, &table->Container);
        if (builder && *builder) table->Builder = std::make_shared<XmlSerializerBuilder>(*builder);
        const std::vector<XmlSettingFileAttribute>& own = FilesOf();
        for (size_t i = 0; i < own.size() && i < kInlineFiles; ++i) table->Own[i] = {table.get(), &own[i]};
        return {std::move(table), &Bind};
    }

    static SettingTable::Loaders Bind(const std::shared_ptr<void>& state, const XmlSettingFileAttribute& file) {
        auto table = std::static_pointer_cast<TableLoad>(state);
        std::shared_ptr<const FileLoad> load;
        // The row type's own files live for the process and are referred to; any other is copied.
        const std::vector<XmlSettingFileAttribute>& own = FilesOf();
        std::less<const XmlSettingFileAttribute*> before;  // a total order, also for a file from elsewhere
        if (!own.empty() && !before(&file, own.data()) && before(&file, own.data() + own.size()) &&
            static_cast<size_t>(&file - own.data()) < kInlineFiles) {
            load = std::shared_ptr<const FileLoad>(table, &table->Own[static_cast<size_t>(&file - own.data())]);
        } else {
            load = std::make_shared<const OtherFileLoad>(std::move(table), file);
        }
        return {SettingTable::TextLoader(load, &LoadText), SettingTable::StreamLoader(load, &LoadStream)};
    }

    // The rows go to the container as SettingIO's lazy reads would hand them: each row's load
    // check runs as the container reaches it.
    static void LoadText(const void* state, std::string_view text) {
        const auto& load = *static_cast<const FileLoad*>(state);
        LoadingScope scope(load.Table->Owner);
        std::vector<std::shared_ptr<ISettingEntry>> rows = XmlSettingSerializer::ReadEntries<Row>(
            text, load.File->NodeName, load.Table->Builder.get(), load.File->FileName);
        load.Table->Container.AddRange(CheckRows<Row>(rows));
    }
    static void LoadStream(const void* state, Velmo::Stream& stream) {
        const auto& load = *static_cast<const FileLoad*>(state);
        LoadingScope scope(load.Table->Owner);
        std::vector<std::shared_ptr<ISettingEntry>> rows = XmlSettingSerializer::ReadStreamEntries<Row>(
            stream, load.File->NodeName, load.Table->Builder.get(), load.File->FileName);
        load.Table->Container.AddRange(CheckRows<Row>(rows));
    }

    static size_t Save(const void* property, Serialization::BinaryWriter& writer, Serialization::ITypeResolver& resolver) {
        Rows rows;
        for (const auto& row : **static_cast<const Property*>(property)) rows.push_back(row);
        Formatter(resolver).Serialize(writer, &rows);
        return rows.size();
    }

    static std::optional<size_t> Load(void* property, SnapshotInput& in, Serialization::ITypeResolver& resolver,
                                      bool lastingResolver) {
        SnapshotRows read = ReadSnapshotRows(in, resolver, lastingResolver, SnapshotLayoutOf<Row>());
        auto container = std::make_shared<C>();
        container->AddRange(CheckRows<Row>(read.Rows));
        *static_cast<Property*>(property) = std::move(container);
        if (!read.Present) return std::nullopt;
        return read.Count;
    }

    static const Serialization::IFormatter& Formatter(Serialization::ITypeResolver& resolver) {
        const Serialization::IFormatter* f = resolver.ResolveFormatter(Serialization::TypeOf<Rows>());
        if (!f) throw Serialization::NotSupportedSerializeTypeException(Serialization::TypeOf<Rows>());
        return *f;
    }
};

}  // namespace Velmo::Settings

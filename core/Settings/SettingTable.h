// One table of a settings context: its property, row type, files and the operations the context
// runs on it (install a new container, load XML into it, write and read its snapshot array, clear
// it). A table is a small value: what depends only on the container type is described once for
// the process, so a new context makes no heap object per table.
#pragma once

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

class SettingTable {
public:
    // Loads one file's content into the container a walk installed.
    using TextLoader = std::function<void(std::string_view text)>;
    using StreamLoader = std::function<void(Stream& stream)>;
    struct Loaders {
        TextLoader Text;
        StreamLoader Stream;
    };

    // What every table over one container type shares; `property` is the context's member.
    struct Kind {
        Serialization::TypeGetter RowType;
        const std::vector<XmlSettingFileAttribute>* Files;
        uint8_t Order;
        bool (*HasContainer)(const void* property);
        void (*ClearContainer)(void* property);
        std::function<Loaders(const XmlSettingFileAttribute&)> (*InstallNew)(void* property, const XmlSerializerBuilder* builder);
        size_t (*Save)(const void* property, Serialization::BinaryWriter& writer, Serialization::ITypeResolver& resolver);
        std::optional<size_t> (*Load)(void* property, SnapshotInput& in, Serialization::ITypeResolver& resolver, bool lastingResolver);
    };

    SettingTable(std::string_view name, const Kind& kind, void* property) : m_Name(name), m_Kind(&kind), m_Property(property) {}

    std::string_view Name() const { return m_Name; }
    const Serialization::TypeInfo& RowType() const { return m_Kind->RowType(); }
    const std::vector<XmlSettingFileAttribute>& Files() const { return *m_Kind->Files; }
    uint8_t Order() const { return m_Kind->Order; }

    bool HasContainer() const { return m_Kind->HasContainer(m_Property); }
    // Empties the container in place, when there is one.
    void ClearContainer() const { m_Kind->ClearContainer(m_Property); }
    // Puts a new, empty container in the property and returns the loaders of one file bound to it.
    std::function<Loaders(const XmlSettingFileAttribute&)> InstallNew(const XmlSerializerBuilder* builder) const {
        return m_Kind->InstallNew(m_Property, builder);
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
        static const SettingTable::Kind kind{&Row::StaticType, &FilesOf(), GetOrder<Row>(), &HasContainer, &ClearContainer,
                                             &InstallNew, &Save, &Load};
        return kind;
    }

private:
    static const std::vector<XmlSettingFileAttribute>& FilesOf() {
        static const std::vector<XmlSettingFileAttribute> none;
        const SettingInfo* info = SettingInfoOf<Row>();
        return info ? info->Files : none;
    }

    struct FileLoad {
        std::shared_ptr<C> Container;
        std::shared_ptr<const XmlSerializerBuilder> Builder;
        std::optional<XmlSettingFileAttribute> Copy;
        const XmlSettingFileAttribute* File = nullptr;
    };

    static bool HasContainer(const void* property) { return *static_cast<const Property*>(property) != nullptr; }
    static void ClearContainer(void* property) {
        if (auto& container = *static_cast<Property*>(property)) container->Clear();
    }

    static std::function<SettingTable::Loaders(const XmlSettingFileAttribute&)> InstallNew(void* property,
                                                                                          const XmlSerializerBuilder* builder) {
        auto container = std::make_shared<C>();
        *static_cast<Property*>(property) = container;
        std::shared_ptr<const XmlSerializerBuilder> held = builder && *builder ? std::make_shared<XmlSerializerBuilder>(*builder) : nullptr;
        return [container, held](const XmlSettingFileAttribute& file) {
            // Both loaders of a file share one state, which fits each std::function's own storage
            // instead of a heap copy apiece. The row type's own files live for the process and are
            // referred to; any other is copied.
            auto state = std::make_shared<FileLoad>();
            state->Container = container;
            state->Builder = held;
            const std::vector<XmlSettingFileAttribute>& own = FilesOf();
            std::less<const XmlSettingFileAttribute*> before;  // a total order, also for a file from elsewhere
            if (!own.empty() && !before(&file, own.data()) && before(&file, own.data() + own.size())) {
                state->File = &file;
            } else {
                state->Copy.emplace(file);
                state->File = &*state->Copy;
            }
            SettingTable::Loaders loaders;
            // The rows go to the container as SettingIO's lazy reads would hand them: each
            // row's load check runs as the container reaches it.
            loaders.Text = [state](std::string_view text) {
                std::vector<std::shared_ptr<ISettingEntry>> rows =
                    XmlSettingSerializer::ReadEntries<Row>(text, state->File->NodeName, state->Builder.get(), state->File->FileName);
                state->Container->AddRange(CheckRows<Row>(rows));
            };
            loaders.Stream = [state](Velmo::Stream& stream) {
                std::vector<std::shared_ptr<ISettingEntry>> rows = XmlSettingSerializer::ReadStreamEntries<Row>(
                    stream, state->File->NodeName, state->Builder.get(), state->File->FileName);
                state->Container->AddRange(CheckRows<Row>(rows));
            };
            return loaders;
        };
    }

    static size_t Save(const void* property, Serialization::BinaryWriter& writer, Serialization::ITypeResolver& resolver) {
        Rows rows;
        for (const auto& row : **static_cast<const Property*>(property)) rows.push_back(row);
        Formatter(resolver).Serialize(writer, &rows);
        return rows.size();
    }

    static std::optional<size_t> Load(void* property, SnapshotInput& in, Serialization::ITypeResolver& resolver, bool lastingResolver) {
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

// One table of a settings context: its property, row type, files and the type-erased operations
// the context runs on it (install a new container, load XML into it, write and read its snapshot
// array, clear it).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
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

    virtual ~SettingTable() = default;

    const std::string& Name() const { return m_Name; }
    const Serialization::TypeInfo& RowType() const { return m_RowType(); }
    const std::vector<XmlSettingFileAttribute>& Files() const { return m_Files; }
    uint8_t Order() const { return m_Order; }

    virtual bool HasContainer() const = 0;
    // Empties the container in place, when there is one.
    virtual void ClearContainer() = 0;
    // Puts a new, empty container in the property and returns the loaders of one file bound to it.
    struct Loaders {
        TextLoader Text;
        StreamLoader Stream;
    };
    virtual std::function<Loaders(const XmlSettingFileAttribute&)> InstallNew(const XmlSerializerBuilder* builder) = 0;
    // Writes the rows as one array of the row type; returns the row count.
    virtual size_t Save(Serialization::BinaryWriter& writer, Serialization::ITypeResolver& resolver) const = 0;
    // Reads one array, filters it through the load checks into a new container, then installs
    // it. Returns the element count before filtering; none for the no-array marker. A lasting
    // resolver lives as long as the process.
    virtual std::optional<size_t> Load(SnapshotInput& in, Serialization::ITypeResolver& resolver, bool lastingResolver) = 0;

protected:
    SettingTable(std::string name, Serialization::TypeGetter rowType, std::vector<XmlSettingFileAttribute> files, uint8_t order)
        : m_Name(std::move(name)), m_RowType(rowType), m_Files(std::move(files)), m_Order(order) {}

private:
    std::string m_Name;
    Serialization::TypeGetter m_RowType;
    std::vector<XmlSettingFileAttribute> m_Files;
    uint8_t m_Order;
};

// The table over a property holding a container C (SettingList, SettingDictionary, SettingGroup).
template <class C>
class SettingTableOf final : public SettingTable {
public:
    using Row = typename C::RowType;
    using Rows = Velmo::Array<std::shared_ptr<Row>>;

    SettingTableOf(std::string name, std::shared_ptr<C>& property)
        : SettingTable(std::move(name), &Row::StaticType, GetDefines<Row>(), GetOrder<Row>()), m_Property(&property) {}

    bool HasContainer() const override { return *m_Property != nullptr; }
    void ClearContainer() override {
        if (*m_Property) (*m_Property)->Clear();
    }

    std::function<Loaders(const XmlSettingFileAttribute&)> InstallNew(const XmlSerializerBuilder* builder) override {
        auto container = std::make_shared<C>();
        *m_Property = container;
        std::shared_ptr<const XmlSerializerBuilder> held = builder && *builder ? std::make_shared<XmlSerializerBuilder>(*builder) : nullptr;
        return [container, held](const XmlSettingFileAttribute& file) {
            std::string node = file.NodeName;
            std::string name = file.FileName;
            Loaders loaders;
            // The rows go to the container as SettingIO's lazy reads would hand them: each
            // row's load check runs as the container reaches it.
            loaders.Text = [container, held, node, name](std::string_view text) {
                std::vector<std::shared_ptr<ISettingEntry>> rows = XmlSettingSerializer::ReadEntries<Row>(text, node, held.get(), name);
                container->AddRange(CheckRows<Row>(rows));
            };
            loaders.Stream = [container, held, node, name](Velmo::Stream& stream) {
                std::vector<std::shared_ptr<ISettingEntry>> rows =
                    XmlSettingSerializer::ReadStreamEntries<Row>(stream, node, held.get(), name);
                container->AddRange(CheckRows<Row>(rows));
            };
            return loaders;
        };
    }

    size_t Save(Serialization::BinaryWriter& writer, Serialization::ITypeResolver& resolver) const override {
        Rows rows;
        for (const auto& row : **m_Property) rows.push_back(row);
        Formatter(resolver).Serialize(writer, &rows);
        return rows.size();
    }

    std::optional<size_t> Load(SnapshotInput& in, Serialization::ITypeResolver& resolver, bool lastingResolver) override {
        SnapshotRows read = ReadSnapshotRows(in, resolver, lastingResolver, SnapshotLayoutOf<Row>());
        auto container = std::make_shared<C>();
        container->AddRange(CheckRows<Row>(read.Rows));
        *m_Property = container;
        if (!read.Present) return std::nullopt;
        return read.Count;
    }

private:
    static const Serialization::IFormatter& Formatter(Serialization::ITypeResolver& resolver) {
        const Serialization::IFormatter* f = resolver.ResolveFormatter(Serialization::TypeOf<Rows>());
        if (!f) throw Serialization::NotSupportedSerializeTypeException(Serialization::TypeOf<Rows>());
        return *f;
    }

    std::shared_ptr<C>* m_Property;
};

}  // namespace Velmo::Settings

// Reads and writes table documents: a "root" element whose children named by the file's node
// name are the rows, one attribute per column (and repeated child elements for list columns).
// Reads return every row in document order, unfiltered; SettingIO adds the load check. A row
// without the "id" its type maps is kept (as id 0) and logged as a warning.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Settings/OverrideXml.h"
#include "core/Settings/ParseDeserializeException.h"
#include "core/Settings/SettingInfo.h"
#include "core/System/Stream.h"

namespace Velmo::Settings {

// The prepared mapping of one document type: the row declaration plus overrides.
class XmlSettingMapper {
public:
    XmlSettingMapper(const SettingInfo& row, XmlTypeDescription document)
        : m_Row(&row), m_Document(std::move(document)) {}

    const SettingInfo& Row() const { return *m_Row; }
    const XmlTypeDescription& Document() const { return m_Document; }
    XmlAttributeOverrides& Overrides() { return m_Overrides; }
    const XmlAttributeOverrides& Overrides() const { return m_Overrides; }

    std::string RootName() const;
    std::string RowElementName() const;

private:
    const SettingInfo* m_Row;
    XmlTypeDescription m_Document;
    XmlAttributeOverrides m_Overrides;
};

// Receives the row type and the freshly made mapper before the mapper is used.
using XmlSerializerBuilder = std::function<void(const Serialization::TypeInfo& rowType, XmlSettingMapper& mapper)>;

class XmlSettingSerializer {
public:
    // The mapper for a document of rows named `nodeName` under "root".
    static XmlSettingMapper CreateSerializer(const SettingInfo& row, XmlTypeDescription document,
                                             std::string_view nodeName);

    template <class T>
    static std::vector<std::shared_ptr<T>> ReadXml(std::string_view xml, std::string_view nodeName) {
        return Cast<T>(Read(Info<T>(), Document<T>(), xml, nodeName, nullptr));
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> ReadXml(std::string_view xml, std::string_view nodeName,
                                                   const XmlSerializerBuilder& builder) {
        CheckBuilder(builder);
        return Cast<T>(Read(Info<T>(), Document<T>(), xml, nodeName, &builder));
    }
    // `fileName` names the document in warnings about its rows.
    template <class T>
    static std::vector<std::shared_ptr<T>> ReadXml(std::string_view xml, std::string_view nodeName,
                                                   const XmlSerializerBuilder* builder, std::string_view fileName) {
        if (builder) CheckBuilder(*builder);
        return Cast<T>(Read(Info<T>(), Document<T>(), xml, nodeName, builder, fileName));
    }
    // The bytes of a whole document: UTF-8, or UTF-16 when a byte-order mark says so.
    template <class T>
    static std::vector<std::shared_ptr<T>> ReadFromBytes(std::span<const uint8_t> bytes, std::string_view nodeName,
                                                         const XmlSerializerBuilder* builder = nullptr,
                                                         std::string_view fileName = {}) {
        if (builder) CheckBuilder(*builder);
        return Cast<T>(Read(Info<T>(), Document<T>(), DecodeText(bytes), nodeName, builder, fileName));
    }
    // Reads the stream to its end as one document.
    template <class T>
    static std::vector<std::shared_ptr<T>> ReadFromStream(Stream& stream, std::string_view nodeName,
                                                          const XmlSerializerBuilder* builder = nullptr,
                                                          std::string_view fileName = {}) {
        std::vector<uint8_t> bytes = ReadStreamBytes(stream);
        return ReadFromBytes<T>(bytes, nodeName, builder, fileName);
    }
    // Throws std::filesystem::filesystem_error when the file cannot be read.
    template <class T>
    static std::vector<std::shared_ptr<T>> ReadFromFile(const std::filesystem::path& filename, std::string_view nodeName,
                                                        const XmlSerializerBuilder* builder = nullptr) {
        std::vector<uint8_t> bytes = ReadFileBytes(filename);
        return ReadFromBytes<T>(bytes, nodeName, builder, filename.filename().string());
    }

    // The rows as read, before their load checks: what a table's loader filters as it adds them.
    template <class T>
    static std::vector<std::shared_ptr<ISettingEntry>> ReadEntries(std::string_view xml, std::string_view nodeName,
                                                                   const XmlSerializerBuilder* builder,
                                                                   std::string_view fileName) {
        if (builder) CheckBuilder(*builder);
        return Read(Info<T>(), Document<T>(), xml, nodeName, builder, fileName);
    }
    template <class T>
    static std::vector<std::shared_ptr<ISettingEntry>> ReadStreamEntries(Stream& stream, std::string_view nodeName,
                                                                         const XmlSerializerBuilder* builder,
                                                                         std::string_view fileName) {
        std::vector<uint8_t> bytes = ReadStreamBytes(stream);
        if (builder) CheckBuilder(*builder);
        return Read(Info<T>(), Document<T>(), DecodeText(bytes), nodeName, builder, fileName);
    }

    template <class T, class Range>
    static std::string WriteToString(const Range& rows, std::string_view nodeName,
                                     const XmlSerializerBuilder* builder = nullptr) {
        if (builder) CheckBuilder(*builder);
        std::vector<const ISettingEntry*> all;
        for (const auto& row : rows) all.push_back(&*row);
        return Write(Info<T>(), Document<T>(), all, nodeName, builder);
    }
    template <class T, class Range>
    static void WriteToStream(const Range& rows, Stream& stream, std::string_view nodeName,
                              const XmlSerializerBuilder* builder = nullptr) {
        std::string text = WriteToString<T>(rows, nodeName, builder);
        stream.Write(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }
    // Creates or truncates the file; the file is closed also on failure.
    template <class T, class Range>
    static void WriteToFile(const Range& rows, const std::filesystem::path& filename, std::string_view nodeName,
                            const XmlSerializerBuilder* builder = nullptr) {
        WriteFile(filename, WriteToString<T>(rows, nodeName, builder));
    }

    // The untyped core of the reads and writes.
    static std::vector<std::shared_ptr<ISettingEntry>> Read(const SettingInfo& row, const XmlTypeDescription& document,
                                                            std::string_view xml, std::string_view nodeName,
                                                            const XmlSerializerBuilder* builder,
                                                            std::string_view fileName = {});
    // Read's two readers. The single pass reads plain documents where they lie and declines (none,
    // having logged nothing) what it does not read exactly as the document tree does; Read then
    // goes through the tree, which reads everything and gives the errors.
    static std::optional<std::vector<std::shared_ptr<ISettingEntry>>>
    ReadSinglePass(const SettingInfo& row, const XmlTypeDescription& document, std::string_view xml,
                   std::string_view nodeName, const XmlSerializerBuilder* builder, std::string_view fileName = {});
    static std::vector<std::shared_ptr<ISettingEntry>>
    ReadThroughTree(const SettingInfo& row, const XmlTypeDescription& document, std::string_view xml,
                    std::string_view nodeName, const XmlSerializerBuilder* builder, std::string_view fileName = {});
    template <class T>
    static std::optional<std::vector<std::shared_ptr<ISettingEntry>>> ReadSinglePass(std::string_view xml,
                                                                                     std::string_view nodeName) {
        return ReadSinglePass(Info<T>(), Document<T>(), xml, nodeName, nullptr);
    }
    template <class T>
    static std::vector<std::shared_ptr<ISettingEntry>> ReadThroughTree(std::string_view xml, std::string_view nodeName) {
        return ReadThroughTree(Info<T>(), Document<T>(), xml, nodeName, nullptr);
    }
    static std::string Write(const SettingInfo& row, const XmlTypeDescription& document,
                             std::span<const ISettingEntry* const> rows, std::string_view nodeName,
                             const XmlSerializerBuilder* builder);
    static std::string DecodeText(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> ReadStreamBytes(Stream& stream);
    static std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& filename);
    static void WriteFile(const std::filesystem::path& filename, std::string_view text);

    // The detailed error for a reader error, or none when its position or attribute cannot be
    // located in the text (the reader's error then stands).
    static std::optional<ParseDeserializeException>
    MakeDetailedError(std::string_view rowTypeShortName, std::string_view xml, const XmlDocumentException& error);

private:
    template <class T>
    static const SettingInfo& Info() {
        const SettingInfo* info = SettingInfoOf<T>();
        if (!info)
            throw InvalidOperationException("The row type " + T::StaticType().FullName + " declares no XML mapping.");
        return *info;
    }
    // Described once: every read looks its preparation up by it.
    template <class T>
    static const XmlTypeDescription& Document() {
        static const XmlTypeDescription document = XmlSettingDocument<T>::Describe();
        return document;
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> Cast(std::vector<std::shared_ptr<ISettingEntry>> rows) {
        std::vector<std::shared_ptr<T>> out;
        out.reserve(rows.size());
        for (auto& r : rows) out.push_back(std::static_pointer_cast<T>(std::move(r)));
        return out;
    }
    static void CheckBuilder(const XmlSerializerBuilder& builder) {
        if (!builder) throw ArgumentNullException("builder");
    }
};

}  // namespace Velmo::Settings

// The reading front that the settings context uses: reads a table document and yields, lazily,
// the rows whose load check (OnLoadFinished) passes. Each walk of a returned sequence asks every
// row again.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/Settings/Sequence.h"
#include "core/Settings/XmlSettingSerializer.h"

namespace Velmo::Settings {

class SettingIO {
public:
    // The rows of `rows` that pass their load check, asked as the walk reaches them.
    template <class T>
    static Sequence<std::shared_ptr<T>> Filter(std::vector<std::shared_ptr<T>> rows) {
        auto held = std::make_shared<const std::vector<std::shared_ptr<T>>>(std::move(rows));
        return Sequence<std::shared_ptr<T>>([held] {
            size_t next = 0;
            return typename Sequence<std::shared_ptr<T>>::Generator([held, next]() mutable -> std::optional<std::shared_ptr<T>> {
                while (next < held->size()) {
                    const std::shared_ptr<T>& row = (*held)[next++];
                    if (row && row->OnLoadFinished()) return row;
                }
                return std::nullopt;
            });
        });
    }

    template <class T>
    static Sequence<std::shared_ptr<T>> ReadXml(std::string_view xml, std::string_view nodeName) {
        return Filter(XmlSettingSerializer::ReadXml<T>(xml, nodeName));
    }
    template <class T>
    static Sequence<std::shared_ptr<T>> ReadXmlOpt(std::string_view xml, std::string_view nodeName, const XmlSerializerBuilder& builder) {
        return Filter(XmlSettingSerializer::ReadXml<T>(xml, nodeName, builder));
    }
    // `fileName` names the document in warnings about its rows.
    template <class T>
    static Sequence<std::shared_ptr<T>> ReadXml(std::string_view xml, std::string_view nodeName, const XmlSerializerBuilder* builder,
                                                std::string_view fileName) {
        return Filter(XmlSettingSerializer::ReadXml<T>(xml, nodeName, builder, fileName));
    }
    template <class T>
    static Sequence<std::shared_ptr<T>> ReadXmlBytes(std::span<const uint8_t> bytes, std::string_view nodeName,
                                                     const XmlSerializerBuilder* builder = nullptr) {
        return Filter(XmlSettingSerializer::ReadFromBytes<T>(bytes, nodeName, builder));
    }
    template <class T>
    static Sequence<std::shared_ptr<T>> ReadXmlStream(Stream& stream, std::string_view nodeName, const XmlSerializerBuilder* builder = nullptr,
                                                      std::string_view fileName = {}) {
        return Filter(XmlSettingSerializer::ReadFromStream<T>(stream, nodeName, builder, fileName));
    }
    template <class T>
    static Sequence<std::shared_ptr<T>> ReadXmlFile(const std::filesystem::path& filename, std::string_view nodeName,
                                                    const XmlSerializerBuilder* builder = nullptr) {
        return Filter(XmlSettingSerializer::ReadFromFile<T>(filename, nodeName, builder));
    }
    template <class T, class Range>
    static void WriteXmlStream(const Range& settings, Stream& stream, std::string_view nodeName) {
        XmlSettingSerializer::WriteToStream<T>(settings, stream, nodeName);
    }
    template <class T, class Range>
    static void WriteXmlFile(const Range& settings, const std::filesystem::path& filename, std::string_view nodeName) {
        XmlSettingSerializer::WriteToFile<T>(settings, filename, nodeName);
    }
};

}  // namespace Velmo::Settings

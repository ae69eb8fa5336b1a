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

// The rows of a vector that pass their load check, asked as a walk reaches them, like the lazy
// sequences below but without their per-row calls. Each row is moved out as the walk reads it, so
// the range is walked once.
template <class T, class Stored>
class CheckedRows {
public:
    explicit CheckedRows(std::vector<std::shared_ptr<Stored>>& rows) : m_Rows(&rows) {}

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::shared_ptr<T>;
        using difference_type = std::ptrdiff_t;

        iterator(std::shared_ptr<Stored>* at, std::shared_ptr<Stored>* end) : m_At(at), m_End(end) { Skip(); }
        std::shared_ptr<T> operator*() const { return std::static_pointer_cast<T>(std::move(*m_At)); }
        iterator& operator++() {
            ++m_At;
            Skip();
            return *this;
        }
        bool operator==(const iterator& other) const { return m_At == other.m_At; }

    private:
        void Skip() {
            while (m_At != m_End && !(*m_At && (*m_At)->OnLoadFinished())) ++m_At;
        }
        std::shared_ptr<Stored>* m_At;
        std::shared_ptr<Stored>* m_End;
    };

    // At most this many rows pass.
    size_t SizeHint() const { return m_Rows->size(); }
    iterator begin() const { return iterator(m_Rows->data(), m_Rows->data() + m_Rows->size()); }
    iterator end() const { return iterator(m_Rows->data() + m_Rows->size(), m_Rows->data() + m_Rows->size()); }

private:
    std::vector<std::shared_ptr<Stored>>* m_Rows;
};

template <class T, class Stored>
CheckedRows<T, Stored> CheckRows(std::vector<std::shared_ptr<Stored>>& rows) {
    return CheckedRows<T, Stored>(rows);
}

class SettingIO {
public:
    // The rows of `rows` that pass their load check, asked as the walk reaches them.
    template <class T>
    static Sequence<std::shared_ptr<T>> Filter(std::vector<std::shared_ptr<T>> rows) {
        auto held = std::make_shared<const std::vector<std::shared_ptr<T>>>(std::move(rows));
        return Sequence<std::shared_ptr<T>>([held] {
            size_t next = 0;
            return typename Sequence<std::shared_ptr<T>>::Generator(
                [held, next]() mutable -> std::optional<std::shared_ptr<T>> {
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
    static Sequence<std::shared_ptr<T>> ReadXmlOpt(std::string_view xml, std::string_view nodeName,
                                                   const XmlSerializerBuilder& builder) {
        return Filter(XmlSettingSerializer::ReadXml<T>(xml, nodeName, builder));
    }
    // `fileName` names the document in warnings about its rows.
    template <class T>
    static Sequence<std::shared_ptr<T>> ReadXml(std::string_view xml, std::string_view nodeName,
                                                const XmlSerializerBuilder* builder, std::string_view fileName) {
        return Filter(XmlSettingSerializer::ReadXml<T>(xml, nodeName, builder, fileName));
    }
    template <class T>
    static Sequence<std::shared_ptr<T>> ReadXmlBytes(std::span<const uint8_t> bytes, std::string_view nodeName,
                                                     const XmlSerializerBuilder* builder = nullptr) {
        return Filter(XmlSettingSerializer::ReadFromBytes<T>(bytes, nodeName, builder));
    }
    template <class T>
    static Sequence<std::shared_ptr<T>> ReadXmlStream(Stream& stream, std::string_view nodeName,
                                                      const XmlSerializerBuilder* builder = nullptr,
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

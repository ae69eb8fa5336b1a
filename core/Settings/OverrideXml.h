// A small fluent builder of mapping overrides for the XML table reader: which element is a
// document's root, which child elements hold the rows, and renamed or ignored row columns.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Settings/SettingInfo.h"

namespace Velmo::Settings {

// The mapping notions the reader knows for one (type, member); an empty member is the type itself.
struct XmlAttributes {
    std::optional<std::string> XmlRoot;
    std::optional<std::string> XmlAttribute;  // empty text: the member's own name
    std::vector<std::string> XmlElements;      // child element names; empty text: the member's own name
    bool XmlIgnore = false;
};

class XmlAttributeOverrides {
public:
    void Add(const std::string& type, const std::string& member, XmlAttributes attributes) {
        m_Items[{type, member}] = std::move(attributes);
    }
    const XmlAttributes* Find(const std::string& type, const std::string& member) const {
        auto it = m_Items.find({type, member});
        return it == m_Items.end() ? nullptr : &it->second;
    }
    bool Touches(const std::string& type) const {
        auto it = m_Items.lower_bound({type, std::string()});
        return it != m_Items.end() && it->first.first == type;
    }
    void Merge(const XmlAttributeOverrides& other) {
        for (const auto& [key, value] : other.m_Items) m_Items[key] = value;
    }

private:
    std::map<std::pair<std::string, std::string>, XmlAttributes> m_Items;
};

// A type the builder can name: its full name, short name and public members.
struct XmlTypeDescription {
    std::string FullName;
    std::string ShortName;
    std::vector<std::string> Members;
};

// The document type of a table file: one member, Settings, the rows.
template <class Row>
struct XmlSettingDocument {
    static XmlTypeDescription Describe() {
        return {"Velmo.Settings.XmlSettingDocument`1[" + Row::StaticType().FullName + "]", "XmlSettingDocument`1", {"Settings"}};
    }
};

XmlTypeDescription DescribeRow(const SettingInfo& info);

template <class T>
XmlTypeDescription DescribeXmlType() {
    if constexpr (requires { T::Describe(); }) return T::Describe();
    else return DescribeRow(T::StaticSetting());
}

class OverrideXml {
public:
    OverrideXml() = default;

    template <class T>
    OverrideXml& Override() { return Override(DescribeXmlType<T>()); }
    OverrideXml& Override(XmlTypeDescription type);
    // Throws InvalidOperationException without a current type, ArgumentException for a member the
    // type lacks.
    OverrideXml& Member(const std::string& name);

    OverrideXml& XmlRoot(std::string elementName);
    OverrideXml& XmlAttribute(std::string name = {});
    OverrideXml& XmlElement(std::string name = {});
    OverrideXml& XmlIgnore(bool ignore = true);

    // Records the pending set for (current type, current member) and returns every override so far.
    XmlAttributeOverrides Commit();

private:
    XmlAttributes& Pending();
    void CommitPending();

    std::optional<XmlTypeDescription> m_Type;
    std::string m_Member;
    std::optional<XmlAttributes> m_Pending;
    XmlAttributeOverrides m_Overrides;
};

}  // namespace Velmo::Settings

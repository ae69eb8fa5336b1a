// A small fluent builder of mapping overrides for the XML table reader: which element is a
// document's root, which child elements hold the rows, and how row columns map to attributes,
// child elements and text. Overrides apply to the members a row type declares as columns.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Settings/SettingInfo.h"

namespace Velmo::Settings {

// The mappings that Attr accepts, one per notion.
struct XmlRootAttribute {
    std::string ElementName;
};
struct XmlAttributeAttribute {
    std::string AttributeName;  // empty: the member's own name
};
struct XmlElementAttribute {
    std::string ElementName;  // empty: the member's own name
};
struct XmlAnyElementAttribute {
    std::string Name;       // empty: an element of any name
    std::string Namespace;  // empty: any namespace
};
struct XmlArrayAttribute {
    std::string ElementName;  // empty: the member's own name
};
struct XmlArrayItemAttribute {
    std::string ElementName;  // empty: the list's declared element name
};
struct XmlTypeAttribute {
    std::string TypeName;
};

// The mapping notions the reader knows for one (type, member); an empty member is the type itself.
// The catch-all, wrapper and namespace mappings collect into a list column declared as child
// elements; each collected attribute is one value "name=value".
struct XmlAttributes {
    std::optional<std::string> XmlRoot;
    std::optional<std::string> XmlAttribute;  // empty text: the member's own name
    std::vector<std::string> XmlElements;     // child element names; empty text: the member's own name
    bool XmlIgnore = false;
    bool XmlAnyAttribute = false;                        // attributes no column claims
    std::vector<XmlAnyElementAttribute> XmlAnyElements;  // child elements no column claims
    std::optional<std::string> XmlArray;                 // the wrapper element of a list
    std::vector<std::string> XmlArrayItems;              // the item elements inside the wrapper
    std::optional<std::string> XmlDefaultValue;          // a column holding this text is not written
    std::optional<bool> Xmlns;                           // the member holds the row's namespace declarations
    bool XmlText = false;                                // the member is the row element's text
    std::optional<std::string> XmlType;                  // on a document type: the root name without XmlRoot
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
        return {"Velmo.Settings.XmlSettingDocument`1[" + Row::StaticType().FullName + "]",
                "XmlSettingDocument`1",
                {"Settings"}};
    }
};

XmlTypeDescription DescribeRow(const SettingInfo& info);

template <class T>
XmlTypeDescription DescribeXmlType() {
    if constexpr (requires { T::Describe(); })
        return T::Describe();
    else
        return DescribeRow(T::StaticSetting());
}

class OverrideXml {
public:
    OverrideXml() = default;

    template <class T>
    OverrideXml& Override() {
        return Override(DescribeXmlType<T>());
    }
    OverrideXml& Override(XmlTypeDescription type);
    // Throws InvalidOperationException without a current type, ArgumentException for a member the
    // type lacks.
    OverrideXml& Member(const std::string& name);

    OverrideXml& XmlRoot(std::string elementName);
    OverrideXml& XmlAttribute(std::string name = {});
    OverrideXml& XmlElement(std::string name = {});
    OverrideXml& XmlIgnore(bool ignore = true);
    OverrideXml& XmlAnyAttribute();
    OverrideXml& XmlAnyElement(std::string name = {}, std::string ns = {});
    OverrideXml& XmlArray(std::string elementName = {});
    OverrideXml& XmlArrayItem(std::string elementName = {});
    OverrideXml& XmlDefaultValue(std::string value);
    OverrideXml& Xmlns(bool value);
    OverrideXml& XmlText();
    OverrideXml& XmlType(std::string typeName);

    OverrideXml& Attr(XmlRootAttribute attribute) { return XmlRoot(std::move(attribute.ElementName)); }
    OverrideXml& Attr(XmlAttributeAttribute attribute) { return XmlAttribute(std::move(attribute.AttributeName)); }
    OverrideXml& Attr(XmlElementAttribute attribute) { return XmlElement(std::move(attribute.ElementName)); }
    OverrideXml& Attr(XmlAnyElementAttribute attribute) {
        return XmlAnyElement(std::move(attribute.Name), std::move(attribute.Namespace));
    }
    OverrideXml& Attr(XmlArrayAttribute attribute) { return XmlArray(std::move(attribute.ElementName)); }
    OverrideXml& Attr(XmlArrayItemAttribute attribute) { return XmlArrayItem(std::move(attribute.ElementName)); }
    OverrideXml& Attr(XmlTypeAttribute attribute) { return XmlType(std::move(attribute.TypeName)); }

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

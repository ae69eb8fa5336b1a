/*
 * Collects XML mappings fluently and files them by type and member. The mapping methods only write
 * into one pending set; Override, Member and Commit file that set under the type and member
 * current until then. A chain therefore names its target first and its mappings after it.
 */
#include "core/Settings/OverrideXml.h"

#include <algorithm>

#include "core/System/Errors.h"

namespace Velmo::Settings {

XmlTypeDescription DescribeRow(const SettingInfo& info) {
    XmlTypeDescription d;
    d.FullName = info.Type().FullName;
    d.ShortName = std::string(info.ShortName());
    for (const XmlColumn& c : info.Columns) d.Members.emplace_back(c.Member);
    // Declared columns come first; a field whose name is already listed is skipped, so no field
    // repeats a column.
    for (const Serialization::FieldInfo* f : info.Type().Fields())
        if (std::find(d.Members.begin(), d.Members.end(), f->Name) == d.Members.end()) d.Members.emplace_back(f->Name);
    return d;
}

OverrideXml& OverrideXml::Override(XmlTypeDescription type) {
    // Filing must precede the change of type: the pending set belongs to the old type and member.
    CommitPending();
    m_Type = std::move(type);
    m_Member.clear();
    return *this;
}

OverrideXml& OverrideXml::Member(const std::string& name) {
    CommitPending();
    if (!m_Type)
        throw InvalidOperationException("Current type is not defined. Use Override<T>() to define current type");
    if (std::find(m_Type->Members.begin(), m_Type->Members.end(), name) == m_Type->Members.end())
        throw ArgumentException("Property or field '" + name + "' does not exist in type " + m_Type->ShortName +
                                " or is not public");
    // Override(A).Member("Id").XmlAttribute("id").Member("Name") files "id" under (A, "Id") before
    // "Name" becomes current.
    m_Member = name;
    return *this;
}

OverrideXml& OverrideXml::XmlRoot(std::string elementName) {
    Pending().XmlRoot = std::move(elementName);
    return *this;
}
OverrideXml& OverrideXml::XmlAttribute(std::string name) {
    Pending().XmlAttribute = std::move(name);
    return *this;
}
OverrideXml& OverrideXml::XmlElement(std::string name) {
    Pending().XmlElements.push_back(std::move(name));
    return *this;
}
OverrideXml& OverrideXml::XmlIgnore(bool ignore) {
    Pending().XmlIgnore = ignore;
    return *this;
}

OverrideXml& OverrideXml::XmlAnyAttribute() {
    Pending().XmlAnyAttribute = true;
    return *this;
}
OverrideXml& OverrideXml::XmlAnyElement(std::string name, std::string ns) {
    Pending().XmlAnyElements.push_back({std::move(name), std::move(ns)});
    return *this;
}
OverrideXml& OverrideXml::XmlArray(std::string elementName) {
    Pending().XmlArray = std::move(elementName);
    return *this;
}
OverrideXml& OverrideXml::XmlArrayItem(std::string elementName) {
    Pending().XmlArrayItems.push_back(std::move(elementName));
    return *this;
}
OverrideXml& OverrideXml::XmlDefaultValue(std::string value) {
    Pending().XmlDefaultValue = std::move(value);
    return *this;
}
OverrideXml& OverrideXml::Xmlns(bool value) {
    Pending().Xmlns = value;
    return *this;
}
OverrideXml& OverrideXml::XmlText() {
    Pending().XmlText = true;
    return *this;
}
OverrideXml& OverrideXml::XmlType(std::string typeName) {
    Pending().XmlType = std::move(typeName);
    return *this;
}

// Returns a copy, so the builder can go on collecting. After a set was filed, further mappings go
// to the type itself until Member is called again.
XmlAttributeOverrides OverrideXml::Commit() {
    CommitPending();
    return m_Overrides;
}

XmlAttributes& OverrideXml::Pending() {
    if (!m_Pending) m_Pending.emplace();
    return *m_Pending;
}

// Does nothing without a pending set, so naming a member without mapping it leaves no entry. A
// mapping made before any Override is accepted at first and throws here.
void OverrideXml::CommitPending() {
    if (!m_Pending) return;
    if (!m_Type)
        throw InvalidOperationException("Current type is not defined. Use Override<T>() to define current type");
    m_Overrides.Add(m_Type->FullName, m_Member, std::move(*m_Pending));
    m_Member.clear();
    // A moved-from optional still holds a value; without the reset the next call would file the
    // leftover set under the type itself.
    m_Pending.reset();
}

}  // namespace Velmo::Settings

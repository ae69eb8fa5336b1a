/*
 * Implements the copy-on-write prefix list and the two default ignore lists built on it. Each
 * default is a function-local static, built on first use, and callers get a copy that shares its
 * items. Appending to such a copy gives it a vector of its own, so the static list and the other
 * copies keep their contents.
 */
#include "core/Serialization/ObjectSerializerOptions.h"

namespace Velmo::Serialization {

// Appends to a fresh vector and swaps it in last, so an exception on the way leaves the list as it
// was. Each call copies all items.
void PrefixList::push_back(std::string prefix) {
    auto items = std::make_shared<std::vector<std::string>>(Items());
    items->push_back(std::move(prefix));
    m_Items = std::move(items);
}

// A plain, case-sensitive prefix test that knows no name boundaries: "System.Numeric" also matches
// "System.Numerics". An empty prefix would match every text; an empty list matches none.
bool PrefixList::AnyStarts(std::string_view text) const {
    for (const std::string& p : Items())
        if (text.starts_with(p)) return true;
    return false;
}

// A default-constructed list holds no vector, so one static empty vector stands in for it.
const std::vector<std::string>& PrefixList::Items() const {
    static const std::vector<std::string> none;
    return m_Items ? *m_Items : none;
}

// The prefixes of the language run time's modules, of the engine's modules and the names of the
// JSON and WebSocket packages are this build's own: "std", "Velmo.Engine", "nlohmann" and "boost".
PrefixList ObjectSerializerOptions::DefaultIgnoreNamespace() {
    static const PrefixList list{
        "System.CodeDom",
        "System.Collections.Specialized",
        "System.Collections.ObjectModel",
        "System.ComponentModel",
        "System.Data",
        "System.Deployment",
        "System.Diagnostics",
        "System.Drawing",
        "System.Dynamic",
        "System.Globalization",
        "System.IO",
        "System.Linq",
        "System.Management",
        "System.Media",
        "System.Net",
        "System.Numeric",
        "System.Reflection",
        "System.Resources",
        "System.Runtime",
        "System.Security",
        "System.StubHelpers",
        "System.Text",
        "System.Threading",
        "System.Timers",
        "System.Transactions",
        "System.Web",
        "System.Xml",
        "Microsoft.",
        "MS.",
        "std",
        "Velmo.Engine",
        "nunit",
        "xunit",
        "DOTween",
        "Velmo.LZ4",
        "LZ4",
        "Castle.Proxies",
    };
    return list;
}

PrefixList ObjectSerializerOptions::DefaultIgnoreAssembly() {
    // "Microsoft" has no trailing dot here, unlike in the namespace list, so it also matches a
    // module named just that.
    static const PrefixList list{
        "System.Configuration",
        "System.ComponentModel",
        "System.Data",
        "System.Security",
        "System.Transactions",
        "System.Xml",
        "Microsoft",
        "ICSharpCode",
        "I18N",
        "ExCSS",
        "Boo",
        "std",
        "Velmo.Engine",
        "nunit",
        "xunit",
        "Dapper",
        "DOTween",
        "Velmo.ServerBase.Net.",
        "Velmo.LZ4",
        "log4net",
        "LZ4",
        "MySqlConnector",
        "nlohmann",
        "SQLitePCLRaw",
        "Utf8Json",
        "boost",
        "DynamicProxyGenAssembly2",
    };
    return list;
}

}  // namespace Velmo::Serialization

#include "core/Serialization/ObjectSerializerOptions.h"

namespace Velmo::Serialization {

// The prefixes of the language run time's modules, of the engine's modules and the names of the
// JSON and WebSocket packages are this build's own: "std", "Velmo.Engine", "nlohmann" and "boost".
std::vector<std::string> ObjectSerializerOptions::DefaultIgnoreNamespace() {
    return {
        "System.CodeDom", "System.Collections.Specialized", "System.Collections.ObjectModel",
        "System.ComponentModel", "System.Data", "System.Deployment", "System.Diagnostics", "System.Drawing",
        "System.Dynamic", "System.Globalization", "System.IO", "System.Linq", "System.Management",
        "System.Media", "System.Net", "System.Numeric", "System.Reflection", "System.Resources",
        "System.Runtime", "System.Security", "System.StubHelpers", "System.Text", "System.Threading",
        "System.Timers", "System.Transactions", "System.Web", "System.Xml", "Microsoft.", "MS.", "std",
        "Velmo.Engine", "nunit", "xunit", "DOTween", "Velmo.LZ4", "LZ4", "Castle.Proxies",
    };
}

std::vector<std::string> ObjectSerializerOptions::DefaultIgnoreAssembly() {
    return {
        "System.Configuration", "System.ComponentModel", "System.Data", "System.Security", "System.Transactions",
        "System.Xml", "Microsoft", "ICSharpCode", "I18N", "ExCSS", "Boo", "std", "Velmo.Engine", "nunit", "xunit",
        "Dapper", "DOTween", "Velmo.ServerBase.Net.", "Velmo.LZ4", "log4net", "LZ4", "MySqlConnector",
        "nlohmann", "SQLitePCLRaw", "Utf8Json", "boost", "DynamicProxyGenAssembly2",
    };
}

}  // namespace Velmo::Serialization

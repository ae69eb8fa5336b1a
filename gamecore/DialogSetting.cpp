#include "gamecore/DialogSetting.h"

#include <string_view>

namespace GameCore {

std::vector<uint32_t> DialogSetting::ParseIds(const Velmo::String& column) {
    std::vector<uint32_t> ids;
    if (!column || column->empty()) return ids;
    std::string_view rest = *column;
    for (;;) {
        size_t cut = rest.find(';');
        std::string_view piece = rest.substr(0, cut);
        // Only digits (and an optional sign) as the table's integer columns accept them.
        ids.push_back(static_cast<uint32_t>(Velmo::Settings::XmlConvert::ToUInt64(piece, UINT32_MAX, "System.UInt32")));
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    return ids;
}

}  // namespace GameCore

/*
 * Turns a resolve text into item and amount pairs by cutting it into pieces and reading them two
 * at a time.
 */
#include "gamecore/ItemSystem/ResolveGetItem.h"

#include "gamecore/SettingText.h"

namespace GameCore::ItemSystem {

std::vector<ResolveGetItem> ResolveGetItem::Parse(std::string_view text) {
    std::vector<ResolveGetItem> items;
    if (text.empty()) return items;
    std::vector<std::string_view> pieces = SettingText::Split(text, "#/");
    // Pairing goes by position: "10#2/11" gives (10, 2) and the lone 11 is never read.
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
        std::optional<uint32_t> item = SettingText::TryParseUInt32(pieces[i]);
        std::optional<uint32_t> amount = SettingText::TryParseUInt32(pieces[i + 1]);
        if (item && amount) items.push_back({*item, *amount});
    }
    return items;
}

}  // namespace GameCore::ItemSystem

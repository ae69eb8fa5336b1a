/*
 * Turns a hero picker's choice into JSON text and back, and keeps that text in the player
 * preferences under the caller's key. Load passes the stored text through FromJson and Save writes
 * what ToJson gives, so the two must agree on the member names.
 */
#include "heroes/SelectInfo.h"

#include <nlohmann/json.hpp>

#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "core/Loggers/Logger.h"

using Velmo::Loggers::Logger;

std::string SelectInfo::ToJson() const {
    // The ordered type writes members in the order they are added; the plain json type would sort
    // them by name.
    nlohmann::ordered_json json;
    json["IsHaveHero"] = IsHaveHero;
    json["ElementSelect"] = ElementSelect;
    json["SortTarget"] = SortTarget;
    return json.dump();
}

std::optional<SelectInfo> SelectInfo::FromJson(std::string_view text, std::string_view key) {
    if (text.empty()) return std::nullopt;
    auto refuse = [&](std::string_view why) -> std::optional<SelectInfo> {
        Logger::Instance().Warning("SelectInfo: the preference '{0}' {1}; defaults used.", key, why);
        return std::nullopt;
    };
    // With exceptions turned off, a syntax error gives a discarded value instead of a throw.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return refuse("is not JSON");
    if (json.is_null()) return std::nullopt;
    if (!json.is_object()) return refuse("is not a JSON object");
    SelectInfo info;
    try {
        if (auto it = json.find("IsHaveHero"); it != json.end() && !it->is_null()) info.IsHaveHero = it->get<bool>();
        if (auto it = json.find("ElementSelect"); it != json.end() && !it->is_null())
            info.ElementSelect = it->get<std::vector<int32_t>>();
        if (auto it = json.find("SortTarget"); it != json.end() && !it->is_null()) info.SortTarget = it->get<int32_t>();
    } catch (const nlohmann::json::exception&) {
        // One bad member refuses the whole object: with "SortTarget":"2", an IsHaveHero already
        // read is dropped too.
        return refuse("has a value of the wrong type");
    }
    return info;
}

std::optional<SelectInfo> SelectInfo::Load(const std::string& key) {
    return FromJson(PlatformServices::RequirePreferences().GetString(key), key);
}

void SelectInfo::Save(const std::string& key) const {
    PlatformServices::RequirePreferences().SetString(key, ToJson());
    PlayerPrefsManager::Commit();
}

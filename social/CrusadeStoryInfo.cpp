/*
 * Loads and saves the story record as a small JSON object; what cannot be read falls back to a
 * default record, so loading does not fail on bad text.
 */
#include "social/CrusadeStoryInfo.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "core/Loggers/Logger.h"

namespace {

CrusadeStoryInfo ReadAsNew(const std::string& why) {
    Velmo::Loggers::Logger::Instance().Warning("CrusadeStoryInfo: the preference '{0}' {1}; read as new.",
                                               CrusadeStoryInfo::Key, why);
    return {};
}

}  // namespace

CrusadeStoryInfo CrusadeStoryInfo::Load() {
    const std::string text = PlatformServices::RequirePreferences().GetString(Key);
    // Returned before parsing, since empty text is not valid JSON and would log a warning on a
    // first run.
    if (text.empty()) return {};
    // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return ReadAsNew("is not a JSON object");
    CrusadeStoryInfo info;
    // A missing or null field keeps its default, but one of the wrong type rejects the whole
    // record: IsPlayed stored as 1 is not a boolean.
    if (const auto id = json.find("AccountId"); id != json.end() && !id->is_null()) {
        const auto parsed = id->is_string() ? Velmo::Guid::TryParse(id->get<std::string>()) : std::nullopt;
        if (!parsed) return ReadAsNew("has a bad AccountId");
        info.AccountId = *parsed;
    }
    if (const auto played = json.find("IsPlayed"); played != json.end() && !played->is_null()) {
        if (!played->is_boolean()) return ReadAsNew("has a bad IsPlayed");
        info.IsPlayed = played->get<bool>();
    }
    return info;
}

void CrusadeStoryInfo::Save() const {
    nlohmann::ordered_json json;
    json["AccountId"] = AccountId.ToString();
    json["IsPlayed"] = IsPlayed;
    auto& preferences = PlatformServices::RequirePreferences();
    preferences.SetString(Key, json.dump());
    // Committed at once: a kill before the next commit would play the story again.
    PlayerPrefsManager::Commit();
}

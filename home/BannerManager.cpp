/*
 * Keeps the pushed banners in a map by id, and reads and writes the device's record of the ones
 * already seen. Both span overloads end in the single-banner UpdateBanner, which stores a banner
 * and then asks for its two pictures; of the three, LoadBanner alone also raises IsLoad. The seen
 * record is separate from the map and travels as a small JSON object, which FromJson checks step
 * by step before it accepts the ids.
 */
#include "home/BannerManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/Assets/LoadTextureManager.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "core/Loggers/Logger.h"

using Velmo::Loggers::Logger;

namespace {

// The downloader refuses a name that is no plain picture name.
void PreLoad(const Velmo::String& picture) {
    const std::string& name = Velmo::StrOrEmpty(picture);
    if (name.empty()) return;
    if (LoadTextureManager* pictures = GData::LoadTexture())
        pictures->PreLoadImage(std::string(LoadTextureManager::BANNER_PATH) + name);
}

}  // namespace

void BannerManager::UpdateBanner(std::shared_ptr<BannerData> banner) {
    if (!banner) return;
    // The move takes effect inside the assignment, after the id has been read. From here on the
    // banner is reached through the map's pointer, as the parameter is empty.
    const BannerData& stored = *(Banners[banner->UniqueId] = std::move(banner));
    PreLoad(stored.MainPic);
    PreLoad(stored.BannerPic);
}

void BannerManager::UpdateBanner(std::span<const std::shared_ptr<BannerData>> banners) {
    for (const auto& banner : banners) UpdateBanner(banner);
}

void BannerManager::LoadBanner(std::span<const std::shared_ptr<BannerData>> banners) {
    UpdateBanner(banners);
    IsLoad = true;
}

std::vector<std::shared_ptr<BannerManager::BannerData>> BannerManager::GetBanners() const {
    // The map is in id order already; a stable partition keeps it within each group.
    std::vector<std::shared_ptr<BannerData>> out;
    out.reserve(Banners.size());
    for (const auto& [id, banner] : Banners) out.push_back(banner);
    // With ids 3, 5 and 8 and only 5 pinned, the result is 5, 3, 8.
    std::stable_partition(out.begin(), out.end(), [](const auto& banner) { return banner->IsToppint; });
    return out;
}

bool BannerPrompt::Contains(int64_t uniqueId) const {
    return std::find(PromptInfo.begin(), PromptInfo.end(), uniqueId) != PromptInfo.end();
}

std::string BannerPrompt::ToJson() const {
    nlohmann::ordered_json json;
    json["PromptInfo"] = PromptInfo;
    return json.dump();
}

BannerPrompt BannerPrompt::FromJson(std::string_view text) {
    if (text.empty()) return {};
    auto refuse = [](std::string_view why) {
        Logger::Instance().Warning("BannerPrompt: the preference '{0}' {1}; read as no banner seen.", Key, why);
        return BannerPrompt{};
    };
    // With exceptions turned off, a broken text comes back as a discarded value instead of
    // throwing.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return refuse("is not JSON");
    if (!json.is_object()) return refuse("is not a JSON object");
    BannerPrompt prompt;
    const auto it = json.find("PromptInfo");
    if (it == json.end() || it->is_null()) return prompt;
    if (!it->is_array()) return refuse("has a PromptInfo that is not an array");
    for (const auto& id : *it) {
        // One bad entry drops the whole record, ids already read included. 3.0 is refused too,
        // since it parses as a floating-point number.
        if (!id.is_number_integer()) return refuse("has a PromptInfo entry that is not a whole number");
        prompt.PromptInfo.push_back(id.get<int64_t>());
    }
    return prompt;
}

BannerPrompt BannerPrompt::Load() { return FromJson(PlatformServices::RequirePreferences().GetString(Key)); }

void BannerPrompt::Save() const {
    auto& preferences = PlatformServices::RequirePreferences();
    preferences.SetString(Key, ToJson());
    PlayerPrefsManager::Commit();
}

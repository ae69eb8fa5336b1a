// The banners the server pushes at login, kept by id for the home carousel, its red dot and the
// banner window; their pictures start downloading as they arrive. The device remembers which
// banners the player has seen ("BANNER_PROMPT").
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/GData.h"
#include "gamecore/BannerSystem/Structure/BannerData.h"

class BannerManager : public ClientStore {
public:
    using BannerData = GameCore::BannerSystem::Structure::BannerData;

    static constexpr StoreSlot Slot = StoreSlot::BannerManager;
    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    // Nothing is ever removed: a later push replaces the ids it sends.
    std::map<int64_t, std::shared_ptr<BannerData>> Banners;
    bool IsLoad = false;

    // Stores the banner under its id and starts downloading its pictures; a null one is ignored.
    void UpdateBanner(std::shared_ptr<BannerData> banner);
    void UpdateBanner(std::span<const std::shared_ptr<BannerData>> banners);
    void LoadBanner(std::span<const std::shared_ptr<BannerData>> banners);
    // Pinned ones first, each group by id ascending; the contents at the time of the call.
    std::vector<std::shared_ptr<BannerData>> GetBanners() const;
};

// The banners the player has seen, in the order first seen, as the device keeps them under the
// global key "BANNER_PROMPT".
struct BannerPrompt {
    static inline const std::string Key = "BANNER_PROMPT";

    std::vector<int64_t> PromptInfo;

    bool Contains(int64_t uniqueId) const;
    std::string ToJson() const;
    // A missing, empty or unreadable text reads as an empty record (the last with a log line).
    static BannerPrompt FromJson(std::string_view text);
    static BannerPrompt Load();
    void Save() const;
};

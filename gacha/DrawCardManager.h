// The draw pools the server runs, by their unique id in the order they arrived, with the loaded
// flag, the one flag that keeps two draws from being asked at once, and the built-in pools the
// server never sends.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/GData.h"
#include "core/Collections/Dictionary.h"
#include "core/System/DateTime.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardData.h"

namespace GameCore {
class GameSettingContext;
}

class DrawCardManager : public ClientStore {
public:
    static constexpr StoreSlot Slot = StoreSlot::DrawCardManager;
    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    using DrawCardData = GameCore::HeroSystem::Protocols::Structure::DrawCardData;
    using DrawCardPtr = std::shared_ptr<DrawCardData>;

    // The ids of the built-in pools.
    static constexpr int64_t StageDrawUID = 99999;
    static constexpr int64_t NewbieDrawUID = 99998;
    static constexpr int64_t SRTicketDrawUID = 99997;
    static constexpr int64_t SSRTicketDrawUID = 99996;
    static constexpr int64_t GuideDrawUID = -1;

    explicit DrawCardManager(const GameCore::GameSettingContext& settings) : m_Settings(&settings) {}

    bool IsLoad = false;
    // A draw request, a tutorial draw or its confirmation is pending: every draw entry point
    // does nothing while it is set.
    bool DrawBtnLock = false;
    // Insertion-ordered; a replaced pool keeps its place.
    Velmo::Collections::Dictionary<int64_t, DrawCardPtr> Datas;

    // Stores every pool as UpdateDrawCard does, then marks the store loaded.
    void LoadDrawCard(std::span<const DrawCardPtr> datas);
    void UpdateDrawCard(std::span<const DrawCardPtr> datas);
    // Starts the banner picture's download, then stores the pool under its UniqueId; a missing
    // record is skipped.
    void UpdateDrawCard(const DrawCardPtr& data);
    // Forgets the held pools, then stores the given ones; the loaded flag stays as it is.
    void ReloadDrawCards(std::span<const DrawCardPtr> datas);

    // The pools open at `now` (the server time by default), stable by Order.
    std::vector<DrawCardPtr> GetDrawCards() const;
    std::vector<DrawCardPtr> GetDrawCards(Velmo::DateTime now) const;
    // The stored pool, or none.
    DrawCardPtr GetDrawCard(int64_t drawCardId) const;

    // The built-in pools, built afresh on every call.
    DrawCardPtr GetMainStoryDrawCardData(uint32_t groupId, uint32_t addGroupId, const std::string& banner) const;
    DrawCardPtr GetNewbieDrawCardData() const;
    DrawCardPtr GetSRTicketDrawCardData() const;
    DrawCardPtr GetSSRTicketDrawCardData() const;
    // The tutorial pool: no single draw, an empty banner.
    DrawCardPtr CreateGuidDrawCardData() const;

    // "DrawCard/" + the pool's banner, the remote picture's path.
    static std::string BannerPath(const DrawCardData& data);

private:
    const GameCore::GameSettingContext* m_Settings;
};

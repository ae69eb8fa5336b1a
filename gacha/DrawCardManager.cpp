/*
 * Keeps the draw pools in a dictionary keyed by UniqueId and answers which of them are open. A
 * load, an update and a reload all funnel into the single-pool UpdateDrawCard, so a pool is
 * treated alike however it arrives. The readers hand out shared pointers, so a caller holds the
 * stored record itself and its changes show up in the store. The built-in pools are made from the
 * settings on request and are not put into Datas here.
 */
#include "gacha/DrawCardManager.h"

#include <algorithm>

#include "app/Assets/LoadTextureManager.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"

using GameCore::ParameterDefine;

void DrawCardManager::UpdateDrawCard(const DrawCardPtr& data) {
    if (!data) return;
    // Without a texture manager the preload is skipped and the pool is still stored.
    if (LoadTextureManager* pictures = GData::LoadTexture()) pictures->PreLoadImage(BannerPath(*data));
    Datas.Set(data->UniqueId, data);
}

void DrawCardManager::UpdateDrawCard(std::span<const DrawCardPtr> datas) {
    for (const auto& data : datas) UpdateDrawCard(data);
}

void DrawCardManager::LoadDrawCard(std::span<const DrawCardPtr> datas) {
    UpdateDrawCard(datas);
    // Set last, and also for an empty list: a server without pools still counts as loaded.
    IsLoad = true;
}

void DrawCardManager::ReloadDrawCards(std::span<const DrawCardPtr> datas) {
    // Clearing first drops the pools absent from the new list and restarts the arrival order,
    // which a plain update would keep.
    Datas.Clear();
    UpdateDrawCard(datas);
}

std::vector<DrawCardManager::DrawCardPtr> DrawCardManager::GetDrawCards() const {
    return GetDrawCards(GData::ServerTime());
}

std::vector<DrawCardManager::DrawCardPtr> DrawCardManager::GetDrawCards(Velmo::DateTime now) const {
    std::vector<DrawCardPtr> open;
    for (const auto& [id, data] : Datas)
        if (data && data->IsOpen(now)) open.push_back(data);
    // Arrival order decides between equal Orders: 2, 1, 1 becomes the two 1s as they arrived, then
    // the 2. Only the local list is sorted, not Datas.
    std::stable_sort(open.begin(), open.end(),
                     [](const DrawCardPtr& a, const DrawCardPtr& b) { return a->Order < b->Order; });
    return open;
}

DrawCardManager::DrawCardPtr DrawCardManager::GetDrawCard(int64_t drawCardId) const {
    const DrawCardPtr* found = Datas.Find(drawCardId);
    return found ? *found : nullptr;
}

DrawCardManager::DrawCardPtr DrawCardManager::GetMainStoryDrawCardData(uint32_t groupId, uint32_t addGroupId,
                                                                       const std::string& banner) const {
    return DrawCardData::CreateMainStageDrawCardData(*m_Settings, groupId, addGroupId, Velmo::String(banner));
}

DrawCardManager::DrawCardPtr DrawCardManager::GetNewbieDrawCardData() const {
    return DrawCardData::CreateNewbieDrawCardData(*m_Settings);
}

DrawCardManager::DrawCardPtr DrawCardManager::GetSRTicketDrawCardData() const {
    return DrawCardData::CreateSRTicketDrawCardData(*m_Settings);
}

DrawCardManager::DrawCardPtr DrawCardManager::GetSSRTicketDrawCardData() const {
    return DrawCardData::CreateSSRTicketDrawCardData(*m_Settings);
}

DrawCardManager::DrawCardPtr DrawCardManager::CreateGuidDrawCardData() const {
    using Ext = GameCore::GameSettingContextExtensions;
    auto data = std::make_shared<DrawCardData>();
    data->UniqueId = GuideDrawUID;
    data->GroupId = Ext::GetParameter<uint32_t>(*m_Settings, ParameterDefine::GuideDrawCardId);
    // Nine from GroupId and one from AddGroupId make up the ten of the ten-draw.
    data->Times = 9;
    data->AddGroupId = Ext::GetParameter<uint32_t>(*m_Settings, ParameterDefine::GuideAddDrawCardId);
    data->AddTimes = 1;
    data->TenDrawShops = {Ext::GetParameter<uint32_t>(*m_Settings, ParameterDefine::GuideDrawCardShopId)};
    data->Banner = std::string();
    return data;
}

std::string DrawCardManager::BannerPath(const DrawCardData& data) {
    return std::string(LoadTextureManager::DRAW_CARD_PATH) + Velmo::StrOrEmpty(data.Banner);
}

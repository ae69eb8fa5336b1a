#include "gacha/DrawCardManager.h"

void DrawCardManager::UpdateDrawCard(std::span<const std::shared_ptr<DrawCardData>> datas) {
    for (const auto& data : datas)
        if (data) Datas.Set(data->UniqueId, data);
}

void DrawCardManager::LoadDrawCard(std::span<const std::shared_ptr<DrawCardData>> datas) {
    UpdateDrawCard(datas);
    IsLoad = true;
}

void DrawCardManager::ReloadDrawCards(std::span<const std::shared_ptr<DrawCardData>> datas) {
    Datas.Clear();
    UpdateDrawCard(datas);
}

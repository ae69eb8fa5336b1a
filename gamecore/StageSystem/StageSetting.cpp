#include "gamecore/StageSystem/StageSetting.h"

#include <string>

#include "gamecore/SettingText.h"

namespace GameCore::StageSystem {
namespace {

StageSetting::AreaIndex& Storage() {
    static StageSetting::AreaIndex index;
    return index;
}

}  // namespace

bool StageSetting::OnLoadFinished() {
    if (Id != 0 && AreaStage != 0) {
        // A row that no shared pointer owns (built in place) cannot be kept alive by the index.
        if (auto self = weak_from_this().lock()) Storage()[AreaStage].push_back(std::move(self));
    }
    ParseMonsters();
    return Id != 0;
}

void StageSetting::ParseMonsters() {
    Monsters.clear();
    CameraDistances.clear();
    CameraLookAtXs.clear();
    CameraLookAtYs.clear();
    const std::string& text = Velmo::StrOrEmpty(MonsterInfo);
    if (text.empty()) return;
    for (std::string_view wave : SettingText::Split(text, "@")) {
        if (wave.empty()) continue;
        std::vector<std::string_view> parts = SettingText::Split(wave, "=");
        std::string_view camera, monsters = wave;
        if (parts.size() >= 2) {
            camera = parts[0];
            monsters = parts[1];
        }
        float distance = 0, lookAtX = 0, lookAtY = 0;
        if (!camera.empty()) {
            std::vector<std::string_view> fields = SettingText::Split(camera, "#");
            if (fields.size() >= 3) {
                distance = SettingText::TryParseSingle(fields[0]).value_or(0.0f);
                lookAtX = SettingText::TryParseSingle(fields[1]).value_or(0.0f);
                lookAtY = SettingText::TryParseSingle(fields[2]).value_or(0.0f);
            }
        }
        CameraDistances.push_back(distance);
        CameraLookAtXs.push_back(lookAtX);
        CameraLookAtYs.push_back(lookAtY);
        if (monsters.empty()) continue;
        std::vector<uint32_t> ids = SettingText::ParseUInt32List(monsters, "#", "Stage " + std::to_string(Id) + " monster");
        if (!ids.empty()) Monsters.push_back(std::move(ids));
    }
}

std::vector<SupportNPC> StageSetting::SupportNPCs() const {
    std::vector<SupportNPC> npcs;
    const std::string& text = Velmo::StrOrEmpty(SupportNPCInfo);
    if (text.empty()) return npcs;
    const std::string what = "Stage " + std::to_string(Id) + " support_npc";
    for (std::string_view entry : SettingText::Split(text, "/")) {
        if (entry.empty()) continue;
        std::vector<uint32_t> fields = SettingText::ParseUInt32List(entry, "#", what);
        if (fields.size() < 4) continue;
        npcs.push_back({fields[0], static_cast<int32_t>(fields[1]), static_cast<int32_t>(fields[2]),
                        static_cast<int32_t>(fields[3])});
    }
    return npcs;
}

uint32_t StageSetting::GetCrusadeBoss() const {
    if (Monsters.empty() || Monsters.front().empty()) return 0;
    return Monsters.front().front();
}

const StageSetting::AreaIndex& StageSetting::StagesOfAreaStage() { return Storage(); }

const std::vector<std::shared_ptr<const StageSetting>>* StageSetting::GetAreaStages(uint32_t areaStageId) {
    auto it = Storage().find(areaStageId);
    return it == Storage().end() ? nullptr : &it->second;
}

void StageSetting::StaticDataClear() { Storage().clear(); }

}  // namespace GameCore::StageSystem

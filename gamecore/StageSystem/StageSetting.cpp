/*
 * Turns the text columns of a stage row into numbers and maintains the index from area to stages.
 * When a row is loaded it is filed in the load check's index and its waves are parsed into the
 * row's own lists. Support NPCs are instead parsed anew on each call. Lookups read the index of a
 * given context or the one in use, and share one search helper.
 */
#include "gamecore/StageSystem/StageSetting.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/System/Errors.h"
#include "gamecore/GameSettingRowIndexes.h"
#include "gamecore/SettingText.h"

namespace GameCore::StageSystem {
namespace {

// The result points at the vector inside the map, so it holds only until the index is cleared;
// growth of the map does not move it.
const std::vector<std::shared_ptr<const StageSetting>>* Find(const StageSetting::AreaIndex& index, uint32_t areaStageId) {
    auto it = index.find(areaStageId);
    return it == index.end() ? nullptr : &it->second;
}

// The piece of `text` from `from` to the next `separator` (or the end); `from` moves past it, to
// npos after the last piece.
std::string_view NextPiece(std::string_view text, char separator, size_t& from) {
    // `from` must not be npos on entry, as substr would throw. A trailing separator still yields a
    // last empty piece: "5#" gives "5", then "".
    size_t at = text.find(separator, from);
    std::string_view piece = text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from);
    from = at == std::string_view::npos ? std::string_view::npos : at + 1;
    return piece;
}

}  // namespace

bool StageSetting::OnLoadFinished() {
    if (Id != 0 && AreaStage != 0) {
        // A row that no shared pointer owns (built in place) cannot be kept alive by the index.
        if (auto self = weak_from_this().lock())
            GameSettingContext::IndexesForLoadCheck().StagesOfAreaStage[AreaStage].push_back(std::move(self));
    }
    // Runs for a row with Id 0 too, so a malformed monster field throws even in a row that would
    // be dropped.
    ParseMonsters();
    return Id != 0;
}

// Waves split at "@"; a wave is "camera=monsters" or the monsters alone; the camera is
// "distance#x#y". Read where the text lies: a stage table's many rows each have several waves.
void StageSetting::ParseMonsters() {
    // Emptied first so that parsing the same row again replaces the lists instead of adding to
    // them.
    Monsters.clear();
    CameraDistances.clear();
    CameraLookAtXs.clear();
    CameraLookAtYs.clear();
    const std::string& text = Velmo::StrOrEmpty(MonsterInfo);
    if (text.empty()) return;
    for (size_t next = 0; next != std::string_view::npos;) {
        std::string_view wave = NextPiece(text, '@', next);
        // An empty wave, as between the signs of "@@", adds neither a camera nor monsters.
        if (wave.empty()) continue;
        std::string_view camera, monsters = wave;
        if (wave.find('=') != std::string_view::npos) {
            size_t part = 0;
            camera = NextPiece(wave, '=', part);
            monsters = NextPiece(wave, '=', part);  // parts after the second are ignored
        }
        float distance = 0, lookAtX = 0, lookAtY = 0;
        size_t field = 0;
        std::string_view fields[3];
        int found = 0;
        while (found < 3 && field != std::string_view::npos) fields[found++] = NextPiece(camera, '#', field);
        // A camera needs three fields; a fourth is ignored. "8#1#2" gives distance 8 and look-at
        // point (1, 2), while "8#1" leaves all three at 0, as does a wave without a camera.
        if (found == 3) {
            distance = SettingText::TryParseSingle(fields[0]).value_or(0.0f);
            lookAtX = SettingText::TryParseSingle(fields[1]).value_or(0.0f);
            lookAtY = SettingText::TryParseSingle(fields[2]).value_or(0.0f);
        }
        // Stored before the monsters are checked, so positions in the lists can differ:
        // "8#1#2=@101#102" gives two cameras, (8, 1, 2) and (0, 0, 0), but one monster wave, {101,
        // 102}.
        CameraDistances.push_back(distance);
        CameraLookAtXs.push_back(lookAtX);
        CameraLookAtYs.push_back(lookAtY);
        if (monsters.empty()) continue;
        std::vector<uint32_t> ids;
        if (std::optional<std::string_view> bad = SettingText::TryParseUInt32List(monsters, "#", ids))
            throw Velmo::FormatException(
                SettingText::IdList::ErrorText("Stage " + std::to_string(Id) + " monster", monsters, *bad));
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
        // Fields after the fourth are ignored: "101#30#5#2#9" gives hero 101 with levels 30, 5 and
        // 2. The numbers are parsed before this test, so a bad one throws even in an entry too
        // short to keep.
        if (fields.size() < 4) continue;
        npcs.push_back({fields[0], static_cast<int32_t>(fields[1]), static_cast<int32_t>(fields[2]),
                        static_cast<int32_t>(fields[3])});
    }
    return npcs;
}

uint32_t StageSetting::GetCrusadeBoss() const {
    // ParseMonsters stores no empty wave, but Monsters is public and can be filled elsewhere, so
    // both levels are tested before front().
    if (Monsters.empty() || Monsters.front().empty()) return 0;
    return Monsters.front().front();
}

const StageSetting::AreaIndex& StageSetting::StagesOfAreaStage(const GameSettingContext& context) {
    return context.Indexes().StagesOfAreaStage;
}

const StageSetting::AreaIndex& StageSetting::StagesOfAreaStage() {
    return GameSettingContext::IndexesInUse().StagesOfAreaStage;
}

const std::vector<std::shared_ptr<const StageSetting>>* StageSetting::GetAreaStages(const GameSettingContext& context,
                                                                                    uint32_t areaStageId) {
    return Find(context.Indexes().StagesOfAreaStage, areaStageId);
}

const std::vector<std::shared_ptr<const StageSetting>>* StageSetting::GetAreaStages(uint32_t areaStageId) {
    return Find(GameSettingContext::IndexesInUse().StagesOfAreaStage, areaStageId);
}

// Also drops the index's shared ownership of its rows, and ends the validity of pointers got
// earlier from GetAreaStages for this index.
void StageSetting::StaticDataClear() { GameSettingContext::IndexesInUse().StagesOfAreaStage.clear(); }

}  // namespace GameCore::StageSystem

/*
 * Builds the stage screens' atlases by giving Atlases::FromTables a callback that collects sprite
 * names from the settings tables.
 */
#include "stages/StageAtlases.h"

#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/StageSystem/AreaStageSetting.h"
#include "gamecore/StageSystem/StageSetting.h"

namespace StageAtlases {

using GameCore::GameSettingContext;

Atlases::AtlasPtr AreaPictures(std::string name) {
    // The plus sign turns the lambda into a plain function pointer, so it cannot capture and works
    // from the settings passed in.
    return Atlases::FromTables(
        std::move(name), +[](const GameSettingContext& s, std::vector<std::string>& names) {
            if (!s.AreaStage) return;
            for (const auto& row : *s.AreaStage) names.push_back(Velmo::StrOrEmpty(row->Pic));
        });
}

Atlases::AtlasPtr StoryPictures(std::string name) {
    return Atlases::FromTables(
        std::move(name), +[](const GameSettingContext& s, std::vector<std::string>& names) {
            // Without the table no names are added.
            if (!s.Stage) return;
            for (const auto& row : *s.Stage) names.push_back(Velmo::StrOrEmpty(row->StoryPic));
        });
}

Atlases::AtlasPtr FirstPassIcons(std::string name) {
    return Atlases::FromTables(
        std::move(name), +[](const GameSettingContext& s, std::vector<std::string>& names) {
            // Needs both tables: the stage row gives the item id, the item row its icon. Unknown
            // items are skipped.
            if (!s.Stage || !s.Item) return;
            for (const auto& row : *s.Stage)
                if (const auto* item = s.Item->Find(row->FirstPassItemId))
                    names.push_back(Velmo::StrOrEmpty(item->Icon));
        });
}

}  // namespace StageAtlases

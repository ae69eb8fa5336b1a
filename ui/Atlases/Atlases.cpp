#include "ui/Atlases/Atlases.h"

#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "ui/UIHost.h"

#include <algorithm>

using namespace Velmo::Engine;

namespace Atlases {

AtlasPtr Named(std::string name, std::vector<std::string> sprites) {
    std::vector<std::shared_ptr<Sprite>> list;
    list.reserve(sprites.size());
    for (auto& s : sprites) list.push_back(Sprite::Placeholder(std::move(s)));
    return std::make_shared<SpriteAtlas>(std::move(name), std::move(list));
}

AtlasPtr FromTables(std::string name, Collect collect, std::vector<std::string> extra) {
    return std::make_shared<SpriteAtlas>(
        std::move(name), [collect = std::move(collect), extra = std::move(extra)](std::string_view sprite) {
            if (std::find(extra.begin(), extra.end(), sprite) != extra.end()) return true;
            UIHost* host = UIHost::Current();
            const GameCore::GameSettingContext* settings = host ? host->Settings() : nullptr;
            if (!settings || sprite.empty()) return false;
            std::vector<std::string> names;
            collect(*settings, names);
            return std::find(names.begin(), names.end(), sprite) != names.end();
        });
}

AtlasPtr ItemIcons(std::string name, std::string folder) {
    return FromTables(std::move(name), [folder = std::move(folder)](const GameCore::GameSettingContext& s,
                                                                    std::vector<std::string>& names) {
        if (!s.Item) return;
        for (const auto& row : *s.Item)
            if (Velmo::StrOrEmpty(row->FolderName) == folder) names.push_back(Velmo::StrOrEmpty(row->Icon));
    });
}

AtlasPtr HeroItemIcons(std::string name) {
    return FromTables(std::move(name), [](const GameCore::GameSettingContext& s, std::vector<std::string>& names) {
        if (!s.Item) return;
        for (const auto& row : *s.Item)
            if (row->ItemFeature == GameCore::ItemSystem::ItemFeature::GetHero)
                names.push_back(Velmo::StrOrEmpty(row->Icon));
    });
}

AtlasPtr HeroPictures(std::string name) {
    return FromTables(std::move(name), [](const GameCore::GameSettingContext& s, std::vector<std::string>& names) {
        // 0 is no group.
        const auto add = [&names](uint32_t id) {
            if (id != 0) names.push_back(std::to_string(id));
        };
        if (s.HeroBook)
            for (const auto& row : *s.HeroBook) add(row->Id);
        if (s.Hero)
            for (const auto& row : *s.Hero) {
                add(row->BaseGroupID);
                add(row->SubGroupID);
            }
    });
}

std::vector<std::string> Numbered(std::string_view format, int first, int last) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) {
        std::string s(format);
        const auto at = s.find("{0}");
        if (at != std::string::npos) s.replace(at, 3, std::to_string(i));
        names.push_back(std::move(s));
    }
    return names;
}

}  // namespace Atlases

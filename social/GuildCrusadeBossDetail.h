// The raid page's boss popup: the guild's current boss with its element, level, remaining health
// and description. It reads the guild's progress and the game data and sends nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCrusadeData.h"
#include "ui/Escape/EscapeEntry.h"

class GuildCrusadeBossDetail : public Velmo::Engine::Component {
public:
    static constexpr uint32_t BossHPTextId = 5707;
    static constexpr uint32_t BossLevelTextId = 5706;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> BossName{"GuildCrusadeBossDetail.BossName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BossLevel{"GuildCrusadeBossDetail.BossLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BossHP{"GuildCrusadeBossDetail.BossHP"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BossComment{"GuildCrusadeBossDetail.BossComment"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> BossHPBar{"GuildCrusadeBossDetail.BossHPBar"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Element{"GuildCrusadeBossDetail.Element"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> BossPic{"GuildCrusadeBossDetail.BossPic"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"GuildCrusadeBossDetail.ElementAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BossPicAtlas{"GuildCrusadeBossDetail.BossPicAtlas"};

    // Without progress the week-1 boss at full health. Without a boss the popup stays unfilled but
    // its back key still closes it.
    void SetData(const std::shared_ptr<const GameCore::Guilds::Protocols::Structure::GuildCrusadeData>& guildCrusade,
                 uint32_t crusadeGroup);
    void CloseWnd();

    // The health bar's fill: remaining over the boss's health, empty for a boss without health.
    static float HPFill(int64_t remaining, int64_t hp);

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

private:
    EscapeEntry m_Escape;
};

void BuildGuildCrusadeBossDetail(Velmo::Engine::SceneObject& root);

// One entry of the raid page's attack strip: who attacked which boss, for how much, and how long ago.
#pragma once

#include <string>

#include "engine/Assets/AssetRef.h"
#include "core/System/DateTime.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Label.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCrusadeData.h"

class GuildCrusadeReportObj : public Velmo::Engine::Component {
public:
    static constexpr uint32_t BossNameTextId = 5743;
    static constexpr uint32_t HurtTextId = 5744;
    static constexpr uint32_t DaysAgoTextId = 5762;
    static constexpr uint32_t HoursAgoTextId = 5763;
    static constexpr uint32_t MinutesAgoTextId = 5764;
    static constexpr uint32_t SecondsAgoTextId = 5765;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> PlayName{"GuildCrusadeReportObj.PlayName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BossName{"GuildCrusadeReportObj.BossName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Hurt{"GuildCrusadeReportObj.Hurt"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Time{"GuildCrusadeReportObj.Time"};

    // Without a boss for the record's group and week the entry stays as it was made.
    void SetData(const std::string& playName,
                 const GameCore::Guilds::Protocols::Structure::GuildCrusadePersonalRecord& record);

    // The age of an attack at `now`, in the largest unit that holds at least one.
    static std::string AgeText(Velmo::DateTime now, Velmo::DateTime updateTime);

    void visitRefs(Velmo::Engine::RefVisitor& v) override;
};

void BuildGuildCrusadeReportObj(Velmo::Engine::SceneObject& root);

// Headers of a guild summary: its title, member count and president, and, while the player has
// applied to it, its recruit description. Their arguments are set before they start.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Label.h"
#include "gamecore/Guilds/Protocols/Structure/GuildData.h"

class GuildInfoBase : public Velmo::Engine::Component {
public:
    template <class T>
    using Ref = Velmo::Engine::Ref<T>;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> Title{"GuildInfoBase.Title"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> MemberCount{"GuildInfoBase.MemberCount"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> President{"GuildInfoBase.President"};

    bool Started() const { return m_Started; }
    // Name and level may change at any time; the title follows once started.
    void SetName(std::string name);
    void SetLevel(uint8_t level);
    // Only before it starts.
    void SetMembers(uint16_t members);
    void SetPresidentName(std::string name);

protected:
    void start() override { StartStep(); }
    virtual void StartStep();
    virtual void UpdateTitleView();

    std::optional<std::string> m_Name;
    uint8_t m_Level = 0;
    uint16_t m_Members = 0;
    std::optional<std::string> m_PresidentName;
    bool m_Started = false;
};

class GuildInfoInApplying : public GuildInfoBase {
public:
    using SummaryPtr = std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildSummaryData>;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> RecruitDescription{"GuildInfoInApplying.RecruitDescription"};

    const SummaryPtr& Data() const { return m_Data; }
    // Only before it starts; copies the summary's name, level, president and member count.
    void SetData(SummaryPtr data);

protected:
    void StartStep() override;

private:
    SummaryPtr m_Data;
};

void BuildGuildInfoBase(Velmo::Engine::SceneObject& root);
void BuildGuildInfoInApplying(Velmo::Engine::SceneObject& root);

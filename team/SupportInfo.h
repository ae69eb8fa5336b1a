// One candidate for a sortie's support hero: a stage's built-in support, a friend or passer-by who
// lends heroes, or a guild member. It holds the lent hero of the element slot on offer, as the lent
// record the battle request carries and as a battle hero in the support style the player chose.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gamecore/BattleSystem/BattleStyleSetting.h"
#include "gamecore/FriendSystem/Protocols/Structure/FriendInfo.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCharacterData.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "team/TeamHeroes.h"

class SupportInfo {
public:
    enum class RelationType : uint8_t { System = 0, Stranger = 1, Friend = 2, Guild = 3 };
    using FriendPtr = std::shared_ptr<GameCore::FriendSystem::Protocols::Structure::FriendInfo>;
    using GuildCharacterPtr = std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildCharacterData>;
    using SupportHeroPtr = std::shared_ptr<GameCore::FriendSystem::Protocols::Structure::SupportHero>;

    static constexpr uint32_t SystemNameText = 224;

    FriendPtr Friend;
    GuildCharacterPtr GuildCharacter;
    TeamHeroes::BattleHeroPtr Hero;
    SupportHeroPtr SupportHeroInfo;
    std::string InviteId;
    std::string Name;
    RelationType Relation = RelationType::System;

    // A stage's built-in support: fights in style A at full HP whatever slot is offered.
    explicit SupportInfo(const GameCore::StageSystem::SupportNPC& npc);
    // A friend or passer-by; a friend only while the friend store holds the invite id.
    explicit SupportInfo(FriendPtr friendInfo);
    explicit SupportInfo(GuildCharacterPtr guildCharacter);

    int64_t HP() const { return Hero ? Hero->HP() : 0; }
    int32_t ATK() const { return Hero ? Hero->Atk() : 0; }
    const GameCore::BattleSystem::BattleStyleSetting* StyleA() const { return Hero ? Hero->StyleA() : nullptr; }
    const GameCore::BattleSystem::BattleStyleSetting* StyleB() const { return Hero ? Hero->StyleB() : nullptr; }

    // The lent hero of slot `element` (0 any, 1 to 6 land to dark), rebuilt in the chosen style.
    void SelectElement(int32_t element);
    void SetSupportHero(int32_t element);
    // The battle hero in the stored support style with its lent equipment at full HP; none
    // without a lent hero.
    void ResetStyle();
    // Writes the stored support style into the lent record the battle request carries.
    void RecordHeroStyle();

private:
    bool m_System = false;
};

using SupportInfoPtr = std::shared_ptr<SupportInfo>;

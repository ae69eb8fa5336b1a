// Small display rules that the battle HUD and the screens outside the battle share: style
// pictures, skill icons and target names, a style's skill page, and unit placement read from the
// model. Each reads battle or table data and returns what to show; none changes the battle.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/System/Guid.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/UI/Image.h"
#include "gamecore/BattleSystem/BattleStyleSetting.h"
#include "gamecore/BattleSystem/SkillEffectInfo.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/battle/Model/SkillInfo.h"

namespace GameCore {
class GameSettingContext;
}
namespace GameCore::HeroSystem {
class HeroSetting;
}
namespace GameCore::BattleSystem::Protocols {
class M2C_BattleEnd;
}
namespace GameCore::BattleSystem::Protocols::Structure {
class AddExpHero;
}
namespace GameCore::BattleSystem::Model {
class BattleHero;
class BattleModel;
class BattleUnit;
}  // namespace GameCore::BattleSystem::Model

class DefenderInfo;

struct BattleExtensions {
    // The style word for "{0}" of `format`; a style without word clears the sprite.
    static void SetStylePic(const GameCore::BattleSystem::BattleStyleSetting* style, Velmo::Engine::Image* image,
                            const std::shared_ptr<Velmo::Engine::SpriteAtlas>& atlas, const std::string& format);
    static const GameCore::HeroSystem::HeroSetting*
    GetSetting(const GameCore::BattleSystem::Protocols::Structure::AddExpHero* hero);
    static const GameCore::HeroSystem::HeroSetting*
    GetSetting(const GameCore::GameSettingContext& context,
               const GameCore::BattleSystem::Protocols::Structure::AddExpHero* hero);
    static int32_t GetMaxLevel(const GameCore::BattleSystem::Protocols::Structure::AddExpHero* hero);
    static int32_t GetMaxLevel(const GameCore::GameSettingContext& context,
                               const GameCore::BattleSystem::Protocols::Structure::AddExpHero* hero);
    // A borrowed support hero, judged against the player's account.
    static bool IsSupport(const GameCore::BattleSystem::Model::BattleHero* hero);
    static bool IsSupport(const GameCore::BattleSystem::Model::BattleHero* hero, const Velmo::Guid& accountId);
    static std::string Icon(const GameCore::BattleSystem::Model::SkillInfo* skill);
    static std::string TargetName(const GameCore::BattleSystem::SkillEffectInfo* skill);
    static std::string TargetName(const GameCore::BattleSystem::SkillSetting* skill);
    static std::string TargetName(const GameCore::BattleSystem::Model::SkillInfo* skill);
    static std::vector<GameCore::BattleSystem::Model::SkillInfoPtr>
    GetShowSkill(const GameCore::BattleSystem::Model::BattleHero* hero, bool isStyleA);
    static bool NeedShow(const DefenderInfo* info, const Velmo::Guid& uniqueId);
    static std::optional<Velmo::Engine::Vector2> Position(const GameCore::BattleSystem::Model::BattleUnit* unit);
    static Velmo::Engine::Vector3 Scale(const GameCore::BattleSystem::Model::BattleUnit* unit);
    static Velmo::Engine::Vector3 LookAt(const GameCore::BattleSystem::Model::BattleModel& model);
    static bool FirstPass(const GameCore::BattleSystem::Protocols::M2C_BattleEnd* protocol);
};

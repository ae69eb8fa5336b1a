// The preload set of one battle: the load request of every asset the battle shows (background
// layers, music, each unit's art and voices, each skill's cut-scene and recovery effect, the style
// change effects), handed to the batch preloader in a fixed order and, once loaded, looked up by
// unit id, skill id or name. Unit art is shared per hero sub-group. Names from the game data or
// the server become paths only as plain name tokens: anything else is refused with a log line.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Assets/LoadResourceManager.h"
#include "core/Collections/Dictionary.h"
#include "core/System/Guid.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Assets/Prefab.h"
#include "engine/Assets/Sprite.h"
#include "engine/Assets/SpriteAtlas.h"
#include "gamecore/HeroSystem/HeroEnums.h"

namespace GameCore {
class GameSettingContext;
}
namespace GameCore::HeroSystem {
class VoiceSetting;
}
namespace GameCore::BattleSystem::Model {
class BattleUnit;
class BattleModel;
}  // namespace GameCore::BattleSystem::Model

// One voice line of the voice table with the face shown with it.
class VoiceLoadInfo {
public:
    VoiceLoadInfo() = default;
    // Without a row every field stays none.
    explicit VoiceLoadInfo(const GameCore::HeroSystem::VoiceSetting* setting);

    std::optional<LoadResourceInfo> VoicePath;
    std::optional<LoadResourceInfo> FacePath;
    std::shared_ptr<Velmo::Engine::AudioClip> Voice;
    std::shared_ptr<Velmo::Engine::Sprite> Face;
};

using VoiceLoadInfoPtr = std::shared_ptr<VoiceLoadInfo>;

// The art of one hero sub-group.
class BattleLoadUnit {
public:
    using VoiceUse = GameCore::HeroSystem::VoiceUse;
    static constexpr std::array<VoiceUse, 10> NeedLoadVoiceUses{
        VoiceUse::Battle_Active,  VoiceUse::Hurt,           VoiceUse::Wave_Battle_Start, VoiceUse::Dead,
        VoiceUse::ChangeToStyleA, VoiceUse::ChangeToStyleB, VoiceUse::Skill_Can_Use,     VoiceUse::Upanishad_Can_Use,
        VoiceUse::Battle_Win,     VoiceUse::Battle_Lose,
    };
    static inline const std::array<std::string, 1> NeedLoadFaces{"01"};

    BattleLoadUnit(const GameCore::GameSettingContext& context, uint32_t subGroupId);

    std::optional<LoadResourceInfo> HeroBodyPath;
    Velmo::Collections::Dictionary<std::string, LoadResourceInfo> HeroFacePaths;
    std::optional<LoadResourceInfo> SkillSetinPath;
    Velmo::Collections::Dictionary<std::string, LoadResourceInfo> SkillWordPaths;
    std::optional<LoadResourceInfo> LinkSetinPath;
    Velmo::Collections::Dictionary<VoiceUse, std::vector<VoiceLoadInfoPtr>> Voices;
    std::optional<LoadResourceInfo> SDAtlasPath;
    std::shared_ptr<Velmo::Engine::Sprite> HeroBody;
    Velmo::Collections::Dictionary<std::string, std::shared_ptr<Velmo::Engine::Sprite>> HeroFaces;
    std::shared_ptr<Velmo::Engine::Sprite> SkillSetin;
    Velmo::Collections::Dictionary<std::string, std::shared_ptr<Velmo::Engine::Sprite>> SkillWords;
    std::shared_ptr<Velmo::Engine::Sprite> LinkSetin;
    std::shared_ptr<Velmo::Engine::SpriteAtlas> SDAtlas;

    uint32_t SubGroupId() const { return m_SubGroupId; }

    // Empty when the use has no entry.
    std::vector<VoiceLoadInfoPtr> GetVoices(VoiceUse use) const;
    // One entry at random from the shared non-battle generator; none without entries.
    VoiceLoadInfoPtr GetVoice(VoiceUse use) const;
    std::shared_ptr<Velmo::Engine::Sprite> GetHeroFace(const std::string& name) const;
    std::shared_ptr<Velmo::Engine::Sprite> GetSkillWord(const std::string& name) const;
    // The ultimate's name banner, under "skill" when the name is empty.
    void AddSkillWordPath(uint32_t subGroupId, const std::string& skillName);

    // This set's requests in the preloader's order.
    void AppendLoadResourceInfos(std::vector<LoadResourceInfo>& out) const;
    void ResourceLink(const LoadResourceManager& loader);
    void ReleaseResource();

private:
    const GameCore::GameSettingContext* m_Context;
    uint32_t m_SubGroupId;
};

using BattleLoadUnitPtr = std::shared_ptr<BattleLoadUnit>;

class BattleLoadInfo {
public:
    static constexpr const char* Back01Path = "back01";
    static constexpr const char* Back02Path = "back02";
    static constexpr const char* MidPath = "mid";
    static constexpr const char* FloorPath = "floor";
    static constexpr const char* FrontRightPath = "front_right";
    static constexpr const char* FrontLeftPath = "front_left";
    // The file extensions of cut-scene and effect templates and of sprite atlases in the bundles.
    static constexpr const char* PrefabExtension = ".prefab";
    static constexpr const char* SpriteAtlasExtension = ".spriteatlas";

    // An empty set over the game data the program loaded.
    BattleLoadInfo();
    explicit BattleLoadInfo(const GameCore::GameSettingContext& context);

    Velmo::Collections::Dictionary<uint32_t, BattleLoadUnitPtr> BattleLoadUnits;
    Velmo::Collections::Dictionary<Velmo::Guid, BattleLoadUnitPtr, Velmo::GuidHash> Units;
    Velmo::Collections::Dictionary<std::string, LoadResourceInfo> BackgroundPaths;
    Velmo::Collections::Dictionary<std::string, std::shared_ptr<Velmo::Engine::Sprite>> Backgrounds;
    Velmo::Collections::Dictionary<std::string, LoadResourceInfo> BGMPaths;
    Velmo::Collections::Dictionary<std::string, std::shared_ptr<Velmo::Engine::AudioClip>> BGMs;
    Velmo::Collections::Dictionary<uint32_t, LoadResourceInfo> TimeLineSkillPaths;
    Velmo::Collections::Dictionary<uint32_t, std::shared_ptr<Velmo::Engine::Prefab>> TimeLineSkills;
    Velmo::Collections::Dictionary<uint32_t, LoadResourceInfo> RecoverEffectPaths;
    Velmo::Collections::Dictionary<uint32_t, std::shared_ptr<Velmo::Engine::Prefab>> RecoverEffects;
    Velmo::Collections::Dictionary<std::string, LoadResourceInfo> ChangeStyleEffectPaths;
    Velmo::Collections::Dictionary<std::string, std::shared_ptr<Velmo::Engine::Prefab>> ChangeStyleEffects;

    // The whole battle: its background, its music, every hero, then every monster of every wave.
    void AddBattle(const GameCore::BattleSystem::Model::BattleModel& model);
    void AddBackground(uint32_t backgroundId);
    void AddBGM(const std::vector<std::string>& names);
    void AddUnit(const GameCore::BattleSystem::Model::BattleUnit* unit);

    std::vector<LoadResourceInfo> GetLoadResourceInfos() const;
    // From the program's preloader; nothing without one.
    void ResourceLink();
    void ResourceLink(const LoadResourceManager& loader);

    std::shared_ptr<Velmo::Engine::Sprite> GetBackground(const std::string& name) const;
    std::shared_ptr<Velmo::Engine::AudioClip> GetBGM(const std::string& name) const;
    BattleLoadUnitPtr GetUnit(const Velmo::Guid& uniqueId) const;
    std::vector<VoiceLoadInfoPtr> GetVoices(const Velmo::Guid& uniqueId, GameCore::HeroSystem::VoiceUse use) const;
    VoiceLoadInfoPtr GetVoice(const Velmo::Guid& uniqueId, GameCore::HeroSystem::VoiceUse use) const;
    std::shared_ptr<Velmo::Engine::SpriteAtlas> GetSDAtlas(const Velmo::Guid& uniqueId) const;
    std::shared_ptr<Velmo::Engine::Prefab> GetTimeLineSkill(uint32_t skillId) const;
    std::shared_ptr<Velmo::Engine::Prefab> GetRecoverEffect(uint32_t skillId) const;
    std::shared_ptr<Velmo::Engine::Prefab> GetChangeStyleEffect(const std::string& name) const;
    std::shared_ptr<Velmo::Engine::Sprite> GetUnitBody(const Velmo::Guid& uniqueId) const;
    std::shared_ptr<Velmo::Engine::Sprite> GetUnitFace(const Velmo::Guid& uniqueId, const std::string& faceName) const;
    std::shared_ptr<Velmo::Engine::Sprite> GetLinkSetin(const Velmo::Guid& uniqueId) const;

    // Empties the set and releases the program's preloaded assets.
    void ReleaseResource();
    void ReleaseResource(LoadResourceManager* loader);

private:
    const GameCore::GameSettingContext* m_Context;
};

// Whether a name from the game data or the server may become part of a battle asset path; a
// refused one is logged with the row it came from.
bool BattleAssetName(const std::string& name, const std::string& row);

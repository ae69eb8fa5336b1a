// The game-data context: every table of the game's authored data, read from one XML file per
// table (three for skills, two for buffs and dialogs) or from one snapshot, plus the game server's
// time-zone offset. Tables load, and snapshots list them, in byte-wise order of the property names.
//
// A table joins with the row type that feeds it: add the property below and one line to
// RegisterTables (or to its feature's Register...Tables, which keeps the row declarations out of
// this header: a user of such a table includes the row's own header); its place in load and
// snapshot order follows from its name. The full set is:
//   AreaStage Badge BattleBackground BattleStyle Buff CrusadeReward CrusadeStage Crystal
//   CrystalCombine DemandMaterial Dialog DrawCard ElementCounter EnvironmentVariable Exceed
//   ExceedItem Exp Explore FavorabilityBuff Feature Filter Guide Hero HeroBook HeroGrowthCurve IAP
//   InviteReward Item ItemSource JiugonggeQuest JiugonggeReward LoadingComment LoginGift Monster
//   MonsterElementCounter Parameter Quest Reserved Shop ShopItem ShopTab Skill SpecialItem
//   SpineFace Stage StrengthCombine String Voice
#pragma once

#include <cstdint>
#include <memory>

#include "core/Settings/SettingContext.h"
#include "core/Settings/SettingDictionary.h"
#include "core/Settings/SettingGroup.h"
#include "gamecore/BattleSystem/BattleStyleSetting.h"
#include "gamecore/BattleSystem/BuffSetting.h"
#include "gamecore/BattleSystem/ElementCounterSetting.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/DialogSetting.h"
#include "gamecore/EnvironmentVariableSetting.h"
#include "gamecore/GuideSystem/GuideSetting.h"
#include "gamecore/Guilds/CrusadeStageSetting.h"
#include "gamecore/LoginGiftSystem/LoginGiftSetting.h"
#include "gamecore/ParameterSetting.h"
#include "gamecore/StringSettingBase.h"

namespace GameCore {

class ExpSetting;
namespace HeroSystem {
enum class Feature : int32_t;
class DemandMaterialSetting;
class DrawCardSetting;
class ExceedItemSetting;
class ExceedSetting;
class FavorabilityBuffSetting;
class FeatureSetting;
class HeroBookSetting;
class HeroGrowthCurveSetting;
class HeroSetting;
class MonsterSetting;
class SpineFaceSetting;
class VoiceSetting;
}  // namespace HeroSystem
namespace ItemSystem {
class BadgeSetting;
class CrystalCombineSetting;
class CrystalSetting;
class ItemSetting;
class ItemSourceSetting;
class SpecialItemSetting;
class StrengthenCombineSetting;
}  // namespace ItemSystem
namespace StageSystem {
class AreaStageSetting;
class BattleBackgroundSetting;
class StageSetting;
}  // namespace StageSystem
namespace ExploreSystem {
class ExploreSetting;
}  // namespace ExploreSystem
namespace QuestSystem {
class QuestSetting;
}  // namespace QuestSystem
namespace ShopSystem {
class ShopItemSetting;
class ShopSetting;
class ShopTabSetting;
}  // namespace ShopSystem
namespace IAPSystem {
class IAPSetting;
}  // namespace IAPSystem
namespace FriendSystem {
class InviteRewardSetting;
}  // namespace FriendSystem
namespace JiugonggeSystem {
class JiugonggeQuestSetting;
class JiugonggeRewardSetting;
}  // namespace JiugonggeSystem

class GameSettingContext : public Velmo::Settings::SettingContext {
public:
    template <class Row>
    using Dictionary = std::shared_ptr<Velmo::Settings::SettingDictionary<uint32_t, Row>>;
    template <class Row>
    using Group = std::shared_ptr<Velmo::Settings::SettingGroup<uint32_t, Row>>;

    explicit GameSettingContext(Velmo::Settings::SettingContextOptions options);
    ~GameSettingContext() override;

    // The client's options: the shared core's row types known to the snapshot serializer, no
    // snapshot compression, no secret.
    static Velmo::Settings::SettingContextOptions ClientOptions();

    // Hours to add to UTC for the game server's local time; 0 until a load sets it.
    int TimeZone = 0;

    // The rows that this context's load checks filed by group, area or material
    // (gamecore/GameSettingRowIndexes.h); the row types' look-ups read them.
    struct RowIndexes;
    const RowIndexes& Indexes() const { return *m_Indexes; }
    // The context that most recently finished a load and still lives; none before.
    static GameSettingContext* Current();
    // The indexes that the row types' look-ups without a context read: the current context's, or,
    // with none, those of rows checked outside any load.
    static RowIndexes& IndexesInUse();
    // Where a row's load check files the row: the indexes of the context loading it on this
    // thread, else the indexes in use.
    static RowIndexes& IndexesForLoadCheck();

    std::shared_ptr<Velmo::Settings::SettingDictionary<uint32_t, BattleSystem::BattleStyleSetting>> BattleStyle;
    std::shared_ptr<Velmo::Settings::SettingDictionary<uint32_t, BattleSystem::BuffSetting>> Buff;
    Dictionary<Guilds::CrusadeRewardSetting> CrusadeReward;
    Dictionary<Guilds::CrusadeStageSetting> CrusadeStage;
    Dictionary<DialogSetting> Dialog;
    std::shared_ptr<Velmo::Settings::SettingDictionary<HeroSystem::Element, BattleSystem::ElementCounterSetting>> ElementCounter;
    std::shared_ptr<Velmo::Settings::SettingDictionary<EnvironmentVariableDefine, EnvironmentVariableSetting>> EnvironmentVariable;
    Dictionary<FilterSetting> Filter;
    Dictionary<GuideSystem::GuideSetting> Guide;
    Dictionary<LoadingCommentSetting> LoadingComment;
    std::shared_ptr<Velmo::Settings::SettingGroup<uint32_t, LoginGiftSystem::LoginGiftSetting>> LoginGift;
    std::shared_ptr<Velmo::Settings::SettingDictionary<HeroSystem::Element, BattleSystem::MonsterElementCounterSetting>>
        MonsterElementCounter;
    std::shared_ptr<Velmo::Settings::SettingDictionary<ParameterDefine, ParameterSetting>> Parameter;
    Dictionary<ReservedSetting> Reserved;
    std::shared_ptr<Velmo::Settings::SettingDictionary<uint32_t, BattleSystem::SkillSetting>> Skill;
    Dictionary<StringSetting> String;

    // Heroes, monsters, draw pools and levels.
    Dictionary<HeroSystem::DemandMaterialSetting> DemandMaterial;
    Group<HeroSystem::DrawCardSetting> DrawCard;
    Group<HeroSystem::ExceedSetting> Exceed;
    Group<HeroSystem::ExceedItemSetting> ExceedItem;
    Dictionary<ExpSetting> Exp;
    Group<HeroSystem::FavorabilityBuffSetting> FavorabilityBuff;
    std::shared_ptr<Velmo::Settings::SettingDictionary<HeroSystem::Feature, HeroSystem::FeatureSetting>> Feature;
    Dictionary<HeroSystem::HeroSetting> Hero;
    Dictionary<HeroSystem::HeroBookSetting> HeroBook;
    Group<HeroSystem::HeroGrowthCurveSetting> HeroGrowthCurve;
    Dictionary<HeroSystem::MonsterSetting> Monster;
    Dictionary<HeroSystem::SpineFaceSetting> SpineFace;
    Group<HeroSystem::VoiceSetting> Voice;
    // Items, badges, crystals and treasures.
    Dictionary<ItemSystem::BadgeSetting> Badge;
    Dictionary<ItemSystem::CrystalSetting> Crystal;
    Dictionary<ItemSystem::CrystalCombineSetting> CrystalCombine;
    Dictionary<ItemSystem::ItemSetting> Item;
    Dictionary<ItemSystem::ItemSourceSetting> ItemSource;
    Dictionary<ItemSystem::SpecialItemSetting> SpecialItem;
    Dictionary<ItemSystem::StrengthenCombineSetting> StrengthCombine;
    // Stages.
    Dictionary<StageSystem::AreaStageSetting> AreaStage;
    Dictionary<StageSystem::BattleBackgroundSetting> BattleBackground;
    Dictionary<StageSystem::StageSetting> Stage;
    // Expeditions.
    Dictionary<ExploreSystem::ExploreSetting> Explore;
    // Quests.
    Dictionary<QuestSystem::QuestSetting> Quest;
    // Shops and paid products.
    Dictionary<ShopSystem::ShopSetting> Shop;
    Dictionary<ShopSystem::ShopItemSetting> ShopItem;
    Dictionary<ShopSystem::ShopTabSetting> ShopTab;
    Dictionary<IAPSystem::IAPSetting> IAP;
    // Invitation rewards.
    Dictionary<FriendSystem::InviteRewardSetting> InviteReward;
    // The nine-grid event.
    Dictionary<JiugonggeSystem::JiugonggeQuestSetting> JiugonggeQuest;
    Dictionary<JiugonggeSystem::JiugonggeRewardSetting> JiugonggeReward;

protected:
    void RegisterTables(TableRegistry& tables) override;
    // Defined next to the rows of each feature.
    void RegisterBattleTables(TableRegistry& tables);
    void RegisterGuildTables(TableRegistry& tables);
    void RegisterHeroTables(TableRegistry& tables);
    void RegisterHeroBookTables(TableRegistry& tables);
    void RegisterItemTables(TableRegistry& tables);
    void RegisterStageTables(TableRegistry& tables);
    void RegisterExploreTables(TableRegistry& tables);
    void RegisterQuestTables(TableRegistry& tables);
    void RegisterShopTables(TableRegistry& tables);
    void RegisterIAPTables(TableRegistry& tables);
    void RegisterFriendTables(TableRegistry& tables);
    void RegisterJiugonggeTables(TableRegistry& tables);
    // Makes the context current, then reads the time zone from environment row 1 (a missing row
    // changes nothing; text that is not a decimal integer gives 0).
    void OnLoadFinished() override;
    // Empties the indexes that the row load checks filled, so that a reload starts them afresh
    // instead of adding to the old rows (the stage rows' per-area lists included).
    void OnClear() override;

private:
    std::unique_ptr<RowIndexes> m_Indexes;
};

}  // namespace GameCore

#include "gamecore/GameSettingContext.h"

#include <charconv>
#include <string>
#include <string_view>

#include "gamecore/GameCoreModule.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/IAPSystem/IAPSetting.h"
#include "gamecore/ItemSystem/CrystalCombineSetting.h"
#include "gamecore/JiugonggeSystem/JiugonggeQuestSetting.h"
#include "gamecore/QuestSystem/QuestSetting.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "gamecore/StageSystem/StageSetting.h"

namespace GameCore {
namespace {

// int.TryParse with the integer style: surrounding white space, a leading sign, decimal digits.
int ParseTimeZone(const Velmo::String& value) {
    if (!value) return 0;
    std::string_view t = *value;
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!t.empty() && space(t.front())) t.remove_prefix(1);
    while (!t.empty() && space(t.back())) t.remove_suffix(1);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty() || t.front() < '0' || t.front() > '9') return 0;
    int64_t magnitude = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), magnitude);
    if (ec != std::errc() || end != t.data() + t.size()) return 0;
    int64_t v = negative ? -magnitude : magnitude;
    if (v < INT32_MIN || v > INT32_MAX) return 0;
    return static_cast<int>(v);
}

}  // namespace

GameSettingContext::GameSettingContext(Velmo::Settings::SettingContextOptions options) : SettingContext(std::move(options)) {}

Velmo::Settings::SettingContextOptions GameSettingContext::ClientOptions() {
    Velmo::Serialization::ObjectSerializerOptions serializer;
    serializer.Modules.push_back(&GameCoreModule());
    Velmo::Settings::SettingContextOptions options(std::move(serializer));
    options.SerializeCompressed = false;
    return options;
}

void GameSettingContext::RegisterTables(TableRegistry& tables) {
    tables.Add("Dialog", Dialog);
    tables.Add("EnvironmentVariable", EnvironmentVariable);
    tables.Add("Filter", Filter);
    tables.Add("Guide", Guide);
    tables.Add("LoadingComment", LoadingComment);
    tables.Add("LoginGift", LoginGift);
    tables.Add("Parameter", Parameter);
    tables.Add("Reserved", Reserved);
    tables.Add("String", String);
    RegisterBattleTables(tables);
    RegisterGuildTables(tables);
    RegisterHeroTables(tables);
    RegisterHeroBookTables(tables);
    RegisterItemTables(tables);
    RegisterStageTables(tables);
    RegisterExploreTables(tables);
    RegisterQuestTables(tables);
    RegisterShopTables(tables);
    RegisterIAPTables(tables);
    RegisterFriendTables(tables);
    RegisterJiugonggeTables(tables);
}

void GameSettingContext::OnLoadFinished() {
    const EnvironmentVariableSetting* row = EnvironmentVariable ? EnvironmentVariable->Find(EnvironmentVariableDefine::TimeZone) : nullptr;
    if (!row) return;
    TimeZone = ParseTimeZone(row->Value);
    // Product windows are written in the game's zone; they read the unparsed text. A failure of a
    // row ends the step and reaches whoever ran the load.
    const std::string timeZone = Velmo::StrOrEmpty(row->Value);
    if (ShopItem)
        for (const auto& product : *ShopItem) product->TimeInitialize(timeZone);
    if (IAP)
        for (const auto& product : *IAP) product->TimeInitialize(timeZone);
}

void GameSettingContext::OnClear() {
    // The caches of HeroSetting, QuestSetting, CrystalCombineSetting, CrusadeRewardSetting,
    // CrusadeStageSetting, JiugonggeQuestSetting and JiugonggeRewardSetting are cleared here, in
    // that order, once those rows exist; then the indexes that a reload would otherwise double.
    HeroSystem::HeroSetting::StaticDataClear();
    QuestSystem::QuestSetting::StaticDataClear();
    ItemSystem::CrystalCombineSetting::StaticDataClear();
    Guilds::CrusadeRewardSetting::StaticDataClear();
    Guilds::CrusadeStageSetting::StaticDataClear();
    JiugonggeSystem::JiugonggeQuestSetting::StaticDataClear();
    JiugonggeSystem::JiugonggeRewardSetting::StaticDataClear();
    BattleSystem::SkillSetting::StaticDataClear();
    StageSystem::StageSetting::StaticDataClear();
}

}  // namespace GameCore

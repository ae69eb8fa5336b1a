#include "app/Preferences/PlayerPrefsManager.h"

#include <nlohmann/json.hpp>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Platform/PlatformNative.h"
#include "app/Platform/PlatformServices.h"
#include "core/Loggers/Logger.h"
#include "core/System/DateTimeParse.h"
#include "core/System/Errors.h"
#include "core/Text/DateTimeFormatter.h"
#include "core/Text/Format.h"
#include "gamecore/GameSettingContext.h"

using GameCore::BattleSystem::Structure::GuildCrusadeBattleTipInfo;
using Velmo::DateTime;

namespace {

// Stored date-times: invariant culture, every tick kept, so a value reads back exactly.
constexpr const char* StoredTimeFormat = "yyyy/MM/dd HH:mm:ss.fffffff";

Velmo::Platform::IPreferences& Store() { return PlatformServices::RequirePreferences(); }

// Batches alive; while any is, commits wait for the last one's end.
int g_Batches = 0;

// Each write is committed at once: a kill of the app loses what was only set.
void WriteInt(const std::string& key, int32_t value) {
    Store().SetInt(key, value);
    PlayerPrefsManager::Commit();
}

void WriteString(const std::string& key, std::string_view value) {
    Store().SetString(key, value);
    PlayerPrefsManager::Commit();
}

void Remove(const std::string& key) {
    Store().DeleteKey(key);
    PlayerPrefsManager::Commit();
}

bool GetBool(const std::string& key, bool defaultValue) { return Store().GetInt(key, defaultValue ? 1 : 0) == 1; }

void SetBool(const std::string& key, bool value) { WriteInt(key, value ? 1 : 0); }

// ---- JSON, in the form the system's JSON writer gives with its default settings -------------

std::string IsoDateTime(DateTime value) {
    return Velmo::Text::DateTimeFormatter::FormatDateTime(value, "yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK");
}

bool ReadDigits(std::string_view text, size_t& at, size_t count, int& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    at += count;
    return true;
}

bool Expect(std::string_view text, size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

// "yyyy-MM-ddTHH:mm:ss", an optional fraction of up to seven digits, then "Z", an offset
// "+hh:mm" / "-hh:mm" (converted to local time, as the reader does) or nothing.
std::optional<DateTime> ParseIsoDateTime(std::string_view text) {
    size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, at, 4, year) || !Expect(text, at, '-') || !ReadDigits(text, at, 2, month) ||
        !Expect(text, at, '-') || !ReadDigits(text, at, 2, day) || !Expect(text, at, 'T') ||
        !ReadDigits(text, at, 2, hour) || !Expect(text, at, ':') || !ReadDigits(text, at, 2, minute) ||
        !Expect(text, at, ':') || !ReadDigits(text, at, 2, second))
        return std::nullopt;
    int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        size_t digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            if (++digits > 7) return std::nullopt;
            fraction = fraction * 10 + (text[at++] - '0');
        }
        if (digits == 0) return std::nullopt;
        for (size_t i = digits; i < 7; ++i) fraction *= 10;
    }
    Velmo::DateTimeKind kind = Velmo::DateTimeKind::Unspecified;
    std::optional<int64_t> offsetTicks;
    if (at < text.size() && text[at] == 'Z') {
        ++at;
        kind = Velmo::DateTimeKind::Utc;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        const int sign = text[at++] == '-' ? -1 : 1;
        int oh = 0, om = 0;
        if (!ReadDigits(text, at, 2, oh) || !Expect(text, at, ':') || !ReadDigits(text, at, 2, om) || oh > 14 || om > 59)
            return std::nullopt;
        offsetTicks = sign * (oh * Velmo::TimeSpan::TicksPerHour + om * Velmo::TimeSpan::TicksPerMinute);
    }
    if (at != text.size()) return std::nullopt;
    try {
        DateTime value = DateTime(year, month, day, hour, minute, second, 0, kind).AddTicks(fraction);
        if (offsetTicks)
            value = DateTime(value.AddTicks(-*offsetTicks).Ticks(), Velmo::DateTimeKind::Utc).ToLocalTime();
        return value;
    } catch (const Velmo::ArgumentOutOfRangeException&) {
        return std::nullopt;
    }
}

// The stored JSON under the key, or none for an absent key, empty text or JSON null.
std::optional<nlohmann::json> ReadJson(const std::string& key) {
    const std::string text = Store().GetString(key);
    if (text.empty()) return std::nullopt;
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw Velmo::FormatException("The preference '" + key + "' is not JSON: " + e.what());
    }
    if (json.is_null()) return std::nullopt;
    if (!json.is_object()) throw Velmo::FormatException("The preference '" + key + "' is not a JSON object.");
    return json;
}

[[noreturn]] void BadMember(const std::string& key, const char* member) {
    throw Velmo::FormatException("The preference '" + key + "' has a bad value for '" + member + "'.");
}

template <class T>
void ReadMember(const nlohmann::json& json, const std::string& key, const char* member, T& out) {
    auto it = json.find(member);
    if (it == json.end() || it->is_null()) return;
    try {
        out = it->get<T>();
    } catch (const nlohmann::json::exception&) {
        BadMember(key, member);
    }
}

}  // namespace

std::string PlayerPrefsManager::AccountKey(std::string_view suffix) {
    return GData::Character().AccountId().ToString() + std::string(suffix);
}

bool PlayerPrefsManager::Commit() {
    if (g_Batches > 0) return false;
    try {
        Store().Save();
        return true;
    } catch (const std::exception& e) {
        Velmo::Loggers::Logger::Instance().Error("Preferences not saved, kept for the next save: {0}", e.what());
        return false;
    }
}

PlayerPrefsManager::Batch::Batch() { ++g_Batches; }

PlayerPrefsManager::Batch::~Batch() {
    if (--g_Batches == 0) Commit();
}

// ---- global keys ------------------------------------------------------------------------------

std::string PlayerPrefsManager::PlayerAccount() { return Store().GetString(PlayerAccountKey); }

void PlayerPrefsManager::SetPlayerAccount(const std::string& value) { WriteString(PlayerAccountKey, value); }

void PlayerPrefsManager::RemovePlayerAccount() { Remove(PlayerAccountKey); }

bool PlayerPrefsManager::IsArgeeService() { return GetBool(ArgeeServiceKey, false); }
void PlayerPrefsManager::SetIsArgeeService(bool value) { SetBool(ArgeeServiceKey, value); }
std::string PlayerPrefsManager::InviteId() { return Store().GetString(InviteIdKey); }
void PlayerPrefsManager::SetInviteId(const std::string& value) { WriteString(InviteIdKey, value); }
std::string PlayerPrefsManager::PlayerName() { return Store().GetString(PlayerNameKey); }
void PlayerPrefsManager::SetPlayerName(const std::string& value) { WriteString(PlayerNameKey, value); }

// ---- per-account keys ---------------------------------------------------------------------------

bool PlayerPrefsManager::UseSkill() { return GetBool(AccountKey("UseSkill"), true); }
void PlayerPrefsManager::SetUseSkill(bool value) { SetBool(AccountKey("UseSkill"), value); }
void PlayerPrefsManager::UseSkillResetDefault() { Remove(AccountKey("UseSkill")); }
bool PlayerPrefsManager::Target() { return GetBool(AccountKey("Target"), true); }
void PlayerPrefsManager::SetTarget(bool value) { SetBool(AccountKey("Target"), value); }
void PlayerPrefsManager::TargetResetDefault() { Remove(AccountKey("Target")); }
bool PlayerPrefsManager::HP() { return GetBool(AccountKey("HP"), true); }
void PlayerPrefsManager::SetHP(bool value) { SetBool(AccountKey("HP"), value); }
void PlayerPrefsManager::HPResetDefault() { Remove(AccountKey("HP")); }
bool PlayerPrefsManager::ActivityNotification() { return GetBool(AccountKey("ActivityNotification"), true); }
void PlayerPrefsManager::SetActivityNotification(bool value) { SetBool(AccountKey("ActivityNotification"), value); }
bool PlayerPrefsManager::APNotification() { return GetBool(AccountKey("APNotification"), true); }
void PlayerPrefsManager::SetAPNotification(bool value) { SetBool(AccountKey("APNotification"), value); }
bool PlayerPrefsManager::ExploreNotification() { return GetBool(AccountKey("ExploreNotification"), true); }
void PlayerPrefsManager::SetExploreNotification(bool value) { SetBool(AccountKey("ExploreNotification"), value); }
bool PlayerPrefsManager::OpenPrompt() { return GetBool(AccountKey("PROMPT_KEY"), true); }
void PlayerPrefsManager::SetOpenPrompt(bool value) { SetBool(AccountKey("PROMPT_KEY"), value); }
int32_t PlayerPrefsManager::StageSupportElement() { return Store().GetInt(AccountKey("StageElement"), 0); }
void PlayerPrefsManager::SetStageSupportElement(int32_t value) { WriteInt(AccountKey("StageElement"), value); }
int32_t PlayerPrefsManager::TeamSupportStyle() { return Store().GetInt(AccountKey("TeamSupportStyle"), 0); }
void PlayerPrefsManager::SetTeamSupportStyle(int32_t value) {
    WriteInt(AccountKey("TeamSupportStyle"), value != 0 ? 1 : 0);
}
int32_t PlayerPrefsManager::SallyTeam() { return Store().GetInt(AccountKey("Team"), 0); }
void PlayerPrefsManager::SetSallyTeam(int32_t value) { WriteInt(AccountKey("Team"), value); }
bool PlayerPrefsManager::PermanentMainHero() { return GetBool(AccountKey("Permanent_Main_Hero"), true); }
void PlayerPrefsManager::SetPermanentMainHero(bool value) { SetBool(AccountKey("Permanent_Main_Hero"), value); }
int32_t PlayerPrefsManager::MapDegree() { return Store().GetInt(AccountKey("MapDegree"), MapDegreeNormal); }
void PlayerPrefsManager::SetMapDegree(int32_t value) { WriteInt(AccountKey("MapDegree"), value); }

bool PlayerPrefsManager::HaveAreaStage(uint32_t areaStageId) {
    return Store().HasKey(AccountKey("AreaStage" + std::to_string(areaStageId)));
}
void PlayerPrefsManager::SaveAreaStage(uint32_t areaStageId) {
    WriteInt(AccountKey("AreaStage" + std::to_string(areaStageId)), 1);
}
bool PlayerPrefsManager::WeekAreaStage() { return GetBool(AccountKey("WeekAreaStage"), false); }
void PlayerPrefsManager::SetWeekAreaStage() { SetBool(AccountKey("WeekAreaStage"), true); }
bool PlayerPrefsManager::AutoBattle() { return GetBool(AccountKey("AutoBattle"), false); }
void PlayerPrefsManager::SetAutoBattle(bool value) { SetBool(AccountKey("AutoBattle"), value); }
bool PlayerPrefsManager::OpenAutoSkill() { return GetBool(AccountKey("OpenAutoSkill"), true); }
void PlayerPrefsManager::SetOpenAutoSkill(bool value) { SetBool(AccountKey("OpenAutoSkill"), value); }
void PlayerPrefsManager::OpenAutoSkillDefault() { Remove(AccountKey("OpenAutoSkill")); }

// ---- shop refresh times -------------------------------------------------------------------------

std::string PlayerPrefsManager::FormatStoredTime(DateTime value) {
    return Velmo::Text::DateTimeFormatter::FormatDateTime(value, StoredTimeFormat);
}

std::optional<DateTime> PlayerPrefsManager::ParseStoredTime(std::string_view text) {
    auto parsed = Velmo::TryParseExact(text, StoredTimeFormat);
    if (!parsed) return std::nullopt;
    return parsed->Value;
}

DateTime PlayerPrefsManager::GetShopRefreshTime(uint32_t shopId) {
    const std::string text = Store().GetString(AccountKey("Shop" + std::to_string(shopId)));
    return ParseStoredTime(text).value_or(DateTime::MinValue());
}

void PlayerPrefsManager::SaveShopRefreshTime(uint32_t shopId, DateTime nextRefreshTime) {
    const DateTime stored = nextRefreshTime == DateTime::MinValue() ? GData::ServerTime() : nextRefreshTime;
    WriteString(AccountKey("Shop" + std::to_string(shopId)), FormatStoredTime(stored));
}

// ---- monthly spending ---------------------------------------------------------------------------

std::string PlayerPrefsManager::NowSpendMoneyTime() {
    const DateTime now = GData::ServerLocalTime();
    return std::to_string(now.Year()) + "_" + std::to_string(now.Month());
}

bool PlayerPrefsManager::NeedResetSpendMoneyAgeType() {
    return Store().GetString(AccountKey("SpendMoneyRecordTime")) != NowSpendMoneyTime();
}

PlayerPrefsManager::AgeType PlayerPrefsManager::SpendMoneyAgeType() {
    return static_cast<AgeType>(Store().GetInt(AccountKey("SpendMoneyAgeType"), static_cast<int32_t>(AgeType::Over20)));
}

void PlayerPrefsManager::SetSpendMoneyAgeType(AgeType value) {
    if (!NeedResetSpendMoneyAgeType()) return;
    const Batch together;
    WriteInt(AccountKey("SpendMoneyAgeType"), static_cast<int32_t>(value));
    WriteString(AccountKey("SpendMoneyRecordTime"), NowSpendMoneyTime());
    WriteInt(AccountKey("SendMoney"), 0);
}

int32_t PlayerPrefsManager::SpendMoney() { return Store().GetInt(AccountKey("SendMoney"), 0); }

void PlayerPrefsManager::AddSpendMoney(int32_t addMoney) {
    // Wraps like the system's integer sum instead of overflowing.
    const auto sum = static_cast<uint32_t>(SpendMoney()) + static_cast<uint32_t>(addMoney);
    WriteInt(AccountKey("SendMoney"), static_cast<int32_t>(sum));
}

int32_t PlayerPrefsManager::PlayerLevel() { return Store().GetInt(AccountKey("PlayerLevel"), 1); }
void PlayerPrefsManager::SetPlayerLevel(int32_t value) { WriteInt(AccountKey("PlayerLevel"), value); }

// ---- JSON values ----------------------------------------------------------------------------------

std::optional<HeroSelectInfo> PlayerPrefsManager::HeroSelectListInfo() {
    const std::string key = AccountKey("HERO_SELECT_LIST");
    try {
        auto json = ReadJson(key);
        if (!json) return std::nullopt;
        HeroSelectInfo info;
        ReadMember(*json, key, "ElementSelect", info.ElementSelect);
        ReadMember(*json, key, "RankSelect", info.RankSelect);
        ReadMember(*json, key, "StyleSelect", info.StyleSelect);
        int32_t sort = static_cast<int32_t>(info.SortTarget);
        ReadMember(*json, key, "SortTarget", sort);
        info.SortTarget = static_cast<HeroSelectInfo::SortType>(sort);
        ReadMember(*json, key, "IsReverse", info.IsReverse);
        return info;
    } catch (const Velmo::FormatException& e) {
        Velmo::Loggers::Logger::Instance().Warning("PlayerPrefsManager: {0} Defaults used.", e.what());
        return std::nullopt;
    }
}

void PlayerPrefsManager::SetHeroSelectListInfo(const HeroSelectInfo& value) {
    nlohmann::ordered_json json;
    json["ElementSelect"] = value.ElementSelect;
    json["RankSelect"] = value.RankSelect;
    json["StyleSelect"] = value.StyleSelect;
    json["SortTarget"] = static_cast<int32_t>(value.SortTarget);
    json["IsReverse"] = value.IsReverse;
    WriteString(AccountKey("HERO_SELECT_LIST"), json.dump());
}

std::optional<GuildCrusadeBattleTipInfo> PlayerPrefsManager::GuildCrusadeBattleTip() {
    const std::string key = AccountKey("GuildCrusadeBattleTip");
    auto json = ReadJson(key);
    if (!json) return std::nullopt;
    GuildCrusadeBattleTipInfo info;
    std::string time;
    ReadMember(*json, key, "RecordTime", time);
    if (!time.empty()) {
        auto parsed = ParseIsoDateTime(time);
        if (!parsed) BadMember(key, "RecordTime");
        info.RecordTime = *parsed;
    }
    ReadMember(*json, key, "CrusadeGroupId", info.CrusadeGroupId);
    ReadMember(*json, key, "Times", info.Times);
    return info;
}

void PlayerPrefsManager::SetGuildCrusadeBattleTip(const GuildCrusadeBattleTipInfo& value) {
    nlohmann::ordered_json json;
    json["RecordTime"] = IsoDateTime(value.RecordTime);
    json["CrusadeGroupId"] = value.CrusadeGroupId;
    json["Times"] = value.Times;
    WriteString(AccountKey("GuildCrusadeBattleTip"), json.dump());
}

// ---- customer service -----------------------------------------------------------------------------

namespace {

// Percent-encoding of everything but the unreserved characters.
std::string EscapeUrl(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(Hex[c >> 4]);
            out.push_back(Hex[c & 0xF]);
        }
    }
    return out;
}

}  // namespace

std::string PlayerPrefsManager::CustomServiceUrl() {
    const auto& table = GData::Settings().EnvironmentVariable;
    const GameCore::EnvironmentVariableSetting* row =
        table ? table->Find(GameCore::EnvironmentVariableDefine::ContactCustomerServiceUrl) : nullptr;
    if (!row) return {};
    const auto& device = PlatformServices::Current().Device;
    nlohmann::ordered_json json;
    json["userid"] = InviteId();
    json["username"] = PlayerName();
    json["appver"] = PlatformNative::Instance().VersionCode();
    json["osver"] = device ? device->OperatingSystem() : std::string();
    json["phonename"] = device ? device->DeviceModel() : std::string();
    return Velmo::Text::Format(Velmo::StrOrEmpty(row->Value), EscapeUrl(json.dump()));
}

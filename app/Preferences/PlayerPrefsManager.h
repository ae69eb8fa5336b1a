// Typed access to the device's preferences store: a few global keys of the device and many keys of
// the logged-in account (its id's GUID text followed by a suffix). Every property reads or writes
// its key when used; nothing is cached. Booleans are the integers 1 and 0, and read true only for 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/Preferences/GuildCrusadeBattleTipInfo.h"
#include "app/Preferences/HeroSelectInfo.h"
#include "core/System/DateTime.h"

class PlayerPrefsManager {
public:
    static inline const std::string PlayerAccountKey = "PlayerAccount";
    static inline const std::string ArgeeServiceKey = "AlreadyArgeeService";
    static inline const std::string InviteIdKey = "InviteId";
    static inline const std::string PlayerNameKey = "PlayerName";

    // The values of the age check window's AgeType.
    enum class AgeType : int32_t { Under15 = 1, Between16And19 = 2, Over20 = 3 };
    // The world map's AreaStageDegree values.
    static constexpr int32_t MapDegreeNormal = 1;

    // The logged-in account's id as its key prefix (the all-zero id before an account is loaded).
    static std::string AccountKey(std::string_view suffix);

    // Makes every write so far durable; each setter here commits after its write. A commit the
    // store refuses (disk full, a read-only file, a lock) is logged and its writes stay pending,
    // so the next commit tries them again and the game goes on. False when refused, or deferred
    // by a Batch.
    static bool Commit();
    // Writes that belong together commit once, when the last Batch alive ends.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    // Global keys. Setting PlayerAccount writes the store to disk at once.
    static std::string PlayerAccount();
    static void SetPlayerAccount(const std::string& value);
    static void RemovePlayerAccount();
    static bool IsArgeeService();
    static void SetIsArgeeService(bool value);
    static std::string InviteId();
    static void SetInviteId(const std::string& value);
    static std::string PlayerName();
    static void SetPlayerName(const std::string& value);

    // Per-account switches; the resets delete the key, so it reads its default again.
    static bool UseSkill();
    static void SetUseSkill(bool value);
    static void UseSkillResetDefault();
    static bool Target();
    static void SetTarget(bool value);
    static void TargetResetDefault();
    static bool HP();
    static void SetHP(bool value);
    static void HPResetDefault();
    static bool ActivityNotification();
    static void SetActivityNotification(bool value);
    static bool APNotification();
    static void SetAPNotification(bool value);
    static bool ExploreNotification();
    static void SetExploreNotification(bool value);
    static bool OpenPrompt();
    static void SetOpenPrompt(bool value);
    static int32_t StageSupportElement();
    static void SetStageSupportElement(int32_t value);
    // 0 or 1; setting stores 1 for any non-zero value.
    static int32_t TeamSupportStyle();
    static void SetTeamSupportStyle(int32_t value);
    static int32_t SallyTeam();
    static void SetSallyTeam(int32_t value);
    static bool PermanentMainHero();
    static void SetPermanentMainHero(bool value);
    static int32_t MapDegree();
    static void SetMapDegree(int32_t value);
    static bool HaveAreaStage(uint32_t areaStageId);
    static void SaveAreaStage(uint32_t areaStageId);
    // Only ever set to true.
    static bool WeekAreaStage();
    static void SetWeekAreaStage();
    static bool AutoBattle();
    static void SetAutoBattle(bool value);
    static bool OpenAutoSkill();
    static void SetOpenAutoSkill(bool value);
    static void OpenAutoSkillDefault();

    // When the shop's goods refresh next; the zero date-time when nothing, or nothing readable,
    // is stored.
    static Velmo::DateTime GetShopRefreshTime(uint32_t shopId);
    // Stores when the shop's goods refresh next, in one invariant text form; the server time when
    // the given time is the zero date-time (the shop store computes the time).
    static void SaveShopRefreshTime(uint32_t shopId, Velmo::DateTime nextRefreshTime);

    // The age bracket can be chosen once a month; choosing it starts the month's total afresh.
    static AgeType SpendMoneyAgeType();
    static void SetSpendMoneyAgeType(AgeType value);
    static bool NeedResetSpendMoneyAgeType();
    // The server's local year and month, "2026_12", "2027_1".
    static std::string NowSpendMoneyTime();
    static int32_t SpendMoney();
    static void AddSpendMoney(int32_t addMoney);

    static int32_t PlayerLevel();
    static void SetPlayerLevel(int32_t value);

    // JSON values; an absent key reads as nothing, text that is no such JSON fails naming the key.
    // The hero list's choice reads unreadable text as nothing too, with a log line naming the key.
    static std::optional<HeroSelectInfo> HeroSelectListInfo();
    static void SetHeroSelectListInfo(const HeroSelectInfo& value);
    static std::optional<GameCore::BattleSystem::Structure::GuildCrusadeBattleTipInfo> GuildCrusadeBattleTip();
    static void SetGuildCrusadeBattleTip(const GameCore::BattleSystem::Structure::GuildCrusadeBattleTipInfo& value);

    // The customer-service address with the player's details, or empty without its environment row.
    static std::string CustomServiceUrl();

    // The invariant text form of stored date-times, and its reading (none when it does not parse).
    static std::string FormatStoredTime(Velmo::DateTime value);
    static std::optional<Velmo::DateTime> ParseStoredTime(std::string_view text);
};

// The shop product table: what a product costs, does and how often it may be bought, with its
// optional sale window. The window's texts are written in the game's configured time zone and turn
// into UTC instants once the tables are loaded (TimeInitialize with the TimeZone variable's text).
#pragma once

#include <cstdint>
#include <string_view>

#include "core/Settings/SettingInfo.h"

namespace GameCore::ShopSystem {

enum class ShopBackend : uint8_t { DISPOSABLE = 0, CONSUMPTION = 1 };
VELMO_ENUM(ShopBackend, "GameCore.ShopSystem.ShopBackend")
VELMO_XML_ENUM_NAMES(ShopBackend, DISPOSABLE, CONSUMPTION)

// LIMIT is a limit without period.
enum class ShopLimit : uint8_t { NONE = 0, DAY = 1, WEEK = 2, MONTH = 3, LIMIT = 4 };
VELMO_ENUM(ShopLimit, "GameCore.ShopSystem.ShopLimit")
VELMO_XML_ENUM_NAMES(ShopLimit, NONE, DAY, WEEK, MONTH, LIMIT)

enum class ShopEffect : uint8_t {
    GIVE_ITEM = 0,
    DRAW = 1,
    AP_RESTORE = 2,
    FAST_PASS = 3,
    STAGE_LIMIT_TIMES_RESTORE = 4,
    WEEK_STAGE_OPEN = 5,
};
VELMO_ENUM(ShopEffect, "GameCore.ShopSystem.ShopEffect")
VELMO_XML_ENUM_NAMES(ShopEffect, GIVE_ITEM, DRAW, AP_RESTORE, FAST_PASS, STAGE_LIMIT_TIMES_RESTORE, WEEK_STAGE_OPEN)

enum class CoinType : uint8_t { MONEY = 0, POINT = 1, CHARGE_POINT = 2, ITEM = 3, CRUSADE_POINT = 4 };
VELMO_ENUM(CoinType, "GameCore.ShopSystem.CoinType")
VELMO_XML_ENUM_NAMES(CoinType, MONEY, POINT, CHARGE_POINT, ITEM, CRUSADE_POINT)

// The exact form of a table time with its zone; the zone is the TimeZone variable's text, a
// signed two-digit hour offset such as +09.
inline constexpr std::string_view TableTimeFormat = "yyyy/MM/dd HH:mm:ss zz";

// The UTC instant of a table time text in the zone `timeZone`; zero (unset) for an empty or absent
// text and for one that does not match TableTimeFormat. Paid products read their times this way too.
Velmo::DateTime ParseZonedTableTime(const Velmo::String& text, std::string_view timeZone);

class ShopItemSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t> {
public:
    uint32_t Id = 0;
    int32_t ShowOrder = 0;
    uint32_t ShopTabId = 0;
    Velmo::String Name;
    ShopBackend BackendType{};
    ShopLimit LimitType{};
    uint32_t LimitAmount = 0;
    Velmo::String StartTimeInfo;
    Velmo::String EndTimeInfo;
    ShopSystem::CoinType CoinType{};
    int32_t CoinParameter = 0;
    uint32_t Price = 0;
    ShopEffect Effect{};
    int32_t Parameter1 = 0;
    int32_t Parameter2 = 0;
    Velmo::String Comment;

    // UTC; zero: unset. Set by TimeInitialize, not part of the snapshot.
    Velmo::DateTime StartTime;
    Velmo::DateTime EndTime;

    uint32_t Index() const override { return Id; }
    bool OnLoadFinished() override { return Id != 0; }

    // Reads the window's texts followed by a blank and `timeZone`; a text that is empty or does
    // not match the format leaves that side unset (open).
    void TimeInitialize(std::string_view timeZone);
    // Outside the window [StartTime, EndTime).
    bool OutExpire(Velmo::DateTime utcNow) const;

    VELMO_RECORD(ShopItemSetting, "GameCore.ShopSystem.ShopItemSetting", ::Velmo::Serialization::Object, Id, ShowOrder,
                 ShopTabId, Name, BackendType, LimitType, LimitAmount, StartTimeInfo, EndTimeInfo, CoinType,
                 CoinParameter, Price, Effect, Parameter1, Parameter2, Comment)
    VELMO_SETTING(ShopItemSetting, VELMO_FILES("shop_item.xml"), (Id, "id"), (ShowOrder, "show_order"),
                  (ShopTabId, "shop_tab_id"), (Name, "name"), (BackendType, "backend_type"), (LimitType, "limit_type"),
                  (LimitAmount, "limit_amount"), (StartTimeInfo, "start_time"), (EndTimeInfo, "end_time"),
                  (CoinType, "coin_type"), (CoinParameter, "coin_parameter"), (Price, "price"), (Effect, "effect"),
                  (Parameter1, "effect_parameter1"), (Parameter2, "effect_parameter2"), (Comment, "comment"))
};

}  // namespace GameCore::ShopSystem

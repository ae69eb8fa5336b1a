/*
 * Fills one line of the raid's attack strip from a personal record and turns the age of the attack
 * into text. SetData first looks up the boss for the record's group and week, and only then
 * touches the labels. The age is measured against the server's clock through AgeText, which
 * depends on nothing but its two times.
 */
#include "social/GuildCrusadeReportObj.h"

#include "app/GData.h"
#include "core/System/TimeSpan.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/Guilds/CrusadeStageSetting.h"
#include "social/CrusadeStageSettingExtensions.h"
#include "ui/Items/ItemKit.h"

using namespace Velmo::Engine;
using Velmo::TimeSpan;

void GuildCrusadeReportObj::SetData(const std::string& playName,
                                    const GameCore::Guilds::Protocols::Structure::GuildCrusadePersonalRecord& record) {
    const auto* boss = CrusadeStageSettingExtensions::FindLastBoss(
        GameCore::Guilds::CrusadeStageSetting::CrusadeStageGroups(), record.CrusadeGroup, record.Week);
    if (!boss) return;
    if (PlayName) PlayName->setText(playName);
    if (BossName) BossName->setText(ItemKit::Format(BossNameTextId, Velmo::StrOrEmpty(boss->Name)));
    if (Hurt) Hurt->setText(ItemKit::Format(HurtTextId, record.LastHurt));
    if (Time) Time->setText(AgeText(GData::ServerTime(), record.UpdateTime));
}

// Tries day, hour and minute in turn and takes the first unit the age fills at least once. An age
// of 90 minutes gives 0 tenths of a day, then 15 tenths of an hour, so it reads as 1 hour; 59
// seconds gives 9 tenths of a minute and falls through to seconds.
std::string GuildCrusadeReportObj::AgeText(Velmo::DateTime now, Velmo::DateTime updateTime) {
    const int64_t ticks = (now - updateTime).Ticks();
    // Tenths of a unit, truncated, so that "at least one" means more than nine tenths.
    const auto tenths = [ticks](int64_t unit) {
        return static_cast<int64_t>(static_cast<double>(ticks) / static_cast<double>(unit) * 10.0);
    };
    const struct {
        int64_t unit;
        uint32_t text;
    } units[] = {{TimeSpan::TicksPerDay, DaysAgoTextId},
                 {TimeSpan::TicksPerHour, HoursAgoTextId},
                 {TimeSpan::TicksPerMinute, MinutesAgoTextId}};
    for (const auto& u : units) {
        const int64_t t = tenths(u.unit);
        if (t > 9) return ItemKit::Format(u.text, t / 10);
    }
    // An update time ahead of `now` gives negative ticks, which also end here as 0 seconds.
    const int64_t seconds = ticks < TimeSpan::TicksPerSecond ? 0 : ticks / TimeSpan::TicksPerSecond;
    return ItemKit::Format(SecondsAgoTextId, seconds);
}

void GuildCrusadeReportObj::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(PlayName);
    v(BossName);
    v(Hurt);
    v(Time);
}

void BuildGuildCrusadeReportObj(SceneObject& root) {
    WindowBuilder<GuildCrusadeReportObj> b(root);
    b.label("PlayName", &GuildCrusadeReportObj::PlayName);
    b.label("BossName", &GuildCrusadeReportObj::BossName);
    b.label("Hurt", &GuildCrusadeReportObj::Hurt);
    b.label("Time", &GuildCrusadeReportObj::Time);
}

// The guild raid's finished weeks and a week's damage report. The record window lists the weeks
// the guild finished in a raid group (stored order), each with its boss and finish time; choosing
// one opens the week damage report: every member with a record of the week, ranked by damage, with
// a bar of the damage against the boss's health. The raid page opens both; nothing is requested.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/Outline.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCharacterData.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCrusadeData.h"
#include "ui/Escape/EscapeEntry.h"

class GuildCrusadeRecordObj : public Velmo::Engine::Component {
public:
    static constexpr uint32_t WeekTextId = 5731;

    Velmo::Engine::AssetRef<Velmo::Engine::Image> BossPic{"GuildCrusadeRecordObj.BossPic"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BossAtlas{"GuildCrusadeRecordObj.BossAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BossName{"GuildCrusadeRecordObj.BossName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> FinishTime{"GuildCrusadeRecordObj.FinishTime"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Week{"GuildCrusadeRecordObj.Week"};
    std::shared_ptr<const GameCore::Guilds::Protocols::Structure::GuildCrusadeRecord> CrusadeRecord;
    std::function<void(int32_t)> ClickAction;

    // A record whose week has no boss leaves the line as it was made.
    void SetData(std::shared_ptr<const GameCore::Guilds::Protocols::Structure::GuildCrusadeRecord> record);
    void ClickObj();

    void visitRefs(Velmo::Engine::RefVisitor& v) override;
};

class GuildCrusadeRecordWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;
    static constexpr uint32_t WeekTextId = 5742;
    static constexpr uint32_t NoRecordTextId = 5752;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> Week{"GuildCrusadeRecordWnd.Week"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RecordObjPart{"GuildCrusadeRecordWnd.RecordObjPart"};
    Velmo::Engine::AssetRef<GuildCrusadeRecordObj> RecordObjTemplate{"GuildCrusadeRecordWnd.RecordObjTemplate"};
    // The lines made from the template, one per finished week.
    std::vector<Velmo::Engine::Ref<GuildCrusadeRecordObj>> GuildCrusadeRecordObjs;
    std::function<void(int32_t)> OpenHurtRecordAction;

    // The raid page's record button: alert 5752 when the guild has finished no week of the group,
    // else the window under `page` (the one in `reuse` while it lives) filled for `week`, the
    // page's current week.
    static GuildCrusadeRecordWnd* Open(Velmo::Engine::SceneObject& page, Velmo::Engine::Ref<GuildCrusadeRecordWnd>& reuse,
                                       const GameCore::Guilds::Protocols::Structure::GuildCrusadeOpenData& open,
                                       int32_t week, std::function<void(int32_t)> openHurtRecordAction);

    void SetData(const GameCore::Guilds::Protocols::Structure::GuildCrusadeOpenData& open, int32_t week);
    void ClickRecordObj(int32_t week);
    void CloseWnd();
    // Points the raid page's record button and rank arrow here (the program does it once).
    static void HookRaidPage();

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

private:
    EscapeEntry m_Escape;
};

class GuildCrusadeWeekHurtObj : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Rank{"GuildCrusadeWeekHurtObj.Rank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> PlayerName{"GuildCrusadeWeekHurtObj.PlayerName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> PlayerLevel{"GuildCrusadeWeekHurtObj.PlayerLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Hurt{"GuildCrusadeWeekHurtObj.Hurt"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> RankBackground{"GuildCrusadeWeekHurtObj.RankBackground"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"GuildCrusadeWeekHurtObj.HeroPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HurtBar{"GuildCrusadeWeekHurtObj.HurtBar"};
    Velmo::Engine::AssetRef<Velmo::Engine::Outline> RankOutline{"GuildCrusadeWeekHurtObj.RankOutline"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"GuildCrusadeWeekHurtObj.RankAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"GuildCrusadeWeekHurtObj.HeroAtlas"};

    // Nothing when the record's week has no boss.
    void SetData(const GameCore::Guilds::Protocols::Structure::GuildCrusadePersonalRecord& record,
                 const GameCore::Guilds::Protocols::Structure::GuildCharacterData& character, int32_t rank);
    // Damage over the boss's health in single precision; 0 for a boss without health.
    static float HurtFill(int64_t hurt, int64_t hp);

    void visitRefs(Velmo::Engine::RefVisitor& v) override;
};

class GuildCrusadeWeekHurtReport : public Velmo::Engine::Component {
public:
    static const std::string Path;
    static constexpr uint32_t WeekTextId = 5734;
    static constexpr uint32_t NoRecordTextId = 5782;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> NowWeek{"GuildCrusadeWeekHurtReport.NowWeek"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BossName{"GuildCrusadeWeekHurtReport.BossName"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HurtObjPart{"GuildCrusadeWeekHurtReport.HurtObjPart"};
    Velmo::Engine::AssetRef<GuildCrusadeWeekHurtObj> HurtObjTemplate{"GuildCrusadeWeekHurtReport.HurtObjTemplate"};
    // The lines made from the template, one per member.
    std::vector<Velmo::Engine::Ref<GuildCrusadeWeekHurtObj>> GuildCrusadeWeekHurtObjs;
    std::function<void()> CloseAction;

    // The raid page's report of a week (from a record line or the rank arrow): alert 5782 when no
    // member has a record of the week, else the report under `page` (the one in `reuse` while it
    // lives), with the record window hidden until the report closes.
    static GuildCrusadeWeekHurtReport* Open(Velmo::Engine::SceneObject& page,
                                            Velmo::Engine::Ref<GuildCrusadeWeekHurtReport>& reuse,
                                            Velmo::Engine::Ref<GuildCrusadeRecordWnd> recordWnd, uint32_t crusadeGroup,
                                            int32_t week);

    void SetData(uint32_t crusadeGroup, int32_t week);
    void CloseWnd();

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

private:
    EscapeEntry m_Escape;
};

void BuildGuildCrusadeRecordWnd(Velmo::Engine::SceneObject& root);
void BuildGuildCrusadeWeekHurtReport(Velmo::Engine::SceneObject& root);

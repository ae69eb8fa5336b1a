/*
 * Holds what is needed to start one battle, from finding its stage to sending the request. The
 * constructor resolves the stage and its NPC supports; GetSupportInfos then offers those together
 * with guild members or friends. SelectHero must be set before SendBattleProtocol, which builds
 * the message from it. Only NORMAL and GUILD_CRUSADE battles are handled, and other kinds yield
 * empty data or no request.
 */
#include "team/SallyInfo.h"

#include "app/GData.h"
#include "app/Stores/IFriendStore.h"
#include "app/Stores/IGuildManager.h"
#include "core/Loggers/Logger.h"
#include "equipment/ItemManager.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/Guilds/CrusadeStageSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/SettingText.h"
#include "stages/StageExtensions.h"
#include "ui/Guide/GuideWnd.h"

using GameCore::BattleSystem::Protocols::C2M_CreateBattle;
using GameCore::BattleSystem::Protocols::M2C_CreateBattle;

SallyInfo::SallyInfo(BattleKind kind, uint32_t parameter, int32_t crusadeWeek, std::function<void()> backAction,
                     uint32_t openWeekItem)
    : Kind(kind), Parameter(parameter), CrusadeWeek(crusadeWeek), BackAction(std::move(backAction)),
      OpenWeekItem(openWeekItem) {
    // Must come first, as the NPC supports are read from the stage it finds. Without a stage the
    // NPC list stays empty.
    LookUpStage();
    if (!StageXml) return;
    for (const auto& npc : GameCore::SettingText::ListOrEmpty("stage.xml", [this] { return StageXml->SupportNPCs(); }))
        SupprotNPCs.push_back(std::make_shared<SupportInfo>(npc));
}

// Parameter depends on the kind. For NORMAL it is the stage id itself, so 1203 looks up stage
// 1203; for GUILD_CRUSADE it selects, together with CrusadeWeek, a crusade row whose StageId is
// used. On any failure StageXml is left as it was.
void SallyInfo::LookUpStage() {
    const auto& settings = GData::Settings();
    if (!settings.Stage) return;
    uint32_t stageId = 0;
    if (Kind == BattleKind::GUILD_CRUSADE) {
        const auto crusade = GameCore::Guilds::CrusadeStageSetting::GetCrusadeStage(Parameter, CrusadeWeek);
        if (!crusade) return;
        stageId = crusade->StageId;
    } else if (Kind == BattleKind::NORMAL) {
        stageId = Parameter;
    } else {
        return;
    }
    // Shares ownership of the row, so it stays valid for as long as this object holds it.
    if (const auto* row = settings.Stage->Find(stageId)) StageXml = row->shared_from_this();
}

SallyData SallyInfo::GetSallyData() {
    SallyData data;
    if (Kind != BattleKind::NORMAL && Kind != BattleKind::GUILD_CRUSADE) return data;
    // Tries again in case the stage settings were not there yet at construction.
    if (!StageXml) LookUpStage();
    if (!StageXml) return data;
    for (const auto element : StageExtensions::GetMonsterElement(*StageXml))
        data.Elements.push_back(static_cast<int32_t>(element));
    return data;
}

// NPCs come first, then either guild members or friends followed by passers: 1 NPC, 3 friends and
// 2 passers give 6 entries. During the tutorial only NPCs are offered. Entries other than NPCs are
// created anew on each call, so their pointers cannot be compared between two lists.
std::vector<SupportInfoPtr> SallyInfo::GetSupportInfos() const {
    std::vector<SupportInfoPtr> infos = SupprotNPCs;
    if (GuideWnd::Instance) return infos;
    if (Kind == BattleKind::GUILD_CRUSADE) {
        if (const auto* guild = dynamic_cast<const IGuildManager*>(GData::Find(StoreSlot::GuildManager)))
            for (const auto& member : guild->GetGuildMembers(false))
                infos.push_back(std::make_shared<SupportInfo>(member));
        return infos;
    }
    // Find may give null; the cast then gives null as well and the list keeps just the NPCs.
    if (const auto* friends = dynamic_cast<const IFriendStore*>(GData::Find(StoreSlot::FriendManager))) {
        for (const auto& info : friends->SupportFriends) infos.push_back(std::make_shared<SupportInfo>(info));
        for (const auto& info : friends->SupportPassers) infos.push_back(std::make_shared<SupportInfo>(info));
    }
    return infos;
}

SallyInfo::WeekStageOpenType SallyInfo::GetWeekStageOpenType() const {
    if (!StageXml || StageXml->Type != GameCore::StageSystem::StageType::WEEK || OpenWeekItem == 0)
        return WeekStageOpenType::NONE;
    const auto& settings = GData::Settings();
    const auto* row = settings.Item ? settings.Item->Find(OpenWeekItem) : nullptr;
    if (!row) return WeekStageOpenType::NONE;
    // A FreePoint item decides the type by itself, whatever amount is held. Any other item counts
    // only with a non-zero amount in the bag.
    if (row->ItemFeature == GameCore::ItemSystem::ItemFeature::FreePoint) return WeekStageOpenType::POINT;
    if (GData::IsInstalled(StoreSlot::ItemManager)) {
        const auto held = GData::Get<ItemManager>().GetItem(OpenWeekItem);
        if (held && held->Amount != 0) return WeekStageOpenType::ITEM;
    }
    return WeekStageOpenType::NONE;
}

// Returns null without a chosen support or for an unhandled kind. Only the field belonging to the
// kind is filled, the week opening for NORMAL or CrusadeWeek for the crusade; the other keeps its
// default.
std::shared_ptr<C2M_CreateBattle> SallyInfo::BuildBattleProtocol(int32_t team) const {
    if (!SelectHero) return nullptr;
    if (Kind != BattleKind::NORMAL && Kind != BattleKind::GUILD_CRUSADE) return nullptr;
    auto request = std::make_shared<C2M_CreateBattle>();
    request->Kind = Kind;
    request->Parameter = Parameter;
    request->FriendInviteId = SelectHero->InviteId;
    request->Team = team;
    request->Support = SelectHero->SupportHeroInfo;
    if (Kind == BattleKind::NORMAL)
        request->WeekStageOpenType = GetWeekStageOpenType();
    else
        request->CrusadeWeek = CrusadeWeek;
    return request;
}

bool SallyInfo::SendBattleProtocol(int32_t team, Kit::Request& request, std::function<void()> onTimeout) {
    // Runs before the message is built, since that reads SelectHero's support data.
    if (SelectHero) SelectHero->RecordHeroStyle();
    auto message = BuildBattleProtocol(team);
    if (!message) {
        Velmo::Loggers::Logger::Instance().Warning("SallyInfo: no battle request without a chosen support");
        // Nothing was sent, so onTimeout will not be called and the caller has to react to the
        // false.
        return false;
    }
    return request.Send<M2C_CreateBattle>(message,
                                          {.Blur = false, .WhenCovered = true, .OnTimeout = std::move(onTimeout)});
}

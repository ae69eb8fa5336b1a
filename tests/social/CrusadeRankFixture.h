// What the guild raid's ranking, record and reward tests share: the guild store with the player
// "Me" in a guild, its members with their week records, a raid group's boss rows (weeks 1 to 3,
// each boss with 1000 health), its reward rows and the texts those windows show.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingRowIndexes.h"
#include "gamecore/Guilds/CrusadeStageSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/MonsterSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "gamecore/StringSettingBase.h"
#include "social/GuildManager.h"
#include "tests/app/GameDataRows.h"
#include "tests/social/SocialFixture.h"
#include "ui/Kit/Request.h"

namespace Velmo::Testing {

class CrusadeRankTest : public SocialTest {
protected:
    using GuildCharacterData = GameCore::Guilds::Protocols::Structure::GuildCharacterData;
    using GuildData = GameCore::Guilds::Protocols::Structure::GuildData;
    using PersonalRecord = GameCore::Guilds::Protocols::Structure::GuildCrusadePersonalRecord;
    using Permission = GameCore::Guilds::GuildMemberPermission;

    // The server time is set to this fixed moment and the periods are counted from it, so whether
    // a raid is open does not depend on the day the tests run.
    static inline const DateTime Now{2026, 5, 4, 9, 0, 0, 0, DateTimeKind::Utc};
    // The loaded account and the guild's first member share this id, which ties the player to a
    // line of the member list.
    static inline const Guid Me = Guid::Parse("7c000000-0000-4000-8000-000000000001");
    static inline const Guid GuildId = Guid::Parse("7c000000-0000-4000-8000-0000000000aa");
    static constexpr uint32_t Group = 3;
    static constexpr uint32_t LentHero = 11;  // its portrait is named 1100
    static constexpr uint32_t RewardItem = 601;

    CrusadeRankTest() {
        // The game data is static and outlives a test, so it is reset before anything is
        // installed. The guild store, server time, account and rows below all have to come after
        // this.
        GData::Reset();
        GameCore::GameSettingContext::IndexesInUse().Clear();
        GData::Install<GuildManager>();
        GData::SetServerTime(Now);
        auto account = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
        account->UniqueId = Me;
        account->Name = "Me";
        GData::Character().LoadAccountData(account);
        auto& settings = GData::Settings();
        // The text table starts out empty, so a window can find only the texts listed here; AddRow
        // is then given the null table to fill.
        settings.String = nullptr;
        // Each std::pair{...} deduces the same type, an unsigned id with a const char*, which the
        // braced list needs to be a range. The placeholders give the labels the tests compare:
        // "{0}/{1}" becomes "2/30", "{0}~{1}" becomes "2~3" and "{0}+" becomes "11+".
        for (auto [id, text] : {std::pair{5706u, "Lv.{0}"}, std::pair{5707u, "{0}/{1}"}, std::pair{5725u, "{0}~{1}"},
                                std::pair{5730u, "Week {0} reward"}, std::pair{5731u, "W{0}"},
                                std::pair{5734u, "Week {0} damage"}, std::pair{5742u, "Now week {0}"},
                                std::pair{5746u, "unranked"}, std::pair{5748u, "{0}+"}, std::pair{5752u, "no records"},
                                std::pair{5781u, "joined after the start"}, std::pair{5782u, "no damage this week"}}) {
            auto row = std::make_shared<GameCore::StringSetting>();
            row->id = id;
            row->text = text;
            AddRow(settings.String, row);
        }
        // This limit is the 30 in member counts such as "2/30" and "12/30".
        SetParameters({{GameCore::ParameterDefine::Guild_Member_Limit_Amount, 30}});
        auto hero = std::make_shared<GameCore::HeroSystem::HeroSetting>();
        hero->Id = LentHero;
        hero->BaseGroupID = 1100;
        AddRow(settings.Hero, hero);
        for (int32_t week = 1; week <= 3; ++week) AddBossWeek(Group, week, 1000);
        auto item = std::make_shared<GameCore::ItemSystem::ItemSetting>();
        item->Id = RewardItem;
        item->Name = "Gem";
        AddRow(settings.Item, item);
    }
    // The row indexes are emptied afterwards too, so boss and reward rows do not reach a later
    // test that builds on another fixture.
    ~CrusadeRankTest() override { GameCore::GameSettingContext::IndexesInUse().Clear(); }

    // A boss row of the group: stage 800 + week, monster 700 + week named "Boss<week>".
    static void AddBossWeek(uint32_t group, int32_t week, int64_t hp) {
        auto& settings = GData::Settings();
        auto row = std::make_shared<GameCore::Guilds::CrusadeStageSetting>();
        // Ids stay apart between groups as long as the week is below 100: group 3, week 1 gives
        // 301.
        row->Id = group * 100 + static_cast<uint32_t>(week);
        row->GroupId = group;
        row->Week = week;
        // The stage id includes the group, so several groups can have boss weeks side by side.
        // Group 3, week 1 gives stage 800 + 1 + 300 = 1101 and monster 1101 + 1000 = 2101.
        row->StageId = 800 + static_cast<uint32_t>(week) + group * 100;
        // The raid row is added to no table here, unlike the stage and the monster. OnLoadFinished
        // is the only step that can make it known, so it has to run after the fields are set.
        row->OnLoadFinished();
        auto stage = std::make_shared<GameCore::StageSystem::StageSetting>();
        stage->Id = row->StageId;
        stage->Monsters = {{row->StageId + 1000, 1}};
        AddRow(settings.Stage, stage);
        auto monster = std::make_shared<GameCore::HeroSystem::MonsterSetting>();
        monster->Id = row->StageId + 1000;
        monster->Name = "Boss" + std::to_string(week);
        // The sub group depends on the week alone, so week 1 has 51 in every group.
        monster->SubGroupId = 50 + static_cast<uint32_t>(week);
        monster->HP = hp;
        AddRow(settings.Monster, monster);
    }
    static void AddRewardRow(uint32_t group, int32_t rank, uint32_t item = RewardItem, uint32_t amount = 5) {
        auto row = std::make_shared<GameCore::Guilds::CrusadeRewardSetting>();
        // The rank is part of the id, so a group takes one row per rank, and ranks should stay
        // below 100.
        row->Id = group * 100 + static_cast<uint32_t>(rank);
        row->GroupId = group;
        row->Rank = rank;
        // Only the first item of the row is set; the others keep their defaults, which the reward
        // window treats as nothing to show.
        row->Item1 = item;
        row->ItemAmount1 = amount;
        // As with the boss rows, this call comes last and is what makes the row known; no table is
        // filled.
        row->OnLoadFinished();
    }

    static std::shared_ptr<GuildCharacterData> Member(const Guid& id, const std::string& name,
                                                      Permission permission = Permission::GeneralMember) {
        // The member stands alone until Join puts it into a guild, so its records and lent heroes
        // can be filled in first.
        auto member = std::make_shared<GuildCharacterData>();
        member->Id = id;
        member->Name = name;
        member->Level = 20;
        member->Permission = permission;
        return member;
    }
    static void Record(GuildCharacterData& member, uint32_t group, int32_t week, int64_t hurt, int32_t getFlag = 0) {
        auto record = std::make_shared<PersonalRecord>();
        // The record takes the member's id as it is now, so the id has to be set before. Each call
        // appends, and a second one for the same week adds another record instead of raising the
        // first.
        record->AccountId = member.Id;
        record->GuildId = GuildId;
        record->CrusadeGroup = group;
        record->Week = week;
        record->Hurt = hurt;
        record->GetFlag = getFlag;
        member.GuildCrusadeRecords.push_back(record);
    }
    // The player ("Me", first) and these members in the guild.
    static std::shared_ptr<GuildData> Join(std::vector<std::shared_ptr<GuildCharacterData>> members,
                                           std::shared_ptr<GuildCharacterData> me = nullptr) {
        auto guild = std::make_shared<GuildData>();
        guild->Id = GuildId;
        guild->Name = "Lions";
        // A test that needs records or a lent hero on the player passes its own "me", which should
        // carry the id Me. Otherwise a plain member is made, so the guild is never without the
        // player.
        guild->Members.push_back(me ? me : Member(Me, "Me"));
        for (auto& member : members) guild->Members.push_back(member);
        GameCore::Guilds::Protocols::M2C_LoadGuild load;
        load.Data = guild;
        // The guild reaches the store as a load message, the way the server's would. The returned
        // pointer is the object that was put into that message.
        Store().Handle(load);
        return guild;
    }
    static std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildCrusadeOpenData>
    Period(uint32_t group, int startDays, int endDays) {
        auto open = std::make_shared<GameCore::Guilds::Protocols::Structure::GuildCrusadeOpenData>();
        open->CrusadeGroupId = group;
        // The days count from Now and may be negative: (-1, 6) is a period open since yesterday,
        // (-10, -3) one that ended three days ago.
        open->StartTime = Now.AddDays(startDays);
        open->EndTime = Now.AddDays(endDays);
        return open;
    }
    static void
    SetPeriods(std::vector<std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildCrusadeOpenData>> periods) {
        // The message holds the whole list of periods, so a test passes all it wants known in one
        // call.
        GameCore::Guilds::Protocols::M2C_LoadCrusadeOpenData push;
        push.CrusadeOpenDatas =
            Velmo::Array<std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildCrusadeOpenData>>(
                std::move(periods));
        Store().Handle(push);
    }

    static GuildManager& Store() { return GData::Get<GuildManager>(); }
    // As the shell delivers a reply: the requests waiting for its type end first.
    template <class M>
    static void Deliver(const M& message) {
        // Requests are matched by message type alone, so a reply about another raid group also
        // ends the wait.
        Kit::Request::Arrived(M::StaticType());
        Store().Handle(message);
    }
};

}  // namespace Velmo::Testing

// The quest store's rules: when a quest can be claimed (a current record decides, else the
// account's state), the order of quest lists, a hero's story run, the groups the windows walk, the
// progress figures with running totals of accumulation chains, and the toast hook of an update.
#include "home/QuestManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "equipment/ItemManager.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingRowIndexes.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "heroes/HeroManager.h"
#include "tests/app/GameDataRows.h"

namespace Velmo::Testing {
namespace {

using GameCore::QuestSystem::FinishType;
using GameCore::QuestSystem::QuestPlace;
using GameCore::QuestSystem::QuestSetting;
using GameCore::QuestSystem::QuestType;
using QuestData = QuestManager::QuestData;
using Status = QuestData::Status;

const DateTime Now(2025, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc);

struct QuestRow {
    uint32_t id;
    QuestType type;
    int32_t num;
    uint32_t target = 0;
    uint32_t group = 0;
    bool accumulation = false;
    QuestPlace place = QuestPlace::Normal;
    FinishType finish = FinishType::Once;
    bool open = true;
    const char* condition = "";
};

// A record; `stale` puts its refresh time before now.
std::shared_ptr<QuestData> Record(uint32_t id, Status step, int32_t count = 0, bool stale = false) {
    auto quest = std::make_shared<QuestData>();
    quest->QuestId = id;
    quest->SetStep(step);
    quest->FinCount = count;
    quest->RefreshTime = stale ? Now - TimeSpan::FromHours(1) : Now + TimeSpan::FromDays(1);
    return quest;
}

class QuestManagerTest : public testing::Test {
protected:
    QuestManagerTest() {
        GData::Install<QuestManager>();
        GData::Install<HeroManager>();
        GData::Install<ItemManager>();
        GData::Reset();
        GameCore::GameSettingContext::IndexesInUse().Clear();
        GData::SetServerTime(Now);
        QuestManager::ShowPrompt = [this](std::vector<std::shared_ptr<QuestData>> quests) {
            m_Prompts.push_back(std::move(quests));
        };
        auto& settings = GData::Settings();
        auto book = std::make_shared<GameCore::HeroSystem::HeroBookSetting>();
        book->Id = 12;
        book->HeroName = std::string("Aria Vell");
        book->HeroShortName = std::string("Aria");
        AddRow(settings.HeroBook, book);
        for (uint32_t id : {1001u, 1002u}) {
            auto hero = std::make_shared<GameCore::HeroSystem::HeroSetting>();
            hero->Id = id;
            hero->BaseGroupID = 12;
            hero->SubGroupID = 12;
            AddRow(settings.Hero, hero);
        }
        auto item = std::make_shared<GameCore::ItemSystem::ItemSetting>();
        item->Id = 5001;
        item->Name = std::string("Ore");
        AddRow(settings.Item, item);
        Level(12);
    }
    ~QuestManagerTest() override {
        QuestManager::ShowPrompt = nullptr;
        GameCore::GameSettingContext::IndexesInUse().Clear();
        GData::Reset();
    }

    static QuestManager& Quests() { return GData::Get<QuestManager>(); }
    static void Level(int32_t level) {
        auto account = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
        account->Level = level;
        GData::Character().SetData(account);
    }
    static void Hero(uint32_t heroId, int32_t level) {
        auto hero =
            std::make_shared<GameCore::HeroSystem::Protocols::Structure::HeroData>(Guid::NewGuid(), Guid(), heroId);
        hero->Level = level;
        GData::Get<HeroManager>().UpdateHero(hero);
    }
    static void Owned(uint32_t itemId, uint32_t amount) {
        auto item = std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>(Guid::NewGuid(), Guid(),
                                                                                           itemId, amount);
        GData::Get<ItemManager>().UpdateItem(item);
    }
    // Through the row's load check, which files it in the groups as a table load does.
    static const QuestSetting& Add(const QuestRow& q) {
        auto row = std::make_shared<QuestSetting>();
        row->Id = q.id;
        row->QuestType = q.type;
        row->FinishNum = q.num;
        row->FinishTarget = q.target;
        row->QuestGroupId = q.group;
        row->IsAccumulationQuest = q.accumulation ? GameCore::Solution::YES : GameCore::Solution::NO;
        row->QuestPlace = q.place;
        row->FinishType = q.finish;
        row->Open = q.open ? GameCore::Solution::YES : GameCore::Solution::NO;
        row->Condition = std::string(q.condition);
        row->OnLoadFinished();
        AddRow(GData::Settings().Quest, row);
        return *row;
    }
    static const QuestSetting* Row(uint32_t id) { return GData::Settings().Quest->Find(id); }

    std::vector<std::vector<std::shared_ptr<QuestData>>> m_Prompts;
};

TEST_F(QuestManagerTest, AQuestIsClaimableByItsCurrentRecordElseByTheAccountsState) {
    Add({1, QuestType::PlayerLevel, 12});
    Add({2, QuestType::PlayerLevel, 13});
    Add({3, QuestType::SameGroupHero, 1, 12});
    Add({4, QuestType::SameGroupHero, 1, 0});
    Add({5, QuestType::HeroAppointLevel, 50, 12});
    Add({6, QuestType::HeroAppointLevel, 3, 0});
    Add({7, QuestType::ItemNum, 10, 5001});
    Add({8, QuestType::ItemNum, 1, 5999});
    Add({9, QuestType::DrawCradTimes, 1});
    Add({10, QuestType::WeekQuestFinishAmount, 2});
    Add({21, QuestType::DrawCradTimes, 1, 0, 0, false, QuestPlace::Cycle, FinishType::WeekRefresh});
    Add({22, QuestType::DrawCradTimes, 1, 0, 0, false, QuestPlace::Cycle, FinishType::WeekRefresh});
    Add({23, QuestType::DrawCradTimes, 1, 0, 0, false, QuestPlace::Cycle, FinishType::DayRefresh});
    Hero(1001, 62);
    Hero(1002, 3);
    Owned(5001, 10);
    struct Case {
        const char* name;
        uint32_t id;
        std::vector<std::shared_ptr<QuestData>> records;
        bool claimable;
    };
    const Case cases[] = {
        {"level reached, no record", 1, {}, true},
        {"level reached but the record is in progress", 1, {Record(1, Status::RECEIVE)}, false},
        {"level reached, the record stale", 1, {Record(1, Status::RECEIVE, 0, true)}, true},
        {"claimed this period", 1, {Record(1, Status::FINISH)}, false},
        {"claimed last period, judged again", 1, {Record(1, Status::FINISH, 0, true)}, true},
        {"level short", 2, {}, false},
        {"level short but the server says complete", 2, {Record(2, Status::COMPLETE)}, true},
        {"a hero of the group", 3, {}, true},
        {"no group named", 4, {}, false},
        {"a hero of the book at the level", 5, {}, true},
        {"two heroes at level 3 where three are asked", 6, {}, false},
        {"owned amount reached", 7, {}, true},
        {"no item row", 8, {}, false},
        {"a counter without its record", 9, {}, false},
        {"two weekly quests claimed this week", 10, {Record(21, Status::FINISH), Record(22, Status::FINISH)}, true},
        {"one of them claimed last week", 10, {Record(21, Status::FINISH), Record(22, Status::FINISH, 0, true)}, false},
        {"a daily one does not count", 10, {Record(21, Status::FINISH), Record(23, Status::FINISH)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& held : Quests().GetAllQuests()) Quests().DeleteQuest(held->QuestId);
        Quests().LoadQuest(c.records);
        EXPECT_EQ(Quests().CheckQuestFinish(Row(c.id)), c.claimable);
    }
    EXPECT_FALSE(Quests().CheckQuestFinish(nullptr));
}

TEST_F(QuestManagerTest, ClaimableRowsComeFirstThenByIdInANewList) {
    for (uint32_t id : {5u, 3u, 9u, 1u}) Add({id, QuestType::PlayerLevel, id == 3 || id == 9 ? 1 : 99});
    std::vector<QuestManager::Row> rows;
    for (const auto& row : *GData::Settings().Quest) rows.push_back(row);
    std::vector<uint32_t> ids;
    for (const auto& row : Quests().GetSortList(rows)) ids.push_back(row->Id);
    EXPECT_EQ(ids, (std::vector<uint32_t>{3, 9, 1, 5}));
    EXPECT_EQ(rows[0]->Id, 5u);
}

TEST_F(QuestManagerTest, AHerosStoriesRunFromItsFirstIdToTheFirstMissingOneSkippingClosedRows) {
    Add({1201, QuestType::IntactPlayDialog, 1});
    Add({1202, QuestType::IntactPlayDialog, 2, 0, 0, false, QuestPlace::Adventurer, FinishType::Once, false});
    Add({1203, QuestType::IntactPlayDialog, 3});
    Add({1205, QuestType::IntactPlayDialog, 5});
    std::vector<uint32_t> ids;
    for (const QuestSetting* row : Quests().GetHeroStorys(12)) ids.push_back(row->Id);
    EXPECT_EQ(ids, (std::vector<uint32_t>{1201, 1203}));
    EXPECT_EQ(Quests().GetHeroStorys(13).begin(), std::default_sentinel);
}

TEST_F(QuestManagerTest, GroupsHoldChaptersOpenEventsAndEveryAchievement) {
    Add({1, QuestType::PlayerLevel, 1, 0, 7, false, QuestPlace::Normal});
    Add({2, QuestType::PlayerLevel, 1, 0, 0, false, QuestPlace::Normal});
    Add({3, QuestType::PlayerLevel, 1, 0, 8, false, QuestPlace::Activity});
    Add({4, QuestType::PlayerLevel, 1, 0, 8, false, QuestPlace::Activity, FinishType::Once, false});
    Add({5, QuestType::PlayerLevel, 1, 0, 0, false, QuestPlace::Achievement});
    Add({6, QuestType::PlayerLevel, 1, 0, 9, false, QuestPlace::Achievement});
    Quests().SetGroupDatas();
    auto ids = [](const QuestManager::Groups& groups, uint32_t group) {
        std::vector<uint32_t> found;
        if (const auto* rows = groups.Find(group))
            for (const auto& row : *rows) found.push_back(row->Id);
        return found;
    };
    EXPECT_EQ(ids(Quests().m_ChapterDatas, 7), std::vector<uint32_t>{1});
    EXPECT_FALSE(Quests().m_ChapterDatas.ContainsKey(0));
    EXPECT_EQ(ids(Quests().m_ActivityGroups, 8), std::vector<uint32_t>{3});
    EXPECT_EQ(ids(Quests().m_AchievementDatas, 0), std::vector<uint32_t>{5});
    EXPECT_EQ(ids(Quests().m_AchievementDatas, 9), std::vector<uint32_t>{6});
}

TEST_F(QuestManagerTest, ProgressShowsRunningTotalsOfAChainAndTheAccountsState) {
    Add({101, QuestType::DrawCradTimes, 10, 0, 4, true});
    Add({102, QuestType::DrawCradTimes, 20, 0, 4, true});
    Add({103, QuestType::DrawCradTimes, 30, 0, 4, true});
    Add({104, QuestType::DrawCradTimes, 5, 7, 4, true});  // another target: its own count
    Add({105, QuestType::HeroAppointLevel, 50, 12, 0, false, QuestPlace::Normal, FinishType::Once, true, "Raise {0}"});
    Add({106, QuestType::HeroAppointLevel, 50, 99, 0, false, QuestPlace::Normal, FinishType::Once, true, "Raise {0}"});
    Add({107, QuestType::ItemNum, 30, 5001, 0, false, QuestPlace::Normal, FinishType::Once, true, "Gather {0}"});
    Add({108, QuestType::PlayerLevel, 30, 0, 0, false, QuestPlace::Normal, FinishType::Once, true, "Reach level 30"});
    Add({109, QuestType::DailyQuestActiveReward, 30, 0, 0, false, QuestPlace::Normal, FinishType::Once, true, "x"});
    Hero(1001, 62);
    Hero(1002, 3);
    Owned(5001, 12);
    struct Case {
        const char* name;
        uint32_t id;
        std::shared_ptr<QuestData> record;
        QuestManager::BookName book;
        const char* schedule;
        float fill;
        const char* condition;
    };
    using B = QuestManager::BookName;
    const Case cases[] = {
        {"first of the chain", 101, Record(101, Status::RECEIVE, 4), B::Short, "4/10", 0.4f, ""},
        {"third counts on the first two", 103, Record(103, Status::RECEIVE, 4), B::Short, "34/60", 34.0f / 60.0f, ""},
        {"third done", 103, Record(103, Status::COMPLETE, 30), B::Short, "60/60", 1.0f, ""},
        {"a stale record counts nothing", 103, Record(103, Status::RECEIVE, 4, true), B::Short, "30/60", 0.5f, ""},
        {"another target has no running total", 104, Record(104, Status::RECEIVE, 2), B::Short, "2/5", 0.4f, ""},
        {"best hero above the target", 105, nullptr, B::Short, "62/50", 1.0f, "Raise Aria"},
        {"the toast names the full book name", 105, nullptr, B::Full, "62/50", 1.0f, "Raise Aria Vell"},
        {"no book row keeps the figures", 106, nullptr, B::Short, "0/50", 0.0f, "Raise "},
        {"owned amount", 107, nullptr, B::Short, "12/30", 0.4f, "Gather Ore"},
        {"account level", 108, nullptr, B::Short, "12/30", 0.4f, "Reach level 30"},
        {"the chest row shows nothing", 109, nullptr, B::Short, "0/30", 0.0f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QuestManager::Progress p = Quests().GetProgress(*Row(c.id), c.record.get(), c.book);
        EXPECT_EQ(p.Schedule(), c.schedule);
        EXPECT_FLOAT_EQ(p.Fill, c.fill);
        EXPECT_EQ(p.Condition, c.condition);
    }
}

TEST_F(QuestManagerTest, AConditionThatIsNoFormatShowsAsWritten) {
    Add({107, QuestType::ItemNum, 30, 5001, 0, false, QuestPlace::Normal, FinishType::Once, true, "Gather {1}"});
    EXPECT_EQ(Quests().GetProgress(*Row(107), nullptr, QuestManager::BookName::Short).Condition, "Gather {1}");
}

TEST_F(QuestManagerTest, AnUpdateStoresEveryRecordAndToastsTheUnclaimedOnesInOrder) {
    const auto a = Record(1, Status::RECEIVE, 1), b = Record(2, Status::FINISH), c = Record(3, Status::COMPLETE);
    Quests().UpdateQuest(std::vector<std::shared_ptr<QuestData>>{a, nullptr, b, c});
    EXPECT_EQ(Quests().GetQuestData(2), b);
    ASSERT_EQ(m_Prompts.size(), 1u);
    EXPECT_EQ(m_Prompts[0], (std::vector<std::shared_ptr<QuestData>>{a, c}));
    // Every update opens one, also when nothing is left to show.
    Quests().UpdateQuest(std::vector<std::shared_ptr<QuestData>>{b});
    ASSERT_EQ(m_Prompts.size(), 2u);
    EXPECT_TRUE(m_Prompts[1].empty());
    // The load is no update: nothing slides in.
    Quests().LoadQuest(std::vector<std::shared_ptr<QuestData>>{a});
    EXPECT_EQ(m_Prompts.size(), 2u);
    EXPECT_TRUE(Quests().IsLoad);
}

}  // namespace
}  // namespace Velmo::Testing

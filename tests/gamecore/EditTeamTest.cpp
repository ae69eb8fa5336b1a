// Team records and the team model: the new-team slot layout, clones sharing their slots, and
// which teams hold a hero.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gamecore/EditTeamSystem/EditTeamBase/CharacterEditTeamManagerBase.h"

namespace GameCore::EditTeamSystem {
namespace {

using EditTeamBase::CharacterEditTeamManagerBase;
using Protocols::Structure::EditData;
using Protocols::Structure::EditTeamData;
using Velmo::Guid;

// Uses the default constructor, so the team holds exactly the slots listed and none of those the
// account constructor adds.
std::shared_ptr<EditTeamData> Team(int32_t team, std::vector<std::pair<int32_t, Guid>> slots) {
    auto t = std::make_shared<EditTeamData>();
    t->Team = team;
    for (auto [pos, hero] : slots) t->EditDatas.push_back(std::make_shared<EditData>(pos, hero));
    return t;
}

// Reduces teams to their numbers, so one comparison covers both which teams were found and their
// order.
std::vector<int32_t> Numbers(const std::vector<std::shared_ptr<EditTeamData>>& teams) {
    std::vector<int32_t> n;
    for (const auto& t : teams) n.push_back(t->Team);
    return n;
}

TEST(EditTeamTest, NewTeamSlots) {
    const Guid account = Guid::NewGuid(), hero = Guid::NewGuid();
    struct Case {
        int32_t team;
        Guid init;
        std::vector<std::pair<int32_t, Guid>> slots;
    };
    // Team 0 starts with an empty slot at position 3, while teams 1 and 4 get theirs at position
    // 2. A non-empty initial hero is placed before it at position 0, so team 4 with a hero holds
    // positions 0 and 2.
    const Case cases[] = {
        {0, Guid(), {{3, Guid()}}},
        {0, hero, {{0, hero}, {3, Guid()}}},
        {1, Guid(), {{2, Guid()}}},
        {4, hero, {{0, hero}, {2, Guid()}}},
    };
    for (const auto& c : cases) {
        EditTeamData t(account, c.team, c.init);
        EXPECT_EQ(t.AccountId, account);
        EXPECT_EQ(t.Team, c.team);
        ASSERT_TRUE(t.TeamName.has_value());
        EXPECT_EQ(*t.TeamName, "");
        // Stops the test on a size mismatch, before the loop indexes both lists.
        ASSERT_EQ(t.EditDatas.size(), c.slots.size()) << "team " << c.team;
        for (size_t i = 0; i < c.slots.size(); ++i) {
            EXPECT_EQ(t.EditDatas[i]->Pos, c.slots[i].first);
            EXPECT_EQ(t.EditDatas[i]->HeroUid, c.slots[i].second);
        }
    }
}

TEST(EditTeamTest, CloneSharesTheSlots) {
    auto source = Team(2, {{0, Guid::NewGuid()}});
    source->TeamColor = 5;
    source->TeamName.emplace("A");
    auto clone = source->Clone();
    EXPECT_EQ(clone->Team, 2);
    EXPECT_EQ(clone->TeamColor, 5);
    EXPECT_EQ(clone->TeamName, source->TeamName);
    const Guid other = Guid::NewGuid();
    // The clone has its own list but the same EditData objects, so writing a hero through it
    // changes the source too. Code that needs an independent slot has to put a new EditData into
    // the clone.
    clone->EditDatas[0]->HeroUid = other;
    EXPECT_EQ(source->EditDatas[0]->HeroUid, other);
}

TEST(EditTeamTest, UpdateReplacesByNumberAndKeepsThePlace) {
    CharacterEditTeamManagerBase m;
    auto first = Team(2, {});
    auto second = Team(2, {});
    // The null entry sits in the middle to show that loading skips it and goes on to team 3.
    const std::shared_ptr<EditTeamData> load[] = {Team(1, {}), first, nullptr, Team(3, {})};
    m.LoadEditTeam(load);
    m.UpdateEditTeam(second);
    // Compares pointers: the stored object itself is exchanged, not filled with new values.
    EXPECT_EQ(m.GetEditTeam(2), second);
    EXPECT_EQ(m.GetEditTeam(7), nullptr);
    std::vector<int32_t> order;
    for (const auto& t : m.Datas()) order.push_back(t->Team);
    EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 3}));
}

TEST(EditTeamTest, TeamsHoldingAHero) {
    const Guid hero = Guid::NewGuid(), other = Guid::NewGuid();
    CharacterEditTeamManagerBase m;
    const std::shared_ptr<EditTeamData> load[] = {Team(0, {{0, hero}, {3, Guid()}}), Team(1, {{0, other}}),
                                                  Team(3, {{1, other}, {2, hero}}), Team(4, {})};
    m.LoadEditTeam(load);
    EXPECT_EQ(Numbers(m.GetTeamDatas(hero)), (std::vector<int32_t>{0, 3}));
    // The empty id is matched like any other. Team 0 has an empty slot and is found; team 4 has no
    // slots at all and is not.
    EXPECT_EQ(Numbers(m.GetTeamDatas(Guid())), (std::vector<int32_t>{0}));
    EXPECT_TRUE(m.GetTeamDatas(Guid::NewGuid()).empty());
}

}  // namespace
}  // namespace GameCore::EditTeamSystem

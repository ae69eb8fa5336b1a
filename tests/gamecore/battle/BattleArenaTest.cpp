#include "gamecore/battle/Model/BattleArena.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamecore/battle/Model/DamageInfo.h"

namespace GameCore::BattleSystem::Model {
namespace {

TEST(BattleArenaTest, ObjectsOutliveTheirScopeAndScopesNest) {
    EXPECT_EQ(BattleArenaScope::Current(), nullptr);
    std::shared_ptr<DamageInfo> kept;
    std::shared_ptr<std::string> inner;
    {
        BattleArenaScope outer;
        const BattleArenaPtr* outerArena = BattleArenaScope::Current();
        ASSERT_NE(outerArena, nullptr);
        kept = MakeBattleShared<DamageInfo>();
        kept->Value = 1234;
        kept->StealItem = MonsterDropItem{7, 8};
        {
            BattleArenaScope nested;
            EXPECT_NE(BattleArenaScope::Current(), outerArena);
            inner = MakeBattleShared<std::string>(200, 'x');
        }
        EXPECT_EQ(BattleArenaScope::Current(), outerArena);
        // Many small objects made and dropped: the arena keeps handing out sound memory.
        std::vector<std::shared_ptr<DamageInfo>> many;
        for (int i = 0; i < 5000; ++i) many.push_back(MakeBattleShared<DamageInfo>());
        for (size_t i = 0; i < many.size(); ++i) many[i]->Value = static_cast<int64_t>(i);
        for (size_t i = 0; i < many.size(); ++i) ASSERT_EQ(many[i]->Value, static_cast<int64_t>(i));
    }
    EXPECT_EQ(BattleArenaScope::Current(), nullptr);
    // Past their scopes the objects still hold their values (their arena lives while they do).
    EXPECT_EQ(kept->Value, 1234);
    EXPECT_EQ(kept->StealItem->ItemId, 7u);
    EXPECT_EQ(*inner, std::string(200, 'x'));
    // Without a scope an object comes from the heap.
    EXPECT_EQ(MakeBattleShared<DamageInfo>()->Value, 0);
}

}  // namespace
}  // namespace GameCore::BattleSystem::Model

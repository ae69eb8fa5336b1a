// The experience the account needs for its next level: the next level row's PlayerExp, 0 at the
// top or without a level table, whatever level the server sent.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "gamecore/CharacterSystem/CharacterBase/CharacterBase.h"
#include "gamecore/CharacterSystem/CharacterBase/GameSettingContextExtensions.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/GameSettingContext.h"
#include "tests/gamecore/GameDataFixture.h"

namespace {

using GameCore::CharacterSystem::CharacterBase::CharacterBase;
using GameCore::CharacterSystem::CharacterBase::GameSettingContextExtensions;

CharacterBase AtLevel(int32_t level) {
    CharacterBase character;
    auto data = std::make_shared<GameCore::CharacterSystem::CharacterBase::AccountData>();
    data->Level = level;
    character.SetData(data);
    return character;
}

TEST(NextLevelExpTest, TheNextLevelRowsExperienceOrZero) {
    GameCore::GameSettingContext settings(GameCore::GameSettingContext::ClientOptions());
    EXPECT_EQ(GameSettingContextExtensions::GetNextLevelExp(AtLevel(1), settings), 0);  // no level table
    settings.Exp = GameCore::Testing::ExpRows({{1, 0}, {2, 200}, {3, 450}});
    const struct {
        int32_t level;
        int64_t need;
    } cases[] = {{1, 200}, {2, 450}, {3, 0}, {0, 0}, {-1, 0}, {INT_MAX, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(GameSettingContextExtensions::GetNextLevelExp(AtLevel(c.level), settings), c.need);
    }
    // Before the account is loaded the level reads as 1.
    EXPECT_EQ(GameSettingContextExtensions::GetNextLevelExp(CharacterBase(), settings), 200);
}

}  // namespace

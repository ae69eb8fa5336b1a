// What the account's progress needs from the game data: the experience of the next level.
#pragma once

#include <cstdint>

namespace GameCore {
class GameSettingContext;
}

namespace GameCore::CharacterSystem::CharacterBase {

class ICharacterBase;

class GameSettingContextExtensions {
public:
    // PlayerExp of the level row after the character's level; 0 without one (the highest level,
    // or no level table).
    static int64_t GetNextLevelExp(const ICharacterBase& character, const GameSettingContext& settings);
};

}  // namespace GameCore::CharacterSystem::CharacterBase

#include "gamecore/CharacterSystem/CharacterBase/GameSettingContextExtensions.h"

#include "gamecore/CharacterSystem/CharacterBase/CharacterBase.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/GameSettingContext.h"

namespace GameCore::CharacterSystem::CharacterBase {

int64_t GameSettingContextExtensions::GetNextLevelExp(const ICharacterBase& character,
                                                      const GameSettingContext& settings) {
    if (!settings.Exp) return 0;
    // In unsigned arithmetic: a level from the server must not overflow on the way to the key.
    const uint32_t next = static_cast<uint32_t>(character.Level()) + 1u;
    const ExpSetting* row = settings.Exp->Find(next);
    return row ? row->PlayerExp : 0;
}

}  // namespace GameCore::CharacterSystem::CharacterBase

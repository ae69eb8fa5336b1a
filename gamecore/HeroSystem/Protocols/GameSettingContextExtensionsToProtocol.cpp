/*
 * Answers questions about a player's hero by finding its row in the hero table of the context
 * passed in. Each accessor goes through GetSetting and returns a neutral value when there is no
 * row, so callers need no check of their own before asking for a group, name or element. Nothing
 * is cached between calls.
 */
#include "gamecore/HeroSystem/Protocols/GameSettingContextExtensionsToProtocol.h"

#include "gamecore/GameSettingContext.h"

namespace GameCore::HeroSystem::Protocols {

// Null also covers a context that has no hero table.
const HeroSetting* GameSettingContextExtensionsToProtocol::GetSetting(const Structure::HeroData& data,
                                                                      const GameSettingContext& settings) {
    return settings.Hero ? settings.Hero->Find(data.HeroId) : nullptr;
}

// A result of 0 does not tell a missing row from a row whose base group is 0.
uint32_t GameSettingContextExtensionsToProtocol::GetBaseGroupId(const Structure::HeroData& data,
                                                                const GameSettingContext& settings) {
    const HeroSetting* row = GetSetting(data, settings);
    return row ? row->BaseGroupID : 0;
}

uint32_t GameSettingContextExtensionsToProtocol::GetSubGroupID(const Structure::HeroData& data,
                                                               const GameSettingContext& settings) {
    const HeroSetting* row = GetSetting(data, settings);
    return row ? row->SubGroupID : 0;
}

// Returns a copy, so the text does not depend on the context's lifetime.
std::string GameSettingContextExtensionsToProtocol::GetName(const Structure::HeroData& data,
                                                            const GameSettingContext& settings) {
    const HeroSetting* row = GetSetting(data, settings);
    return row ? Velmo::StrOrEmpty(row->Name) : std::string();
}

Element GameSettingContextExtensionsToProtocol::GetHeroElement(const Structure::HeroData& data,
                                                               const GameSettingContext& settings) {
    const HeroSetting* row = GetSetting(data, settings);
    return row ? row->Element : Element::NONE;
}

// The book is looked up by sub group, not by hero id, so rows of the same sub group share one book
// entry.
const HeroBookSetting* GameSettingContextExtensionsToProtocol::GetHeroBookSetting(const Structure::HeroData& data,
                                                                                  const GameSettingContext& settings) {
    const HeroSetting* row = GetSetting(data, settings);
    if (!row || !settings.HeroBook) return nullptr;
    return settings.HeroBook->Find(row->SubGroupID);
}

}  // namespace GameCore::HeroSystem::Protocols

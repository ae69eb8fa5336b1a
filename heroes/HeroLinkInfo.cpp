/*
 * Turns a hero record into the numbers and rows a favorability display needs. The constructor
 * copies the level and resolves the base group once; the name and next-level lookups build on
 * those copies. Experience, buff checks and buff rows go back to the shared hero record at call
 * time.
 */
#include "heroes/HeroLinkInfo.h"

#include "gamecore/ExpSetting.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/Protocols/GameSettingContextExtensionsToProtocol.h"

using GameCore::HeroSystem::Protocols::GameSettingContextExtensionsToProtocol;

HeroLinkInfo::HeroLinkInfo(const GameCore::GameSettingContext* settings, HeroPtr hero) : Hero(std::move(hero)) {
    if (!settings || !Hero) return;
    Level = Hero->FavorabilityLevel;
    HeroBaseGroupId = GameSettingContextExtensionsToProtocol::GetBaseGroupId(*Hero, *settings);
}

std::string HeroLinkInfo::GetHeroName(const GameCore::GameSettingContext& settings) const {
    const auto* book = settings.HeroBook ? settings.HeroBook->Find(HeroBaseGroupId) : nullptr;
    return book ? Velmo::StrOrEmpty(book->HeroName) : std::string();
}

int32_t HeroLinkInfo::LevelUpNeedExp(const GameCore::GameSettingContext& settings) const {
    if (!Hero) return 0;
    // The row of the coming level holds the need: at level 4 with 30 experience, row 5 with 100
    // gives 70. No such row means the top level.
    const auto* row = settings.Exp ? settings.Exp->Find(static_cast<uint32_t>(Level + 1)) : nullptr;
    if (!row || row->HeroFavorability == 0 || Hero->FavorabilityExp >= row->HeroFavorability) return 0;
    return row->HeroFavorability - Hero->FavorabilityExp;
}

bool HeroLinkInfo::FavorabilityBuffIsOpen(int32_t needLevel) const {
    return Hero && Hero->FavorabilityLevel >= needLevel;
}

HeroLinkInfo::BuffRows HeroLinkInfo::GetFavorabilityBuffSettings(const GameCore::GameSettingContext* settings) const {
    if (!settings || !Hero) return {};
    const uint32_t subGroup = GameSettingContextExtensionsToProtocol::GetSubGroupID(*Hero, *settings);
    // Sub group 0 stands for no group, so the table is not asked for it.
    const auto* rows = subGroup != 0 && settings->FavorabilityBuff ? settings->FavorabilityBuff->Find(subGroup) : nullptr;
    return rows ? *rows : BuffRows{};
}

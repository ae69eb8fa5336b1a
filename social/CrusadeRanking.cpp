/*
 * Works out ranks, badges and portraits for the raid's ranking lines. CompetitionRanks turns
 * sorted totals into ranks, and DrawBadge dresses a rank by way of BadgeOf. PortraitHeroId picks
 * the hero id that DrawPortrait then looks up again in the hero table.
 */
#include "social/CrusadeRanking.h"

#include "app/GData.h"
#include "engine/Scene/SceneObject.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "ui/Extensions/Colors.h"
#include "ui/Atlases/Atlases.h"
#include "gamecore/HeroSystem/MonsterSetting.h"

using namespace Velmo::Engine;

namespace CrusadeRanking {

std::vector<int32_t> CompetitionRanks(std::span<const int64_t> ordered) {
    std::vector<int32_t> ranks;
    ranks.reserve(ordered.size());
    int32_t rank = 0;
    int64_t previous = 0;
    for (size_t i = 0; i < ordered.size(); ++i) {
        // For 500, 300, 300, 0 the ranks are 1, 2, 2, 4: the repeated 300 leaves `rank` alone, and
        // the last value takes its position again.
        if (ordered[i] != previous) rank = static_cast<int32_t>(i + 1);
        previous = ordered[i];
        ranks.push_back(rank);
    }
    return ranks;
}

Badge BadgeOf(int32_t rank) {
    switch (rank) {
    case 1: return {"1", Colors::NewColor(uint8_t{0x6F}, uint8_t{0x5A}, uint8_t{0x19}, uint8_t{0xFF})};
    case 2: return {"2", Colors::NewColor(uint8_t{0x38}, uint8_t{0x45}, uint8_t{0x59}, uint8_t{0xFF})};
    case 3: return {"3", Colors::NewColor(uint8_t{0x5E}, uint8_t{0x27}, uint8_t{0x2F}, uint8_t{0xFF})};
    default: return {"4", Colors::NewColor(uint8_t{0x37}, uint8_t{0x37}, uint8_t{0x3C}, uint8_t{0xFF})};
    }
}

void DrawBadge(Image* background, const AtlasPtr& atlas, Outline* outline, int32_t rank) {
    Badge badge = BadgeOf(rank);
    // Without an atlas the old sprite is cleared, so a reused line can't keep another rank's
    // badge.
    if (background) background->sprite = atlas ? atlas->getSprite(badge.Sprite) : nullptr;
    if (outline) outline->effectColor = badge.Outline;
}

uint32_t PortraitHeroId(const GameCore::Guilds::Protocols::Structure::GuildCharacterData& member) {
    const auto& heroes = GData::Settings().Hero;
    if (!heroes) return 0;
    // Empty entries and ids without a hero row are passed over, so a later lent hero may be the
    // one used.
    for (const auto& lent : member.SupportHeros)
        if (lent && heroes->Find(lent->HeroXid())) return lent->HeroXid();
    return 0;
}

void DrawPortrait(Image* picture, const AtlasPtr& atlas, uint32_t heroId) {
    if (!picture) return;
    const auto& heroes = GData::Settings().Hero;
    const auto* row = heroes && heroId != 0 ? heroes->Find(heroId) : nullptr;
    picture->sprite = row && atlas ? atlas->getSprite(std::to_string(row->BaseGroupID)) : nullptr;
    // Set both ways on every call, since a reused line may have been hidden by its former member.
    picture->sceneObject().setActive(row != nullptr);
}

}  // namespace CrusadeRanking

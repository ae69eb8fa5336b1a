#include "social/FriendHeroLook.h"

#include "app/GData.h"
#include "engine/Scene/SceneObject.h"
#include "gamecore/GameSettingContext.h"

using namespace GameCore::HeroSystem;

namespace FriendHeroLook {

const HeroSetting* HeroRow(uint32_t heroId) {
    const auto& table = GData::Settings().Hero;
    return table ? table->Find(heroId) : nullptr;
}

std::string_view RankWord(RankType rank) {
    switch (rank) {
    case RankType::R: return "R";
    case RankType::SR: return "SR";
    case RankType::SSR: return "SSR";
    case RankType::UR: return "UR";
    default: return "N";
    }
}

std::string_view ElementWord(Element element) {
    switch (element) {
    case Element::LAND: return "Land";
    case Element::WATER: return "Water";
    case Element::FIRE: return "Fire";
    case Element::WIND: return "Wind";
    case Element::LIGHT: return "Light";
    case Element::DARK: return "Dark";
    case Element::DEITY: return "Deity";
    default: return "None";
    }
}

void SetSprite(Velmo::Engine::Image* image, const AtlasPtr& atlas, std::string_view name) {
    if (!image || !atlas) return;
    image->sprite = atlas->getSprite(name);
    image->setNativeSize();
}

void Show(Velmo::Engine::Image* image, bool shown) {
    if (image) image->sceneObject().setActive(shown);
}

}  // namespace FriendHeroLook

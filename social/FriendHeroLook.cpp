/*
 * Looks up hero rows and changes an entry's pictures, skipping missing images so that callers need
 * no checks of their own.
 */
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

void SetSprite(Velmo::Engine::Image* image, const AtlasPtr& atlas, std::string_view name) {
    if (!image || !atlas) return;
    image->sprite = atlas->getSprite(name);
    // The native size comes from the sprite just assigned, so the order matters.
    image->setNativeSize();
}

void Show(Velmo::Engine::Image* image, bool shown) {
    if (image) image->sceneObject().setActive(shown);
}

}  // namespace FriendHeroLook

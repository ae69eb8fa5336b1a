// The information card of one slot of the change-hero window: the hero's element, styles, HP and
// gauge, its first eight status icons and whether it is a borrowed support hero.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace GameCore::BattleSystem::Model {
class BattleHero;
}

class ChangeHeroInfo : public Velmo::Engine::Component {
public:
    static constexpr std::size_t BuffCount = 8;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"ChangeHeroInfo.ElementAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BuffIconAtlas{"ChangeHeroInfo.BuffIconAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ChangeHeroInfoAtlas{"ChangeHeroInfo.ChangeHeroInfoAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ElementIcon{"ChangeHeroInfo.ElementIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> StyleAIcon{"ChangeHeroInfo.StyleAIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> StyleBIcon{"ChangeHeroInfo.StyleBIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HPPercent{"ChangeHeroInfo.HPPercent"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HPBar{"ChangeHeroInfo.HPBar"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> PowerPercent{"ChangeHeroInfo.PowerPercent"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> PowerBar{"ChangeHeroInfo.PowerBar"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Number{"ChangeHeroInfo.Number"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SupportTip{"ChangeHeroInfo.SupportTip"};
    std::array<Velmo::Engine::Ref<Velmo::Engine::Image>, BuffCount> Buffs;
    int32_t ChangeHeroIndex = -1;

    // No hero hides the card.
    void SetData(GameCore::BattleSystem::Model::BattleHero* hero);

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void start() override;
};

// Builds a card: element and style marks, the two bars with their percentages, the slot number,
// the support mark and the eight status icons.
void BuildChangeHeroInfo(Velmo::Engine::SceneObject& root);

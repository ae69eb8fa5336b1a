// The line from an attacker to a defender while the player picks a target, coloured and labelled
// by the defender's element counter: weak, normal or guard.
#pragma once

#include <memory>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "gamecore/HeroSystem/Element.h"

namespace GameCore {
class GameSettingContext;
}

class ElementLineControl : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementLineAtlas{"ElementLineControl.ElementLineAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Line{"ElementLineControl.Line"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Weak{"ElementLineControl.Weak"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Normal{"ElementLineControl.Normal"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Guard{"ElementLineControl.Guard"};

    // Positions in world space; the counter comes from the program's game data.
    void SetData(GameCore::HeroSystem::Element attacker, GameCore::HeroSystem::Element defender,
                 Velmo::Engine::Vector3 start, Velmo::Engine::Vector3 end);
    void SetData(const GameCore::GameSettingContext& context, GameCore::HeroSystem::Element attacker,
                 GameCore::HeroSystem::Element defender, Velmo::Engine::Vector3 start, Velmo::Engine::Vector3 end);
};

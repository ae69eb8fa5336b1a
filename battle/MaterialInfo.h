// The guild-raid material gauge of the battle report: today's raid material of the player's raid
// group against what one raid entry needs.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCharacterData.h"

class MaterialInfo : public Velmo::Engine::Component {
public:
    Velmo::Engine::Ref<Velmo::Engine::Image> Bar;
    Velmo::Engine::Ref<Velmo::Engine::Label> Value;

    // Full when the entry needs no material.
    void Initialize(uint32_t crusadeGroup, const GameCore::Guilds::Protocols::Structure::GuildCharacterData& character);

    void visitRefs(Velmo::Engine::RefVisitor& v) override;
};

void BuildMaterialInfo(Velmo::Engine::SceneObject& root);

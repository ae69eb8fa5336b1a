// The guild raid material gauge: today's material as three bars of one challenge each, the amount
// gathered today and the challenges the held material allows against the daily maximum. The raid
// page and the battle report after a guild member's other battles both show it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/Assets/AssetRef.h"
#include "engine/Math/Color.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCharacterData.h"

class MaterialInfo : public Velmo::Engine::Component {
public:
    static constexpr uint32_t RemainTimesTextId = 5711;
    static constexpr size_t BarCount = 3;

    std::array<Velmo::Engine::Ref<Velmo::Engine::Label>, BarCount> MaterialValues;
    std::array<Velmo::Engine::Ref<Velmo::Engine::Image>, BarCount> MaterialBars;
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CostAPText{"MaterialInfo.CostAPText"};
    // A placement may leave it out.
    // Only the raid's own gauge counts the entries left; the report's has no such text.
    Velmo::Engine::AssetRef<Velmo::Engine::Label> RemainTimes{"MaterialInfo.RemainTimes",
                                                              Velmo::Engine::AssetNeed::Optional};
    Velmo::Engine::Color MaterialEnoughColor = Velmo::Engine::Color::white();

    // Draws the gauge; call again to refresh. Nothing without a member record.
    void Initialize(uint32_t crusadeGroup, const GameCore::Guilds::Protocols::Structure::GuildCharacterData* data);

    void visitRefs(Velmo::Engine::RefVisitor& v) override;
};

// The gauge on `root`: bars "Bar0" to "Bar2", each with its "Value" label (the material at which
// it is full), "CostAPText", and "RemainTimes" where the placement shows it.
MaterialInfo& BuildMaterialInfo(Velmo::Engine::SceneObject& root, bool remainTimes);

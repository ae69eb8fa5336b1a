// The guild raid material gauge: today's material as three bars of one challenge each, the amount
// gathered today and the challenges the held material allows against the daily maximum. The
// battle scene's report has a simpler gauge of its own (battle/MaterialInfo.h), hence the
// namespace.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Math/Color.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/Guilds/Protocols/Structure/GuildCharacterData.h"

namespace Crusade {

class MaterialInfo : public Velmo::Engine::Component {
public:
    static constexpr uint32_t RemainTimesTextId = 5711;
    static constexpr size_t BarCount = 3;

    std::array<Velmo::Engine::Ref<Velmo::Engine::Label>, BarCount> MaterialValues;
    std::array<Velmo::Engine::Ref<Velmo::Engine::Image>, BarCount> MaterialBars;
    Velmo::Engine::Ref<Velmo::Engine::Label> CostAPText;
    // A placement may leave it out.
    Velmo::Engine::Ref<Velmo::Engine::Label> RemainTimes;
    Velmo::Engine::Color MaterialEnoughColor = Velmo::Engine::Color::white();

    // Draws the gauge; call again to refresh. Nothing without a member record.
    void Initialize(uint32_t crusadeGroup, const GameCore::Guilds::Protocols::Structure::GuildCharacterData* data);

    void visitRefs(Velmo::Engine::RefVisitor& v) override;
};

}  // namespace Crusade

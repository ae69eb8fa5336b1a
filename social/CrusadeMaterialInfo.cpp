/*
 * Fills a gauge whose bars fill one after another, each worth the material of one challenge.
 * Initialize takes the need and the daily limit from the settings and reads both of the member's
 * amounts at the same server time. It stores no amounts, so a refresh depends only on the current
 * data.
 */
#include "social/CrusadeMaterialInfo.h"

#include <algorithm>
#include <string>

#include "app/GData.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "ui/Items/ItemKit.h"

namespace Crusade {

void MaterialInfo::Initialize(uint32_t crusadeGroup,
                              const GameCore::Guilds::Protocols::Structure::GuildCharacterData* data) {
    if (!data) return;
    using GameCore::GameSettingContextExtensions;
    const auto& settings = GData::Settings();
    const int32_t need =
        GameSettingContextExtensions::GetIntParameter(settings, GameCore::ParameterDefine::Join_Crusade_Need_Material, 0);
    const int32_t limit = GameSettingContextExtensions::GetIntParameter(
        settings, GameCore::ParameterDefine::Crusade_Daily_Material_Limit, 0);
    const Velmo::DateTime now = GData::ServerTime();
    const int32_t today = data->GetCrusadeDailyMaterial(crusadeGroup, now);
    if (CostAPText) CostAPText->setText(std::to_string(today));
    for (size_t i = 0; i < BarCount; ++i) {
        const auto step = static_cast<int32_t>(i);
        // With a need of 100 and 250 gathered today, bars 0 and 1 are full and bar 2 gets (250 -
        // 200) / 100 = 0.5. A need of 0 or less makes each bar full, so the division below is
        // never reached with it.
        const bool full = need <= 0 || today >= need * (step + 1);
        float fill = 1.0f;
        if (!full) {
            fill = today < need * step
                       ? 0.0f
                       : std::clamp(static_cast<float>(today - need * step) / static_cast<float>(need), 0.0f, 1.0f);
        }
        if (MaterialBars[i]) MaterialBars[i]->setFillAmount(fill);
        if (MaterialValues[i]) MaterialValues[i]->color = full ? MaterialEnoughColor : Velmo::Engine::Color::white();
    }
    if (RemainTimes) {
        const int32_t held = data->GetCrusadeMaterial(crusadeGroup, now);
        // Integer division drops the remainder: 250 held at a need of 100 gives 2 challenges. A
        // need below 1 shows 0 instead of dividing by it.
        const int32_t times = need < 1 ? 0 : held / need;
        const int32_t most = need < 1 ? 0 : limit / need;
        RemainTimes->setText(ItemKit::Format(RemainTimesTextId, times, most));
    }
}

void MaterialInfo::visitRefs(Velmo::Engine::RefVisitor& v) {
    Component::visitRefs(v);
    for (auto& value : MaterialValues) v(value);
    for (auto& bar : MaterialBars) v(bar);
    v(CostAPText);
    v(RemainTimes);
}

}  // namespace Crusade

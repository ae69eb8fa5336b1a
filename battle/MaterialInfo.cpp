/*
 * Turns a guild member's material for one crusade group into three bars, the day's total and a
 * count of challenges. Initialize reads the settings, the server time and the member record afresh
 * on each call, so calling it again is the whole refresh. The builder creates the parts it draws
 * on.
 */
#include "battle/MaterialInfo.h"

#include <algorithm>
#include <string>

#include "app/GData.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "ui/Items/ItemKit.h"

using namespace Velmo::Engine;

void MaterialInfo::Initialize(uint32_t crusadeGroup,
                              const GameCore::Guilds::Protocols::Structure::GuildCharacterData* data) {
    // Returns before touching anything, so whatever was drawn last stays.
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
        // Bar i covers the stretch from need * i to need * (i + 1). With need 10 and 15 gathered,
        // the first bar is full, the second is at 0.5 and the third is empty. A need of 0 or less
        // fills all three and keeps the division below from being reached.
        const bool full = need <= 0 || today >= need * (step + 1);
        float fill = 1.0f;
        if (!full) {
            fill = today < need * step
                       ? 0.0f
                       : std::clamp(static_cast<float>(today - need * step) / static_cast<float>(need), 0.0f, 1.0f);
        }
        if (MaterialBars[i]) MaterialBars[i]->setFillAmount(fill);
        if (MaterialValues[i]) MaterialValues[i]->color = full ? MaterialEnoughColor : Color::white();
    }
    if (RemainTimes) {
        const int32_t held = data->GetCrusadeMaterial(crusadeGroup, now);
        // Whole challenges only: 25 held at 10 each gives 2. A need below 1 gives 0 instead of
        // dividing by it.
        const int32_t times = need < 1 ? 0 : held / need;
        const int32_t most = need < 1 ? 0 : limit / need;
        RemainTimes->setText(ItemKit::Format(RemainTimesTextId, times, most));
    }
}

void MaterialInfo::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    for (auto& value : MaterialValues) v(value);
    for (auto& bar : MaterialBars) v(bar);
    v(CostAPText);
    v(RemainTimes);
}

MaterialInfo& BuildMaterialInfo(SceneObject& root, bool remainTimes) {
    WindowBuilder<MaterialInfo> b(root);
    MaterialInfo& gauge = b.window();
    for (size_t i = 0; i < MaterialInfo::BarCount; ++i) {
        const std::string bar = "Bar" + std::to_string(i);
        gauge.MaterialBars[i] = &b.image(bar);
        // Gives the labels 10, 20 and 30; Initialize changes only their colour, never this text.
        gauge.MaterialValues[i] = &b.label(bar + "/Value", nullptr, std::to_string((i + 1) * 10));
    }
    gauge.CostAPText = &b.label("CostAPText");
    if (remainTimes) gauge.RemainTimes = &b.label("RemainTimes");
    return gauge;
}

#include "battle/MaterialInfo.h"

#include <string>

#include "app/GData.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContextExtensions.h"

using namespace Velmo::Engine;

void MaterialInfo::Initialize(uint32_t crusadeGroup,
                              const GameCore::Guilds::Protocols::Structure::GuildCharacterData& character) {
    sceneObject().setActive(true);
    const int32_t material = character.GetCrusadeDailyMaterial(crusadeGroup, GData::ServerTime());
    const int32_t need = GameCore::GameSettingContextExtensions::GetIntParameter(
        GData::Settings(), GameCore::ParameterDefine::Join_Crusade_Need_Material, 0);
    if (Value) Value->setText(std::to_string(material) + "/" + std::to_string(need));
    if (Bar) Bar->setFillAmount(need > 0 ? static_cast<float>(material) / static_cast<float>(need) : 1.0f);
}

void MaterialInfo::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(Bar);
    v(Value);
}

void BuildMaterialInfo(SceneObject& root) {
    WindowBuilder<MaterialInfo> b(root);
    b.image("Bar", &MaterialInfo::Bar);
    b.label("Value", &MaterialInfo::Value);
}

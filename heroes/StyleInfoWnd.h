// The popup that explains a battle style: its emblem, name and description. Callers create it
// under the alert canvas on a long press of a style button.
#pragma once

#include <memory>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/BattleSystem/BattleStyleSetting.h"
#include "ui/Escape/EscapeEntry.h"

class StyleInfoWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> StyleName{"StyleInfoWnd.StyleName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StyleComment{"StyleInfoWnd.StyleComment"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> StyleBg{"StyleInfoWnd.StyleBg"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> StyleAtlas{"StyleInfoWnd.StyleAtlas"};
    const GameCore::BattleSystem::BattleStyleSetting* StyleXml = nullptr;

    void SetData(const GameCore::BattleSystem::BattleStyleSetting* style);
    void CloseWnd();

private:
    EscapeEntry m_Escape;
};

void BuildStyleInfoWnd(Velmo::Engine::SceneObject& root);

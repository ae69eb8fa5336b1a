// The skill description popup that a long press on a skill opens in many windows: level, name,
// description, cooldown, kind and target of one skill row. The back key closes it.
#pragma once

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Scene/SceneObject.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Items/ItemKit.h"

class SkillInfoWnd : public Velmo::Engine::Component {
public:
    using SkillSetting = GameCore::BattleSystem::SkillSetting;
    static constexpr const char* Path = "GUI/HeroWnd/SkillInfoWnd";

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> SkillAtlas{"SkillInfoWnd.SkillAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NowLevel{"SkillInfoWnd.NowLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SkillName{"SkillInfoWnd.SkillName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SkillComment{"SkillInfoWnd.SkillComment"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SkillCD{"SkillInfoWnd.SkillCD"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SkillType{"SkillInfoWnd.SkillType"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SkillTarget{"SkillInfoWnd.SkillTarget"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> SkillPic{"SkillInfoWnd.SkillPic"};
    const SkillSetting* SkillXml = nullptr;

    void SetData(const SkillSetting* skillXml);
    void CloseWnd();

    // A new popup from the built-in template under `parent`, filled with the row; none without
    // the template or the parent.
    static SkillInfoWnd* Open(Velmo::Engine::SceneObject* parent, const SkillSetting* skillXml);

private:
    EscapeEntry m_Escape;
};

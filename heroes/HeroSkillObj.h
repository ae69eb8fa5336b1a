// The skill icon cell of skill lists: the icon, a selection frame and a strengthen mark; a tap
// runs its click action, holding it half a second its long-press action.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Scene/SceneObject.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "heroes/HeroManager.h"
#include "ui/Items/ItemKit.h"

class HeroSkillObj : public ItemPress {
public:
    using SkillSetting = GameCore::BattleSystem::SkillSetting;
    using Action = std::function<void(HeroSkillObj&)>;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> SkillAtlas{"HeroSkillObj.SkillAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> SkillPic{"HeroSkillObj.SkillPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SelectPic{"HeroSkillObj.SelectPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> UpPic{"HeroSkillObj.UpPic"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> ClickSound{"HeroSkillObj.ClickSound"};
    Action ClickAction;
    Action LongPressAction;
    const SkillSetting* SkillXml = nullptr;

    // An unknown row hides the cell.
    void SetData(uint32_t skillXid, Action clickAction);
    void SetSelect(bool select);
    void SetCanStrengthen(bool canStrengthen);

    void onPointerDown(const Velmo::Engine::PointerEventData& e) override;

protected:
    void OnTap() override;
    void OnLongPress() override;
};

// The cell's layout under `root`: icon, selection frame and strengthen mark, both marks hidden.
void BuildHeroSkillObj(Velmo::Engine::SceneObject& root);

// The skill row of an id, none without the table or the row.
const GameCore::BattleSystem::SkillSetting* FindSkill(uint32_t skillXid);

// One style's skill groups at the hero's levels (level 1, locked, for a group not learned):
// normal and ultimate skills, then initiative, then passive ones, each in column order. Groups
// without a row and other kinds are left out.
std::vector<StrengthSkillInfo> StyleSkillInfos(const GameCore::HeroSystem::Protocols::Structure::HeroData& hero,
                                               bool isStyleA);

// The monster plates at the top of the battle HUD: one per monster slot (or one boss plate in a
// guild raid) with icon, name, level, element, HP bar and number, visible buffs and a row of
// special-skill points. The HP shown lags behind the model while a cut-scene lowers it in steps.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/System/Guid.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/BattleSystem/Protocols/Structure/CreateBattleData.h"
#include "ui/Tweens/TweenAlpha.h"

namespace GameCore::BattleSystem::Model {
class BattleMonster;
class BattleUnit;
}  // namespace GameCore::BattleSystem::Model

// One special-skill point pip.
class MonsterPoint : public Velmo::Engine::Component {
public:
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> NullPoint;
    Velmo::Engine::Ref<Velmo::UI::TweenAlpha> LightPoint;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> RedPoint;

    void SetData(int index, int nowPoint, int maxPoint);
};

class MonsterInfoObj : public Velmo::Engine::Component {
public:
    using BattleMonster = GameCore::BattleSystem::Model::BattleMonster;
    using BattleUnit = GameCore::BattleSystem::Model::BattleUnit;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> MonsterIconAtlas{"MonsterInfoObj.MonsterIconAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BuffIconAtlas{"MonsterInfoObj.BuffIconAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementIconAtlas{"MonsterInfoObj.ElementIconAtlas"};
    Velmo::Engine::Ref<MonsterPoint> MonsterPointTemplate;
    Velmo::Engine::Ref<Velmo::Engine::Image> MonsterIcon;
    Velmo::Engine::Ref<Velmo::Engine::Label> MonsterName;
    Velmo::Engine::Ref<Velmo::Engine::Label> MonsterLevel;
    Velmo::Engine::Ref<Velmo::Engine::Image> HPBar;
    Velmo::Engine::Ref<Velmo::Engine::Label> HPValue;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> BuffParent;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> PointParent;
    Velmo::Engine::Ref<Velmo::Engine::Image> ElementIcon;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> Select;
    std::vector<Velmo::Engine::Ref<Velmo::Engine::Image>> Buffs;
    std::vector<Velmo::Engine::Ref<MonsterPoint>> Points;
    std::function<void(BattleUnit*)> ShowBuffAction;
    std::function<void(BattleUnit*)> SelectUnitAction;
    GameCore::BattleSystem::Protocols::Structure::BattleKind Kind =
        GameCore::BattleSystem::Protocols::Structure::BattleKind::NORMAL;
    BattleMonster* Monster = nullptr;
    int64_t MaxHP = 0;
    int64_t OldHP = 0;
    int OldPoint = -1;

    Velmo::Guid UniqueId() const;

    // None hides the plate.
    void SetData(BattleMonster* monster);
    void JumpHP(int64_t costHP);
    void SetSelect(bool select);
    void ShowBuff();
    void SelectUnit();

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

private:
    void DrawHP();
};

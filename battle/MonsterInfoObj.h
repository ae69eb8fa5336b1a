// The monster plates at the top of the battle HUD: one per monster slot (or one boss plate in a
// guild raid) with icon, name, level, element, HP bar and number, visible buffs and a row of
// special-skill points. The HP shown lags behind the model while a cut-scene lowers it in steps.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Assets/AssetRef.h"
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
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NullPoint{"MonsterPoint.NullPoint"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> LightPoint{"MonsterPoint.LightPoint"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RedPoint{"MonsterPoint.RedPoint"};

    void SetData(int index, int nowPoint, int maxPoint);
};

class MonsterInfoObj : public Velmo::Engine::Component {
public:
    using BattleMonster = GameCore::BattleSystem::Model::BattleMonster;
    using BattleUnit = GameCore::BattleSystem::Model::BattleUnit;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> MonsterIconAtlas{"MonsterInfoObj.MonsterIconAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BuffIconAtlas{"MonsterInfoObj.BuffIconAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementIconAtlas{"MonsterInfoObj.ElementIconAtlas"};
    Velmo::Engine::AssetRef<MonsterPoint> MonsterPointTemplate{"MonsterInfoObj.MonsterPointTemplate"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> MonsterIcon{"MonsterInfoObj.MonsterIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> MonsterName{"MonsterInfoObj.MonsterName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> MonsterLevel{"MonsterInfoObj.MonsterLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HPBar{"MonsterInfoObj.HPBar"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HPValue{"MonsterInfoObj.HPValue"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BuffParent{"MonsterInfoObj.BuffParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> PointParent{"MonsterInfoObj.PointParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ElementIcon{"MonsterInfoObj.ElementIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Select{"MonsterInfoObj.Select"};
    // The buff icons and point pips it makes as its monster needs them.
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

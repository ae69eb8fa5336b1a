// The popup table of a hero's exceed levels: one row per level with its bonus, the reached levels
// marked and the progress toward the next one. Its owner creates it once and shows it per use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/BattleSystem/BattleStyleSetting.h"
#include "gamecore/HeroSystem/ExceedSetting.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "ui/Escape/EscapeEntry.h"

class ExceedObj : public Velmo::Engine::Component {
public:
    using HeroPtr = std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> NumberAtlas{"ExceedObj.NumberAtlas"};
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> ExceedPic, ExceedBg, MainPart, ExpPart;
    Velmo::Engine::Ref<Velmo::Engine::Image> Number, Frame, ExceedExp;
    Velmo::Engine::Ref<Velmo::Engine::Label> Effect, NextWord;
    Velmo::Engine::Color NoEffectColor = Velmo::Engine::Color::white();

    void SetData(const HeroPtr& hero, const GameCore::HeroSystem::ExceedSetting* exceedXml,
                 GameCore::BattleSystem::StyleType styleA, GameCore::BattleSystem::StyleType styleB);
};

class ExceedInfo : public Velmo::Engine::Component {
public:
    using HeroPtr = ExceedObj::HeroPtr;
    static const std::string Path;

    Velmo::Engine::Ref<ExceedObj> ExceedObjPrefab;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> ExceedObjParent;
    std::vector<Velmo::Engine::Ref<ExceedObj>> ExceedObjs;

    // `exceedTimes` is not read: the rows follow the hero's own level.
    void SetData(const HeroPtr& hero, int32_t exceedTimes, Velmo::Engine::Vector3 position);
    void CloseWnd();

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(ExceedObjs);
    }

protected:
    void start() override;

private:
    void Show();
    EscapeEntry m_Escape;
};

void BuildExceedInfo(Velmo::Engine::SceneObject& root);

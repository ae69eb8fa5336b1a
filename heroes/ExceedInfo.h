// The popup table of a hero's exceed levels: one row per level with its bonus, the reached levels
// marked and the progress toward the next one. Its owner creates it once and shows it per use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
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
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ExceedPic{"ExceedObj.ExceedPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ExceedBg{"ExceedObj.ExceedBg"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> MainPart{"ExceedObj.MainPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ExpPart{"ExceedObj.ExpPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Number{"ExceedObj.Number"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Frame{"ExceedObj.Frame"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ExceedExp{"ExceedObj.ExceedExp"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Effect{"ExceedObj.Effect"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NextWord{"ExceedObj.NextWord"};
    Velmo::Engine::Color NoEffectColor = Velmo::Engine::Color::white();

    void SetData(const HeroPtr& hero, const GameCore::HeroSystem::ExceedSetting* exceedXml,
                 GameCore::BattleSystem::StyleType styleA, GameCore::BattleSystem::StyleType styleB);
};

class ExceedInfo : public Velmo::Engine::Component {
public:
    using HeroPtr = ExceedObj::HeroPtr;
    static const std::string Path;

    Velmo::Engine::AssetRef<ExceedObj> ExceedObjPrefab{"ExceedInfo.ExceedObjPrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ExceedObjParent{"ExceedInfo.ExceedObjParent"};
    // The rows copied from the row template as the groups need them.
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

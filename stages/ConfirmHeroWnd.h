// The confirmation a destination card shows before it starts an expedition with a hero that
// stands in a team: the faces of those heroes with OK and cancel.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "ui/Escape/EscapeEntry.h"

class ConfirmHero : public Velmo::Engine::Component {
public:
    using HeroPtr = std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>;

    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"ConfirmHero.HeroPic"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"ConfirmHero.HeroAtlas"};
    HeroPtr Hero;

    void SetData(const HeroPtr& hero);
};

class ConfirmHeroWnd : public Velmo::Engine::Component {
public:
    using HeroPtr = ConfirmHero::HeroPtr;
    static const std::string Path;

    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HeroParent{"ConfirmHeroWnd.HeroParent"};
    Velmo::Engine::AssetRef<ConfirmHero> ConfirmHeroPrefab{"ConfirmHeroWnd.ConfirmHeroPrefab"};
    std::function<void()> OKAction;
    std::function<void()> CancelAction;

    // Opens it under `parent`; `created` gets it once it stands. A missing asset opens nothing
    // and runs neither action.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, std::vector<HeroPtr> heros,
                                         std::function<void()> okAction, std::function<void()> cancelAction,
                                         std::function<void(ConfirmHeroWnd&)> created = nullptr);

    void SetData(const std::vector<HeroPtr>& heros);
    void ClickOKBtn();
    void ClickCancelBtn();

private:
    void Close();

    EscapeEntry m_Escape;
};

void BuildConfirmHeroWnd(Velmo::Engine::SceneObject& root);

// The hero feature's windows that equipment windows show: the skill popup, the exceed-hero picker,
// the exceed table and the exceed animation. The hero feature sits above this one and fills these
// when it is installed; while one is unset the window that needs it goes without.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/HeroSystem/ExceedSetting.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardResultData.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"

// The drawn-hero record the animation shows; this feature only passes it on.
class ShowCardHeroInfo;

struct HeroParts {
    using HeroPtr = std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>;
    using ItemPtr = std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData>;
    using ExceedItemRows = std::vector<std::shared_ptr<GameCore::HeroSystem::ExceedItemSetting>>;
    using HeroInfoPtr = std::shared_ptr<const ShowCardHeroInfo>;
    using Panel = Velmo::Engine::Ref<Velmo::Engine::Component>;

    // The skill popup under `parent`, so that it closes with it.
    static inline std::function<void(Velmo::Engine::SceneObject& parent, const GameCore::BattleSystem::SkillSetting&)>
        OpenSkillInfo;
    // The picker of the heroes an exceed item serves, under `parent`: a confirmed hero goes to
    // `useItem`, a tap on a hero's exceed marks to `openInfo` with the marks' world position.
    static inline std::function<void(Velmo::Engine::SceneObject& parent, ExceedItemRows rows, ItemPtr item,
                                     std::function<void(const HeroPtr&)> useItem,
                                     std::function<void(const HeroPtr&, Velmo::Engine::Vector3)> openInfo)>
        OpenExceedPicker;
    // Shows the exceed table of `hero` at `position`; made under `parent` while `panel` holds none,
    // and kept there for the next use.
    static inline std::function<void(Velmo::Engine::SceneObject& parent, Panel& panel, const HeroPtr& hero,
                                     Velmo::Engine::Vector3 position)>
        ShowExceedInfo;
    // Builds the presentation record of a hero the server sent back and loads its pictures and
    // voices; `loaded` gets the record then (none when it could not be built).
    static inline std::function<void(std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::DrawCardResultData>,
                                     std::function<void(HeroInfoPtr)> loaded)>
        LoadExceedHero;
    // The exceed animation of the record under `parent`; `closed` runs when it has closed.
    static inline std::function<Panel(Velmo::Engine::SceneObject& parent, HeroInfoPtr info, std::function<void()> closed)>
        PlayExceedAni;
    // Starts the closing of an animation PlayExceedAni made.
    static inline std::function<void(Velmo::Engine::Component& animation)> CloseExceedAni;
};

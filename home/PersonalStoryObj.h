// A row of a hero's story list in the president room's adventurer room: the favorability level the
// story needs and its title once its reward has been claimed; only such a row takes a click.
#pragma once

#include <functional>

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/QuestSystem/QuestSetting.h"

class PersonalStoryObj : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<Velmo::Engine::Label> LinkTitle{"PersonalStoryObj.LinkTitle"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StoryTitle{"PersonalStoryObj.StoryTitle"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Background{"PersonalStoryObj.Background"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> BackgroundButton{"PersonalStoryObj.BackgroundButton"};
    const GameCore::QuestSystem::QuestSetting* QuestXml = nullptr;
    std::function<void(PersonalStoryObj&)> ClickAction;
    bool CanClick = false;

    void SetData(const GameCore::QuestSystem::QuestSetting* setting,
                 const GameCore::HeroSystem::HeroBookSetting* heroBook);
    void ClickObj();
};

// The row's layout under `root` (for its owner's template).
void BuildPersonalStoryObj(Velmo::Engine::SceneObject& root);

// The window that shows the heroes and items just obtained, as the screen router opens it. Its own
// full-screen background stands in for the home background while it is shown; it takes the
// transition mask away when its show starts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AudioClip.h"
#include "engine/Assets/Sprite.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "gacha/ShowCardHeroInfo.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"

class ItemGetHeroWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;

    std::vector<std::shared_ptr<const ShowCardHeroInfo>> HeroInfos{};
    std::vector<std::shared_ptr<GameCore::QuestSystem::Protocols::Structure::GetItem>> GetItems{};
    std::function<void(std::vector<std::shared_ptr<GameCore::QuestSystem::Protocols::Structure::GetItem>>)> CloseAction{};
    std::function<void(bool)> CloseBgAction{};

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, std::vector<std::shared_ptr<const ShowCardHeroInfo>> heroInfos, std::vector<std::shared_ptr<GameCore::QuestSystem::Protocols::Structure::GetItem>> getItems, std::function<void(std::vector<std::shared_ptr<GameCore::QuestSystem::Protocols::Structure::GetItem>>)> closeAction, std::function<void(bool)> closeBgAction);

protected:
    void start() override;
    void onDestroy() override;
};

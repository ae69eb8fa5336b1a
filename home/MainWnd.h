// The home window as the screen router opens it: created under the hub, kept as Instance while
// it stands, and it takes the transition mask away when it starts; its player panel shows the
// account's name, level, experience and coins; its settings button opens the options window and
// its hero button the hero screen, its team button the team editor and its sortie button the
// world map in its place, its badge button the badge and crystal window; its warehouse button
// opens the warehouse above it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Kit/Subscriptions.h"

class MainWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;
    // The window while it stands; none once it is destroyed.
    static Velmo::Engine::Ref<MainWnd> Instance;

    Velmo::Engine::Ref<Velmo::Engine::Label> PlayerLevel;
    Velmo::Engine::Ref<Velmo::Engine::Label> PlayerName;
    Velmo::Engine::Ref<Velmo::Engine::Image> ExpBar;
    Velmo::Engine::Ref<Velmo::Engine::Label> ExpValue;
    Velmo::Engine::Ref<Velmo::Engine::Label> NextLevelNeedExp;
    Velmo::Engine::Ref<Velmo::Engine::Label> Money;
    Velmo::Engine::Ref<Velmo::Engine::Label> Point;

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent);
    // Refreshes the player's name, level, experience and coins.
    void UpdatePlayerInfo();
    void UpdateName();
    void UpdateCoin();
    // Opens the options window above this one behind the loading mask; ignored while busy.
    void ClickSetting();
    // Leaves for the hero list behind the loading mask; ignored while busy.
    void ClickHeroBtn();
    // Leaves for the team editor behind the loading mask; ignored while busy.
    void ClickEditTeam();
    // Leaves for the draw window behind the loading mask, at the tutorial pool while the tutorial
    // overlay exists; ignored while busy.
    void ClickDrawCard();
    void ClickShop();
    // Leaves for the world map behind the loading mask; ignored while busy.
    void ClickSally();
    // Opens the warehouse above this one behind the loading mask; a sell there refreshes the
    // coins. Ignored while busy.
    void ClickWarehouseBtn();
    // Leaves for the expedition window behind the loading mask; ignored while busy.
    void ClickExploreBtn();
    // Leaves for the badge and crystal window behind the loading mask; ignored while busy.
    void ClickBadgeBtn();
    // The bar's fill: Exp over the next level's experience; 0 without a next level (or one that
    // needs nothing), 1 once it is reached.
    static float GetExpRate(int32_t level, int64_t exp);

protected:
    void start() override;

private:
    void PressFeature(std::function<void(MainWnd&)> open);

    bool ButtonIsAni = false;
    // The back key stays dead while a feature's loading mask comes up.
    EscapeLock m_EscapeLock;
    Kit::Subscriptions m_Events;
};

// The world map's heads-up display: the area-type buttons of the day map and of the night map,
// the day/night switch with its lock sign and tag, and the home button. Each button forwards to
// an action the map sets; the map decides.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "gamecore/StageSystem/StageEnums.h"
#include "stages/AreaStage.h"
#include "ui/Extensions/IWaitableStarter.h"

// Holds what the display shows and what it reports. The owner has to fill the action functions,
// NowDegree and NowAreaStageType before Starting() runs, since the first drawing reads them.
// Writing the two state fields later changes nothing on screen until SetBtnSelect and
// SetAreaStageTypeBtnStatus run; ChangeDegree and ChangeAreaStageType do both for the caller. The
// lock state goes the other way: SetNightBtnStatus works it out from the stage store, and the
// owner reads it through the getters.
class MapInterface : public Velmo::Engine::Component, public IWaitableStarter {
public:
    using AreaStageDegree = GameCore::StageSystem::AreaStageDegree;
    using AreaStageType = GameCore::StageSystem::AreaStageType;
    static const std::string Path;

    // Shader put on the night button's picture while the night map is locked.
    std::string GrayShader = "UI/Gray";
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DayPart{"MapInterface.DayPart"};
    Velmo::Engine::AssetRef<AreaStageTypeButton> DayMainBtn{"MapInterface.DayMainBtn"};
    Velmo::Engine::AssetRef<AreaStageTypeButton> DayWeekBtn{"MapInterface.DayWeekBtn"};
    Velmo::Engine::AssetRef<AreaStageTypeButton> DayEventBtn{"MapInterface.DayEventBtn"};
    Velmo::Engine::AssetRef<AreaStageTypeButton> DayChallengeBtn{"MapInterface.DayChallengeBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NightPart{"MapInterface.NightPart"};
    Velmo::Engine::AssetRef<AreaStageTypeButton> NightMainBtn{"MapInterface.NightMainBtn"};
    Velmo::Engine::AssetRef<AreaStageTypeButton> NightWeekBtn{"MapInterface.NightWeekBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> NightBtnPic{"MapInterface.NightBtnPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NightBtnLock{"MapInterface.NightBtnLock"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NightBtnTag{"MapInterface.NightBtnTag"};
    AreaStageDegree NowDegree = AreaStageDegree::NORMAL;
    AreaStageType NowAreaStageType = AreaStageType::MAIN;
    std::function<void()> ClickHomeAction;
    std::function<void(const AreaStageTypeButtonInfo&)> ClickAreaStageTypeAction;
    // Receives the wanted degree before anything on the display has changed.
    std::function<void(AreaStageDegree)> ChangeDegreeAction;

    uint32_t OpenHardStageId() const { return m_OpenHardStageId; }
    bool HardIsOpen() const { return m_HardIsOpen; }
    bool HardNeedPreDialog() const { return m_HardNeedPreDialog; }
    // True once Starting() has got past its wait for the child components.
    bool Started() const override { return m_Started; }

    void ClickHome();
    void ChangeToNight();
    void ChangeToDay();
    void ClickAreaStageType(const AreaStageTypeButtonInfo& info);
    void SetBtnSelect();
    void SetAreaStageTypeBtnStatus();
    void SetNightBtnStatus();
    void ChangeAreaStageType(AreaStageType type);
    void ChangeDegree(AreaStageDegree degree, AreaStageType type);
    void Delete();

protected:
    void start() override;

private:
    Velmo::Engine::Routine Starting();

    // The stage whose opening unlocks the night map; 0 until Starting() has read the parameter.
    uint32_t m_OpenHardStageId = 0;
    // Stays false until a stage store is installed and reports the stage open, which keeps the
    // night map locked.
    bool m_HardIsOpen = false;
    // The stage is open but not passed, so its story comes before the switch to night.
    bool m_HardNeedPreDialog = false;
    bool m_Started = false;
};

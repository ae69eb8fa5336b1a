// The sweep count dialog: how many clears of a cleared stage to sweep, bounded by the fast-pass
// uses, the AP and the stage's daily clears, with the values before and after.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Label.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Extensions/IWaitableStarter.h"

namespace GameCore::StageSystem {
// A forward declaration is enough, because this header uses the type through pointers.
class StageSetting;
}

// After start the dialog hides itself and waits for Open. Its owner sets EnterAction and
// BackAction, which run before the dialog is hidden.
class FastPassWnd : public Velmo::Engine::Component, public IWaitableStarter {
public:
    // The arrow being held; update steps the count in its direction, and NONE leaves it alone.
    enum class ArrowChangeValueType : uint8_t { NONE = 0, ADD = 1, DEC = 2 };

    static constexpr uint32_t TitleTextId = 295;
    // The extra 40 go with the stage-times part, which is shown on a stage with a clear limit.
    static constexpr float LimitedHeight = 480.0f, UnlimitedHeight = 440.0f;
    // Seconds between two steps of a held arrow.
    static constexpr float RepeatTime = 0.1f;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> TitleText{"FastPassWnd.TitleText"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Background{"FastPassWnd.Background"};
    Velmo::Engine::AssetRef<Velmo::Engine::InputField> TimesInput{"FastPassWnd.TimesInput"};
    Velmo::Engine::AssetRef<Velmo::Engine::Slider> TimesSlider{"FastPassWnd.TimesSlider"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> APOldValue{"FastPassWnd.APOldValue"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> APNewValue{"FastPassWnd.APNewValue"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> TimesOldValue{"FastPassWnd.TimesOldValue"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> TimesNewValue{"FastPassWnd.TimesNewValue"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> StageTimesPart{"FastPassWnd.StageTimesPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StageTimesOldValue{"FastPassWnd.StageTimesOldValue"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StageTimesNewValue{"FastPassWnd.StageTimesNewValue"};

    std::function<void(uint32_t stageId, uint32_t times)> EnterAction;
    std::function<void()> BackAction;
    ArrowChangeValueType NowArrowType = ArrowChangeValueType::NONE;
    // On the scene's clock, as Now returns it; update does nothing before this time.
    float NextUpdateTime = 0.0f;
    // Upper bound of SelectTimes, set by Open; at least 1 whenever Open shows the dialog.
    uint32_t CanUseTimes = 1;
    uint32_t SelectTimes = 1;
    // Not owned: the setting has to outlive its use here, as ClickEnter and UpdateInfo still read
    // it after Open.
    const GameCore::StageSystem::StageSetting* StageXml = nullptr;
    uint32_t NowFastPassTimes = 0;
    int32_t NowAP = 0;
    // Refreshed by Open on a limited stage; otherwise it keeps an older value, so check Limited
    // before using it.
    uint32_t NowStageTimes = 0;

    bool Started() const override { return m_Started; }

    // Shows the dialog for the stage, or closes through ClickBack when not one clear can be swept.
    void Open(const GameCore::StageSystem::StageSetting* stageXml);
    void UpdateInfo();
    void ClickBack();
    void ClickEnter();
    void InputChange(const std::string& amountString);
    void SliderChange(float value);
    void AddDown();
    void AddUp();
    void DecDown();
    void DecUp();

protected:
    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;

private:
    float Now() const;
    bool Limited() const;
    void Hide();
    void ShowCount();

    bool m_Started = false;
    EscapeEntry m_Escape;
    // While true, InputChange and SliderChange return at once; set it around a write from code
    // that must not count as the player's choice.
    bool m_Filling = false;
};

void BuildFastPassWnd(Velmo::Engine::SceneObject& root);

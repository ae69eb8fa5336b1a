// The use-item dialog: an amount picker over a UseItemInfo with a slider, a number field and
// minus and plus buttons that repeat while held. It never sends anything: the caller takes the
// model's request in its use action.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Label.h"
#include "equipment/UseItemInfo.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Items/ItemObj.h"

class UseItemWnd : public Velmo::Engine::Component {
public:
    enum class ArrowChangeValueType : uint8_t { NONE = 0, ADD = 1, DEC = 2 };
    static const std::string Path;
    // Seconds of game time between two steps of a held button.
    static constexpr float RepeatTime = 0.1f;

    std::shared_ptr<UseItemInfo> Info;
    std::function<void(UseItemInfo&)> UseItemAction;
    std::function<void()> BackAction;
    ArrowChangeValueType NowArrowType = ArrowChangeValueType::NONE;
    float NextUpdateTime = 0.0f;

    Velmo::Engine::AssetRef<ItemObj> ItemObjPrefab{"UseItemWnd.ItemObjPrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ItemObjParent{"UseItemWnd.ItemObjParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ItemName{"UseItemWnd.ItemName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ItemComment{"UseItemWnd.ItemComment"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ValueTitle{"UseItemWnd.ValueTitle"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> OldValue{"UseItemWnd.OldValue"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NewValue{"UseItemWnd.NewValue"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> OldAmount{"UseItemWnd.OldAmount"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NewAmount{"UseItemWnd.NewAmount"};
    Velmo::Engine::AssetRef<Velmo::Engine::InputField> SelectNumberInput{"UseItemWnd.SelectNumberInput"};
    Velmo::Engine::AssetRef<Velmo::Engine::Slider> SelectNumberSlider{"UseItemWnd.SelectNumberSlider"};

    // Shows the dialog on the alert canvas; a missing asset ends it without a dialog.
    static Velmo::Engine::Routine Create(std::shared_ptr<UseItemInfo> info,
                                         std::function<void(UseItemInfo&)> useItemAction,
                                         std::function<void()> backAction);

    void InputChange(const std::string& text);
    void SliderChange(float value);
    void DecDown();
    void DecUp();
    void AddDown();
    void AddUp();
    // Confirms only a number the picker offers; with nothing selectable it does nothing.
    void ClickEnter();
    void ClickBack();

protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

private:
    float Now() const;
    void RefreshSlider();
    void RefreshInput();
    void RefreshValues();
    void Close();
    EscapeEntry m_Escape;
    bool m_Closing = false;
    bool m_Filling = false;
};

void BuildUseItemWnd(Velmo::Engine::SceneObject& root);

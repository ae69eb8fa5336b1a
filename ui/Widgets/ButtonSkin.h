// The state machine the three button skins share: pointer enter, exit, down and up move the skin
// between normal, highlighted, pressed and disabled; each skin says what a state looks like.
#pragma once

#include <cstdint>

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/Pointer.h"

class ButtonSkin : public Velmo::Engine::Component, public Velmo::Engine::PointerHandler {
public:
    enum class StatusType : uint8_t { Normal = 0, Highlight = 1, Press = 2, Disable = 3 };

    // The button whose interactable flag mirrors the skin's; a skin of a plain picture has none.
    Velmo::Engine::AssetRef<Velmo::Engine::Button> Btn{"ButtonSkin.Btn", Velmo::Engine::AssetNeed::Optional};
    bool _Interactable = true;
    bool IsEnter = false;
    bool IsDown = false;

    bool Interactable() const { return _Interactable; }
    // Mirrors the flag into Btn and shows Disable at once when false.
    void SetInteractable(bool value);

    virtual void SetStatus(StatusType status) = 0;

    void onPointerEnter(const Velmo::Engine::PointerEventData&) override;
    void onPointerExit(const Velmo::Engine::PointerEventData&) override;
    void onPointerDown(const Velmo::Engine::PointerEventData&) override;
    void onPointerUp(const Velmo::Engine::PointerEventData&) override;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(Btn);
    }

protected:
    void start() override;
    // v false shows Disable; v true shows Normal unless the pointer is over or on the button.
    void Refresh(bool v);
    // Whether enter and exit are ignored while some object is pressed.
    virtual bool IgnoreEnter() const { return AnotherObjectPressed(); }
    virtual bool IgnoreExit() const { return AnotherObjectPressed(); }
    bool AnotherObjectPressed() const;
};

// Button skin that moves its picture for each state.
#pragma once

#include "engine/Assets/AssetRef.h"
#include "engine/Math/Vector3.h"
#include "engine/UI/Image.h"
#include "ui/Widgets/ButtonSkin.h"

// Holds one local position per button state and the picture they apply to. SetStatus picks the
// position, and SetImage passes its flag on to the base skin's Refresh.
class ButtonImage : public ButtonSkin {
public:
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Pic{"ButtonImage.Pic"};
    // These are relative to the picture's parent, so moving the whole button leaves them valid.
    Velmo::Engine::Vector3 NormalPosition;
    Velmo::Engine::Vector3 HighlightPosition;
    Velmo::Engine::Vector3 PressPosition;
    Velmo::Engine::Vector3 DisablePosition;

    void SetStatus(StatusType status) override;
    void SetImage(bool v) { Refresh(v); }

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        ButtonSkin::visitRefs(v);
        v(Pic);
    }
};

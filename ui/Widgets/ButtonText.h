// Button skin that moves and recolours its label (and the label's outline) for each state.
#pragma once

#include <memory>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vector3.h"
#include "engine/UI/Label.h"
#include "engine/UI/Outline.h"
#include "ui/Widgets/ButtonSkin.h"

// Holds the look of every state as plain fields and leaves the choice of state to ButtonSkin,
// whose handlers call SetStatus.
class ButtonText : public ButtonSkin {
public:
    using Color = Velmo::Engine::Color;
    using Vector3 = Velmo::Engine::Vector3;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> Word{"ButtonText.Word"};
    // May be missing: then only the label changes.
    Velmo::Engine::AssetRef<Velmo::Engine::Outline> WordOutline{"ButtonText.WordOutline",
                                                                Velmo::Engine::AssetNeed::Optional};
    // Each state has its own position, label colour and outline colour. SetStatus writes all three
    // as they stand, so a state that should not move the label must repeat the normal position.
    Vector3 NormalPosition;
    Color NormalColor;
    Color NormalOutlineColor;
    Vector3 HighlightPosition;
    Color HighlightColor;
    Color HighlightOutlineColor;
    Vector3 PressPosition;
    Color PressColor;
    Color PressOutlineColor;
    Vector3 DisablePosition;
    Color DisableColor;
    Color DisableOutlineColor;

    // A missing label reads as an empty string, the same as a label without text.
    std::string text() const { return Word ? Word->text() : std::string(); }
    void setText(std::string value) {
        if (Word) Word->setText(std::move(value));
    }
    // The button's target picture.
    Velmo::Engine::Image* image() const { return Btn ? Btn->targetGraphic.get() : nullptr; }
    // Dropped silently without a Btn, just as image() then gives null.
    void setImage(Velmo::Engine::Image* value) {
        if (Btn) Btn->targetGraphic = value;
    }

    void SetStatus(StatusType status) override;
    // Changes the state, not the wording: the flag goes straight to Refresh. Use setText for the
    // words.
    void SetText(bool v) { Refresh(v); }

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        // Btn is visited by the base, so this call must stay.
        ButtonSkin::visitRefs(v);
        v(Word);
        v(WordOutline);
    }
};

// The battle HUD's button that opens the change-hero window; after a swap it stays covered, with
// the rounds left, until the cooldown has run out.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Label.h"

class ChangeHeroBtn : public Velmo::Engine::Component {
public:
    static constexpr uint32_t CooldownTextId = 246;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> CooldownRound{"ChangeHeroBtn.CooldownRound"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Mask{"ChangeHeroBtn.Mask"};
    std::function<void()> ClickAction;
    int32_t Round = 0;

    void UpdateData(int32_t cooldownRound);
    void Click();

    void visitRefs(Velmo::Engine::RefVisitor& v) override;
};

// Builds the button on `root`: its picture, the cooldown mask and the rounds left.
void BuildChangeHeroBtn(Velmo::Engine::SceneObject& root);

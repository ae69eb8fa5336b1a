// The where-to-get-material window, opened over a screen that lacks a material: it names the
// material and leads back to that screen, or into a battle, which closes it.
#pragma once

#include <functional>
#include <string>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Label.h"
#include "heroes/SourceMaterialInfo.h"

class SourceMaterialWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;

    Velmo::Engine::Ref<Velmo::Engine::Label> ItemName;

    std::function<void()> BackAction{};
    std::function<void()> StartBattleAction{};
    SourceMaterialInfo Info{};

    // Opens the window under `parent` and then takes the screen's transition mask away, also when
    // the asset is missing and no window opens.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, std::function<void()> backAction,
                                         std::function<void()> startBattleAction, SourceMaterialInfo info);

    void SetData(SourceMaterialInfo info);
    // Back to the screen that asked: its action runs and the window goes.
    void ClickBackBtn();
    // A battle is entered from the window: its action runs and the window goes.
    void StartBattle();

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(ItemName);
    }

private:
    void Close(const std::function<void()>& action);
};

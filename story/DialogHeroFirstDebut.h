// The panel that introduces a hero the first time a scenario shows them: portrait, name and a
// line slide in with two decorations and a growing pattern, wait for a tap, and go back out.
#pragma once

#include <functional>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/DialogSetting.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenPosition.h"
#include "ui/Tweens/TweenScale.h"

class DialogLoadInfo;

class DialogHeroFirstDebut : public Velmo::Engine::Component {
public:
    Velmo::Engine::Ref<Velmo::Engine::Image> DebutHeroPic;
    Velmo::Engine::Ref<Velmo::Engine::Image> DebutHeroFace;
    Velmo::Engine::Ref<Velmo::Engine::Label> DebutHeroName;
    Velmo::Engine::Ref<Velmo::Engine::Label> DebutHeroInfo;
    Velmo::Engine::Ref<Velmo::UI::TweenPosition> DebutHeroTweenP;
    Velmo::Engine::Ref<Velmo::UI::TweenAlpha> DebutHeroTweenA;
    Velmo::Engine::Ref<Velmo::Engine::CanvasGroup> DebutHeroCanvasGroup;
    Velmo::Engine::Ref<Velmo::UI::TweenPosition> DebutLeft;
    Velmo::Engine::Ref<Velmo::UI::TweenPosition> DebutRight;
    Velmo::Engine::Ref<Velmo::UI::TweenPosition> DebutInfoTweenP;
    Velmo::Engine::Ref<Velmo::UI::TweenScale> DebutPatternTweenS;

    std::function<void()> CloseAction;
    const DialogLoadInfo* m_DialogLoadInfo = nullptr;

    void SetData(const GameCore::DialogSetting* dialog);
    void ClickEvent();

private:
    Velmo::Engine::Routine Show(const GameCore::DialogSetting* dialog, const GameCore::HeroSystem::HeroBookSetting* book);
    Velmo::Engine::Routine Close();

    Velmo::Engine::RoutineHandle m_Show;
    bool m_Closing = false;
};

// The panel template, its tap area bound to ClickEvent.
void BuildDialogHeroFirstDebut(Velmo::Engine::SceneObject& root);

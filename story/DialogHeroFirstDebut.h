// The panel that introduces a hero the first time a scenario shows them: portrait, name and a
// line slide in with two decorations and a growing pattern, wait for a tap, and go back out.
#pragma once

#include <functional>

#include "engine/Assets/AssetRef.h"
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
    Velmo::Engine::AssetRef<Velmo::Engine::Image> DebutHeroPic{"DialogHeroFirstDebut.DebutHeroPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> DebutHeroFace{"DialogHeroFirstDebut.DebutHeroFace"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DebutHeroName{"DialogHeroFirstDebut.DebutHeroName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DebutHeroInfo{"DialogHeroFirstDebut.DebutHeroInfo"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> DebutHeroTweenP{"DialogHeroFirstDebut.DebutHeroTweenP"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> DebutHeroTweenA{"DialogHeroFirstDebut.DebutHeroTweenA"};
    Velmo::Engine::AssetRef<Velmo::Engine::CanvasGroup> DebutHeroCanvasGroup{
        "DialogHeroFirstDebut.DebutHeroCanvasGroup"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> DebutLeft{"DialogHeroFirstDebut.DebutLeft"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> DebutRight{"DialogHeroFirstDebut.DebutRight"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> DebutInfoTweenP{"DialogHeroFirstDebut.DebutInfoTweenP"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenScale> DebutPatternTweenS{"DialogHeroFirstDebut.DebutPatternTweenS"};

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

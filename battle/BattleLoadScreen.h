// The battle loading screen: it covers the battle window while the battle's assets are preloaded,
// shows the progress as a percentage, a random loading comment and a row of waving words, and
// says when loading has ended.
#pragma once

#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Label.h"
#include "ui/Tweens/TweenPosition.h"

class BattleLoadInfo;
class LoadResourceManager;

class BattleLoadScreen : public Velmo::Engine::Component {
public:
    static constexpr const char* Path = "GUI/Loading/BattleLoadScreen";

    Velmo::Engine::AssetRef<Velmo::Engine::Label> Percent{"BattleLoadScreen.Percent"};
    Velmo::Engine::AssetRefs<Velmo::UI::TweenPosition> WordTweenPositions{"BattleLoadScreen.WordTweenPositions"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Comment{"BattleLoadScreen.Comment"};
    bool Finished = false;
    BattleLoadInfo* Info = nullptr;
    // The batch preloader; the program's when unset.
    LoadResourceManager* Loader = nullptr;

    // None when the resource is missing.
    static BattleLoadScreen* Create(Velmo::Engine::SceneObject& parent, BattleLoadInfo* info);
    void Close();

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void start() override;

private:
    void UpdateProgress(float progress);
    void LoadEnd();
};

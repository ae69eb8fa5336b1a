// The first screen of the start-up chain (and the home window's reload): reads its own texts, then
// fills the game-data context from a snapshot URL (with the shipped "settings.dat" as fallback),
// from XML files on the web or from the built-in XML resources, parsing on pool workers while it
// shows progress. Every failure is shown as text on the screen and stops the chain.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "app/Loading/LocalSettingContext.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Label.h"
#include "ui/Tweens/TweenPosition.h"

class SettingLoadScreen : public Velmo::Engine::Component {
public:
    static constexpr const char* Path = "GUI/Loading/SettingLoadScreen";

    Velmo::Engine::AssetRef<Velmo::Engine::Label> ProgressText{"SettingLoadScreen.ProgressText"};
    Velmo::Engine::AssetRefs<Velmo::UI::TweenPosition> JumpTextTweens{"SettingLoadScreen.JumpTextTweens"};
    std::function<void()> EndAction;
    std::shared_ptr<LocalSettingContext> LocalSetting;

    // Loads the built-in screen, places a copy under `parent` with the end action, and ends.
    static Velmo::Engine::Routine CreateThenWaitDestroy(Velmo::Engine::Ref<Velmo::Engine::SceneObject> parent,
                                                        std::function<void()> endAction);

    Velmo::Engine::Routine LoadLocalSetting();
    Velmo::Engine::Routine LoadSetting();
    Velmo::Engine::Routine LoadFromWwwSerializationFile(std::string url);
    Velmo::Engine::Routine LoadFromWwwPath(std::string url);
    Velmo::Engine::Routine LoadSettingFromResourceXmlFile();
    void LoadEnd();

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    Velmo::Engine::Routine Run();
    void Show(std::string text);
    // The next step; past the last one the context's finishing check runs, and its failure is
    // shown as text 3 (false).
    // Reads one table on a worker, with its progress text; a failure is shown as text 2 and
    // leaves parsed false.
    Velmo::Engine::Routine ParseXml(Velmo::Settings::LoadXmlFileStep step, std::string source, int current,
                                    std::function<void()> load, bool& parsed);
    bool Advance(Velmo::Settings::Sequence<Velmo::Settings::LoadXmlFileStep>::iterator& it);
};

// A small loading widget of the same look, for the scenario player.
class PreLoadingWnd : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ProgressText{"PreLoadingWnd.ProgressText"};
    Velmo::Engine::AssetRefs<Velmo::UI::TweenPosition> JumpTextTweens{"PreLoadingWnd.JumpTextTweens"};

    // Builds the widget on `root` (a template of the window that shows it): a mask, the progress
    // line and the jumping word of the loading screen.
    static void Build(Velmo::Engine::SceneObject& root);

    std::string ProgressDescription() const { return ProgressText ? ProgressText->text() : std::string(); }
    void SetProgressDescription(std::string text) {
        if (ProgressText) ProgressText->setText(std::move(text));
    }
    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void awake() override;
    void update() override;
};

// The start-up scene of the headless client: the root object with the server options, the root
// component and its scene services, the canvases and the camera, wired as an editor would set
// them; and the stand-in player that answers what a player would be asked.
#pragma once

#include <set>
#include <string>

#include "app/Boot/ClientSettings.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Scene.h"

class GameMainObject;

class StartupScene {
public:
    // Points the app's folders, the bundle cache and the transfer salt at the settings, adds the
    // shell's handlers to the routing table (the features' stores and handlers are installed when
    // the program is composed, before this), builds the scene and activates it; the boot chain
    // starts with the frames.
    static GameMainObject& Build(Velmo::Engine::Scene& scene, const ClientSettings& settings);
};

// Answers the boot chain's and the login window's questions from the settings: agrees to the
// terms, touches the title screen when it waits, says yes (or no) to download questions, and logs
// each screen once it opens and each alert's text. A play script answers yes/no boxes itself, so
// a run with one turns `AnswerQuestions` off.
class HeadlessPlayer : public Velmo::Engine::Component {
public:
    bool AgreeTerms = true;
    bool AcceptDownloads = true;
    bool AnswerQuestions = true;
    // Real seconds between two touches of an idle title screen.
    float TouchInterval = 1.0f;

protected:
    void update() override;

private:
    void LogScreens();
    std::set<const void*> m_Seen;
    double m_LastTouch = -1000.0;
};

// The notes window: a title and a scrollable note, with arrows that tell there is more above or
// below. It stands on the alert canvas, takes the screen router's transition mask away when it
// starts, and is on the back-key stack until it closes.
#pragma once

#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Math/Vector2.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Label.h"
#include "engine/UI/ScrollRect.h"
#include "ui/Escape/EscapeEntry.h"

class PrecautionsWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> Title{"PrecautionsWnd.Title"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Note{"PrecautionsWnd.Note"};
    Velmo::Engine::AssetRef<Velmo::Engine::ScrollRect> NoteScrollRect{"PrecautionsWnd.NoteScrollRect"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> UpArrow{"PrecautionsWnd.UpArrow"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DownArrow{"PrecautionsWnd.DownArrow"};
    std::string TitleString;
    std::string NoteString;
    bool NeedShowArrow = false;

    // Loads the window under the alert canvas; a missing asset ends without a window.
    static Velmo::Engine::Routine Create(std::string title, std::string note);

    // The note's normalised scroll position: y is 1 at the top and 0 at the end.
    void SetArrow(Velmo::Engine::Vector2 position);
    void CloseWnd();

protected:
    void start() override;
    void onDestroy() override;

private:
    void PopEscape();

    EscapeEntry m_Escape;
};

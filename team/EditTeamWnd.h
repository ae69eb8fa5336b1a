// The formation editor as the screen router opens it, on the tab its type names; it takes the
// transition mask away when it starts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"

enum class EditTeamWndEditType : uint8_t { EditTeam = 0, SupportEdit = 1 };

class EditTeamWnd : public Velmo::Engine::Component {
public:
    using EditType = EditTeamWndEditType;
    static const std::string Path;

    EditType NowEditType = EditType::EditTeam;

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, EditType type);

protected:
    void start() override;
};

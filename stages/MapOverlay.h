// The world map as the screen router opens it: it places itself under the world parent and, when
// it starts, takes the transition mask and the cloud cover away.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"

// How the map is opened.
struct OpenMapInfo {
    enum class OpenType : uint8_t { OpenMap = 0, OpenStage = 1, OpenSally = 2 };
    OpenType Type = OpenType::OpenMap;
    uint32_t StageId = 0;
};

class MapOverlay : public Velmo::Engine::Component {
public:
    static const std::string Path;

    OpenMapInfo Info{};

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(OpenMapInfo info);

protected:
    void start() override;
};

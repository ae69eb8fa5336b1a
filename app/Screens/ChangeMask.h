// The shared transition mask of the screen router. Its fades come with the router; the mask
// types are what requests and screen changes pass today.
#pragma once

#include "engine/Scene/Component.h"

class ChangeMask : public Velmo::Engine::Component {
public:
    enum class MaskType : int { LOADING = 0, CONNECTING = 1 };
};

// The batch resource preloader component of the root object; its loads come with the preloader
// Part of the shell.
#pragma once

#include "engine/Scene/Component.h"

class LoadResourceManager : public Velmo::Engine::Component {};

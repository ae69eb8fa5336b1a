// The remote picture downloader component of the root object; its downloads come with the
// preloader Part of the shell.
#pragma once

#include "engine/Scene/Component.h"

class LoadTextureManager : public Velmo::Engine::Component {};

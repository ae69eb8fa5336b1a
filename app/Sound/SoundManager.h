// The scene's sound service component. Its music, effect and voice channels come with the sound
// Part of the shell; the root component and the hub already hand it around.
#pragma once

#include "engine/Scene/Component.h"

class SoundManager : public Velmo::Engine::Component {};

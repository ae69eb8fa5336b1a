/*
 * Waits out the delay in a routine, then plays through whichever UIHost is current at that moment;
 * without one, nothing plays.
 */
#include "ui/Effects/ParticlePlaySound.h"

#include "ui/UIHost.h"

using namespace Velmo::Engine;

void ParticlePlaySound::start() { startRoutine(PlayAfterDelay()); }

Routine ParticlePlaySound::PlayAfterDelay() {
    co_await WaitForSeconds{Delay};
    if (UIHost* host = UIHost::Current()) host->PlaySound(Sound, Loop, 1.0f);
}

// After an accepted login the server pushes the account's loads. A connection that drops before
// they have all arrived, or loads that do not all come within a request's time-out, would leave the
// client waiting for good with nothing to send: the watch then closes the old connection, shows the
// connecting mask and logs in again, and the server sends the loads again for the new login. It
// logs in at most three times, waiting longer before each, then shows the login's connection
// alert, whose button starts a new watch; so does a connection that cannot be made. A refused
// login ends the watch with the login's own alert, as at the login window.
#pragma once

#include "engine/Routines/Routine.h"

class LoadPhaseWatch {
public:
    // Watches on the hub's routine host until all account data has loaded; a running watch is
    // kept. Nothing without a host.
    static void Start();
    static bool Running();
    // Ends a running watch (a new scene, tests).
    static void Stop();

private:
    static Velmo::Engine::Routine Watch();
};

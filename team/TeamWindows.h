// Hands the shell's screen router the create routines of this feature's windows; the program
// calls it once when it is composed.
#pragma once

struct TeamWindows {
    static void Register();
};

// Puts the feature into the program when it is composed: its stores into the hub, its message
// handlers at their places in the routing table, and its windows into the screen router's slots.
// Installing again replaces what it installed.
#pragma once

struct SocialFeature {
    static void Install();
};

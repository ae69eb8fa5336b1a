// Whether the guild raid's story scene has been seen, kept once per device (the last account that
// saw it) as JSON under a global preference.
#pragma once

#include "core/System/Guid.h"

struct CrusadeStoryInfo {
    static constexpr const char* Key = "CRUSADEPLAYSTORY";

    Velmo::Guid AccountId;
    bool IsPlayed = false;

    // An empty or unreadable preference reads as a new record (logged when unreadable).
    static CrusadeStoryInfo Load();
    void Save() const;
};

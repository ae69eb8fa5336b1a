// Asset paths of a story row and the test for a portrait that simply shows with its row. Names
// from the rows become paths only as plain name tokens; any other gives the empty path (nothing
// is loaded for it) with a log line.
#pragma once

#include <string>

#include "gamecore/DialogSetting.h"

struct DialogExtensions {
    // Bundle root + "{BGFolder}/{BGPic}.png".
    static std::string BGPath(const GameCore::DialogSetting& dialog);
    // Bundle root + "Voice/{VoicePack}/{Voice}.mp3".
    static std::string VoicePath(const GameCore::DialogSetting& dialog);
    // Bundle root + "DialogItem/{ItemId}.png".
    static std::string ItemPath(uint32_t itemId);
    // Bundle root + "BGM/{name}.mp3" and "DialogSound/{name}.mp3".
    static std::string BgmPath(const std::string& name);
    static std::string SoundPath(const std::string& name);
    // The row's portrait comes in with the row itself (shown at once, no entrance of its own).
    static bool IsHeroDebut(const GameCore::DialogSetting& dialog);
    // Both background columns set.
    static bool HasBackground(const GameCore::DialogSetting& dialog);
};

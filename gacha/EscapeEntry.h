// The back-key entry lives in the kit so that every feature's windows share it.
#pragma once

#include "ui/Escape/EscapeEntry.h"

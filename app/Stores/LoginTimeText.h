// The time since a player's last login, as the friend pages and the support invite show it.
#pragma once

#include <string>

#include "core/System/DateTime.h"

// Whole days (3231), else hours (3206), else minutes (3207), else seconds (3230) since `loginTime`
// by the server time; a login ahead of the server time reads 0 seconds.
std::string LoginTimeText(Velmo::DateTime loginTime);

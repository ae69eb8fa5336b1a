// The gift-code reply as the options window hears it. The gift-code handler raises it after the
// items the code gave have reached the inventory.
#pragma once

#include "platform/EventSource.h"

namespace GameCore::VItemSystem::Protocols {
class M2C_GetVitemForCode;
}

Velmo::Platform::EventSource<const GameCore::VItemSystem::Protocols::M2C_GetVitemForCode&>& GetVitemForCodeEvent();

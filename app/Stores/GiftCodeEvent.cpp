/*
 * Keeps a single event, built on the first call, that raiser and listeners share.
 */
#include "app/Stores/GiftCodeEvent.h"

Velmo::Platform::EventSource<const GameCore::VItemSystem::Protocols::M2C_GetVitemForCode&>& GetVitemForCodeEvent() {
    static Velmo::Platform::EventSource<const GameCore::VItemSystem::Protocols::M2C_GetVitemForCode&> event;
    return event;
}

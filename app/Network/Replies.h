// Replies heard by their message type. The handler that applies a reply raises it here, at the
// point where its own windows hear it, so a window of another feature listens by the message type
// alone instead of through the handler's header.
#pragma once

#include "platform/EventSource.h"

template <class T>
struct Replies {
    // Once the handler has dealt with the reply (for some replies, once the mask is gone).
    static inline Velmo::Platform::EventSource<const T&> Handled;
    // A refused reply, before its failure text, so that whoever waits on it lets go.
    static inline Velmo::Platform::EventSource<> Refused;
};

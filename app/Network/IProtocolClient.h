// The socket client interface the network component drives; the clients themselves are device
// services in platform/Network.
#pragma once

#include "platform/Network/IProtocolClient.h"

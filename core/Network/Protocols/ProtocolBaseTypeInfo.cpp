// The one definition of the message base's type description.
#include "core/Network/Protocols/ProtocolBase.h"

VELMO_DEFINE_RECORDS(Velmo::Network::Protocols::ProtocolBase)

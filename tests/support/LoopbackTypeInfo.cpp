// The one definition of the loopback records' type descriptions.
#include "tests/support/LoopbackProtocols.h"

VELMO_DEFINE_RECORDS(Velmo::Testing::LoopbackEcho)

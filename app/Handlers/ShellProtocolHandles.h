// The handler objects the shell itself puts in the routing table: the account, the coins and the
// continue code. Adding them again replaces them, so every start-up scene may add them.
#pragma once

void AddShellProtocolHandles();

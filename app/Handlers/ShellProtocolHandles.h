// The handler objects of the routing table that the shell provides for the account and for the
// features' load pushes, each at its place in the table's order. The start-up scene hands them to
// the network component through its factory table before the component starts.
#pragma once

void AddShellProtocolHandles();

// A fresh id for a request the host answers by id (a withdrawal, a prize
// claim): 16 hex digits, unique beyond this store, since a host's ledger may
// outlive the game's data.
#pragma once

#include <string>

std::string NewRequestId();

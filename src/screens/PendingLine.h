// The withdrawal screens' line under the withdraw button: shown while a
// request waits for the host's answer, and, once the host has let it go
// unanswered too long, saying so while the button is open again.
#pragma once

namespace engine {
class Node;
class StringTable;
}  // namespace engine

class WithdrawalRequests;

void ShowPendingLine(engine::Node* line, const engine::StringTable& strings, const WithdrawalRequests* requests,
                     const char* object);

// Paths that layouts use to name one node from another: slash-separated
// names, where ".." steps up to the parent ("../Group", "Check/Mark").
#pragma once

#include <string_view>

namespace engine {

class Node;

// The node at `path` from `from` ("" is `from` itself); null when there is none.
Node* FindFrom(Node& from, std::string_view path);
// As FindFrom, with a warning naming `owner` when the node is missing.
Node* FindFromOrWarn(Node& from, std::string_view path, std::string_view owner);

}  // namespace engine

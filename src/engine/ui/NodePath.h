// Paths that layouts use to name one node from another: slash-separated
// names, where ".." steps up to the parent ("../Group", "Check/Mark").
#pragma once

#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {

// The node at `path` from `from` ("" is `from` itself); null when there is none.
Node* FindFrom(Node& from, std::string_view path);
// As FindFrom, with a log line of `type` naming `owner` when the node is missing.
Node* FindFromOrLog(Node& from, std::string_view path, std::string_view owner, LogType type = LogType::Warning);

// The component T of the node at `path`; null, logged as FindFromOrLog does, when the node is missing.
template <class T>
T* ComponentFromOrLog(Node& from, std::string_view path, std::string_view owner, LogType type = LogType::Warning) {
    Node* node = FindFromOrLog(from, path, owner, type);
    return node ? node->GetComponent<T>() : nullptr;
}

}  // namespace engine

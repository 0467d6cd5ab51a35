/*
 * Resolves a relative path by taking leading ".." steps up the parents, then leaving the rest to
 * Node::Find.
 */
#include "engine/ui/NodePath.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {

Node* FindFrom(Node& from, std::string_view path) {
    Node* at = &from;
    while (path.starts_with("..")) {
        if (path.size() > 2 && path[2] != '/') break;  // a name that merely starts with ".."
        at = at->Parent();
        // Climbing above the root finds nothing.
        if (!at) return nullptr;
        // Drops "../" or a final "..": "../../A" becomes "../A", then "A".
        path.remove_prefix(path.size() > 2 ? 3 : 2);
    }
    return at->Find(path);
}

Node* FindFromOrLog(Node& from, std::string_view path, std::string_view owner, LogType type) {
    Node* node = FindFrom(from, path);
    if (!node) Log::Write(type, std::string(owner) + " has no node '" + std::string(path) + "'");
    return node;
}

}  // namespace engine

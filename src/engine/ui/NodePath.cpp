#include "engine/ui/NodePath.h"

#include "engine/scene/Node.h"

namespace engine {

Node* FindFrom(Node& from, std::string_view path) {
    Node* at = &from;
    while (path.starts_with("..")) {
        if (path.size() > 2 && path[2] != '/') break;  // a name that merely starts with ".."
        at = at->Parent();
        if (!at) return nullptr;
        path.remove_prefix(path.size() > 2 ? 3 : 2);
    }
    return at->Find(path);
}

}  // namespace engine

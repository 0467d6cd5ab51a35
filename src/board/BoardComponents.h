// The board's component types that layouts may name.
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterBoardComponents(engine::ComponentRegistry& registry);

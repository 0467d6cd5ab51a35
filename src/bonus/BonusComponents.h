// The bonus features' component types that layouts may name. Each bonus panel
// registers here; its layout is a file of its own that the board's layout
// includes with one line.
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterBonusComponents(engine::ComponentRegistry& registry);

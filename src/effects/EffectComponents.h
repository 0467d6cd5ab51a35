// Registers the effect components that layouts may name: the pool, the burst, the number roll-up and the
// decorative effects.
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterEffectComponents(engine::ComponentRegistry& registry);

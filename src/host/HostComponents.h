// Registers the host side's components (the callback receiver) with the layouts.
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterHostComponents(engine::ComponentRegistry& registry);

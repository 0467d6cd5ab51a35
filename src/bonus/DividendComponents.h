// The components of the daily dividend, the payoff tasks and tomorrow's savings.
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterDividendComponents(engine::ComponentRegistry& registry);

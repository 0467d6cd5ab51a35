#include "bonus/BonusComponents.h"

#include "engine/layout/ComponentRegistry.h"

void RegisterBonusComponents(engine::ComponentRegistry& /*registry*/) {}

#include "bonus/BonusComponents.h"

#include "bonus/FiveDayQianDao.h"
#include "bonus/MeiRiQianDao.h"
#include "engine/layout/ComponentRegistry.h"

void RegisterBonusComponents(engine::ComponentRegistry& registry) {
    registry.Register<MeiRiQianDao>(MeiRiQianDao::kName);
    registry.Register<FiveDayQianDao>("FiveDayQianDao");
}

#include "bonus/BonusComponents.h"

#include "bonus/FiveDayQianDao.h"
#include "bonus/MeiRiQianDao.h"
#include "bonus/NewSignEntrance.h"
#include "bonus/NewSignPanel.h"
#include "engine/layout/ComponentRegistry.h"

void RegisterBonusComponents(engine::ComponentRegistry& registry) {
    registry.Register<MeiRiQianDao>(MeiRiQianDao::kName);
    registry.Register<FiveDayQianDao>("FiveDayQianDao");
    registry.Register<NewSignPanel>(NewSignPanel::kName);
    registry.Register<NewSignEntrance>("NewSignEntrance");
}

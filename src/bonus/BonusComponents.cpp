#include "bonus/BonusComponents.h"

#include "bonus/CardTurnOver.h"
#include "bonus/ChestButton.h"
#include "bonus/TreasureChestPanel.h"
#include "engine/layout/ComponentRegistry.h"

void RegisterBonusComponents(engine::ComponentRegistry& registry) {
    registry.Register<TreasureChestPanel>(TreasureChestPanel::kName);
    registry.Register<ChestButton>("ChestButton");
    registry.Register<CardTurnOver>("CardTurnOver");
}

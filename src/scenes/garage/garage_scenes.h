#pragma once
// The garage, the shop, the deals screen and its 3D preview, and the offers overlay.
#include "engine/scene/scene.h"

namespace scenes::garage {

// Registers "Garage", "Store", "Deals", "DealsCarsView" and "Offers".
void registerGarageScenes(engine::SceneRegistry& registry);

void buildGarageScene(engine::Scene& scene);
void buildStoreScene(engine::Scene& scene);
void buildDealsScene(engine::Scene& scene);
void buildDealsCarsViewScene(engine::Scene& scene);
void buildOffersScene(engine::Scene& scene);

}  // namespace scenes::garage

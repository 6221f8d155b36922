#pragma once
// The garage, the shop, the deals screen and its 3D preview, and the offers overlay.
#include "engine/scene/scene.h"

namespace scenes::garage {

// Registers "Garage", "Store", "Deals", "DealsCarsView", "Offers", the new-car offer
// "NewCarUnlocked" (added over the win screen) and the older car selection "CarSelect".
void registerGarageScenes(engine::SceneRegistry& registry);

void buildGarageScene(engine::Scene& scene);
void buildStoreScene(engine::Scene& scene);
void buildDealsScene(engine::Scene& scene);
void buildDealsCarsViewScene(engine::Scene& scene);
void buildOffersScene(engine::Scene& scene);
void buildNewCarOfferScene(engine::Scene& scene);
void buildCarSelectScene(engine::Scene& scene);

}  // namespace scenes::garage

/*
 * Clears the state that the service classes keep in statics, one class after another, so that
 * nothing from an earlier run carries over. A service class that gains static state needs its
 * reset added here.
 */
#include "game/services/service_statics.h"

#include "game/services/cross_promotion.h"
#include "game/services/date_master_world_clock.h"
#include "game/services/feedback_script.h"
#include "game/services/game_services_helper.h"
#include "game/services/zel_ad_helper.h"
#include "game/services/zel_dynamic.h"
#include "game/services/zel_pns.h"

namespace game {

void ResetServiceStatics() {
  ZelDynamic::resetStatics();
  DateMaster_::resetStatics();
  DynamicAlsoPlay::resetStatics();
  DynamicAlsoPlayOld::resetStatics();
  ZelVimocaching::resetStatics();
  // Only the pointer is dropped; the form it pointed to is not deleted here.
  FeedbackScript::feedbackScript = nullptr;
  ZelPNSAndroid::resetStatics();
  PNSManager::resetStatics();
  LevelPNS::resetStatics();
  AttributionKeyHolder::resetStatics();
  ZelAdHelper::resetStatics();
  GameServicesHelper::resetStatics();
  PermissionPopups::resetStatics();
}

}  // namespace game

#include "platform/ads/RewardBasedVideoAd.h"

#include <utility>

namespace quindle {

// The sample ads take no targeting, so the request's content does not matter.
void RewardBasedVideoAd::Load(const AdRequest& /*request*/, std::string unitId) {
  AdUnitHandle::Load(std::move(unitId));
}

}  // namespace quindle

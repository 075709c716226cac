#include "platform/ads/BannerView.h"

namespace quindle {

// The sample ads take no targeting, so the request's content does not matter.
void BannerView::Load(const AdRequest& /*request*/) {
  AdUnitHandle::Load(std::nullopt);
}

}  // namespace quindle

#pragma once

namespace quindle {

// The full-screen ad covering the game, as the window draws it and the driver reports it.
enum class FullScreenAdKind { Interstitial, Rewarded };

}  // namespace quindle

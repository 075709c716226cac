/*
 * Picks one of two texts by reference, so the arguments must outlive the use of the result.
 */
#include "platform/Device.h"

namespace quindle {

const std::string& ForPlatform(RuntimePlatform platform, const std::string& android,
                               const std::string& ios) {
  // Static, so that the reference stays valid after the return.
  static const std::string none;
  switch (platform) {
    case RuntimePlatform::Android:
      return android;
    case RuntimePlatform::IPhonePlayer:
      return ios;
    case RuntimePlatform::WindowsEditor:
    case RuntimePlatform::LinuxPlayer:
      break;
  }
  return none;
}

}  // namespace quindle

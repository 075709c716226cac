#pragma once

#include <map>
#include <string>
#include <vector>

namespace quindle {

// What a load asks for. The sample ads ignore targeting; the game always sends an empty request.
struct AdRequest {
  std::vector<std::string> keywords;
  std::vector<std::string> testDevices;
  std::map<std::string, std::string> extras;
};

}  // namespace quindle

#include <iostream>
#include <string_view>

#include "platform/BuildInfo.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--version") {
      std::cout << "quindle " << quindle::build_info::kVersion << '\n';
      return 0;
    }
  }
  std::cerr << "quindle: nothing to run yet\n";
  return 0;
}

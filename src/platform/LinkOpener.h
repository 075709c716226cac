#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quindle {

// Opens web and store links with the system's URL opener, started as a child process with the
// link as its one argument: no shell ever sees the link. Finished children are reaped on the next
// open and when the opener goes away, so none is left as a zombie for long.
class LinkOpener {
 public:
  explicit LinkOpener(std::string program = "xdg-open");
  ~LinkOpener();
  LinkOpener(const LinkOpener&) = delete;
  LinkOpener& operator=(const LinkOpener&) = delete;

  // Whether the link may be opened: an http, https or market link (scheme in any case) with no
  // control character or space in it.
  static bool IsAllowed(std::string_view url);

  // Starts the program on the link without waiting for it. Throws std::invalid_argument for a
  // link IsAllowed refuses and std::system_error when the program cannot be started.
  void Open(const std::string& url);

 private:
  void ReapFinished();

  std::string program_;
  std::vector<int> children_;  // process ids not yet reaped
};

}  // namespace quindle

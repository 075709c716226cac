/*
 * Checks how the save directory is chosen from two values passed in as arguments, so the cases
 * need no change to the process environment.
 */
#include <gtest/gtest.h>

#include "platform/save/SaveDirectory.h"
#include "platform/save/SaveError.h"

namespace quindle {
namespace {

TEST(SaveDirectory, FollowsXdgDataHomeThenHome) {
  struct Case {
    const char* xdg_data_home;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/data", "/home/p", "/data/quindle"},
      {"/data/", "/home/p", "/data/quindle"},
      {nullptr, "/home/p", "/home/p/.local/share/quindle"},
      {"", "/home/p", "/home/p/.local/share/quindle"},
      {"relative/data", "/home/p", "/home/p/.local/share/quindle"},  // XDG: ignore relative
  };
  for (const auto& c : cases) {
    // Both sides are compared as normalised paths, so a doubled separator in the result would not
    // fail a case.
    EXPECT_EQ(SaveDirectoryFrom(c.xdg_data_home, c.home).lexically_normal(),
              std::filesystem::path(c.expected))
        << (c.xdg_data_home ? c.xdg_data_home : "(unset)");
  }
  EXPECT_THROW(SaveDirectoryFrom(nullptr, nullptr), SaveError);
  EXPECT_THROW(SaveDirectoryFrom("", ""), SaveError);
}

}  // namespace
}  // namespace quindle

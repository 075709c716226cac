/*
 * Checks a link's scheme and characters, then starts the opener program on it as a child process
 * and keeps the process id. Each later open, and the destructor, polls the kept ids without
 * waiting and drops those that have ended.
 */
#include "platform/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <system_error>

namespace quindle {

namespace {

constexpr std::array<std::string_view, 3> kAllowedSchemes = {"http", "https", "market"};

// The scheme of a URL, lower-cased, or "" when the URL does not start with one.
std::string SchemeOf(std::string_view url) {
  const auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) {
    return {};
  }
  std::string scheme;
  for (char c : url.substr(0, colon)) {
    const auto u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') {
      return {};
    }
    scheme += static_cast<char>(std::tolower(u));
  }
  return std::isalpha(static_cast<unsigned char>(scheme[0])) ? scheme : std::string{};
}

bool HasControlOrSpace(std::string_view url) {
  return std::any_of(url.begin(), url.end(), [](char c) {
    // Without the cast, bytes above 0x7F would be negative where char is signed and would count as
    // control characters.
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7F;
  });
}

}  // namespace

LinkOpener::LinkOpener(std::string program) : program_(std::move(program)) {}

LinkOpener::~LinkOpener() {
  ReapFinished();
}

bool LinkOpener::IsAllowed(std::string_view url) {
  const std::string scheme = SchemeOf(url);
  return !HasControlOrSpace(url) &&
         std::find(kAllowedSchemes.begin(), kAllowedSchemes.end(), scheme) != kAllowedSchemes.end();
}

void LinkOpener::Open(const std::string& url) {
  if (!IsAllowed(url)) {
    throw std::invalid_argument("not an http, https or market link: " + url);
  }
  ReapFinished();
  std::string program = program_;
  std::string link = url;
  char* argv[] = {program.data(), link.data(), nullptr};
  pid_t child = 0;
  // The error number comes back as the result rather than through errno. A program name without a
  // slash is looked up in PATH.
  const int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    throw std::system_error(error, std::generic_category(), "cannot start " + program_);
  }
  children_.push_back(child);
}

void LinkOpener::ReapFinished() {
  std::erase_if(children_, [](int child) {
    int status = 0;
    // With WNOHANG, 0 means the child still runs, so its id stays for the next pass.
    return ::waitpid(child, &status, WNOHANG) != 0;  // finished, or not ours any more
  });
}

}  // namespace quindle

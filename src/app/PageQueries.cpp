/*
 * Answers a page's questions about the running game, one JSON line each. Answer handles "where"
 * itself, passes four other questions to a HeadlessDriver on the same engine and refuses the rest,
 * so the page cannot reach driver commands that tap, wait or quit.
 */
#include "app/PageQueries.h"

#include <array>
#include <sstream>
#include <string_view>

#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace quindle {

namespace {

// The driver's methods for these four run no frame, so asking does not move the game on.
constexpr std::array<std::string_view, 4> kDriverQuestions = {"state", "text", "shown", "picture"};

Json Failure(const std::string& error) {
  Json answer = Json::object();
  answer["ok"] = false;
  answer["error"] = error;
  return answer;
}

}  // namespace

PageQueries::PageQueries(Engine& engine, DriverHooks hooks)
    : engine_(engine), driver_(engine, std::move(hooks)) {}

std::string PageQueries::Answer(const std::string& line) {
  std::istringstream words(line);
  std::string command;
  std::string name;
  words >> command >> name;
  if (command == "where") {
    return DumpLine(Where(name));
  }
  for (std::string_view question : kDriverQuestions) {
    if (command == question) {
      // The whole line is passed on, so the driver checks the arguments.
      return DumpLine(driver_.Execute(line));
    }
  }
  return DumpLine(
      Failure("the page may ask state, text NODE, shown NODE, picture NODE or "
              "where NODE, not '" +
              command + "'"));
}

Json PageQueries::Where(const std::string& name) const {
  const auto found = engine_.GetWorld().FindBySuffix(name);
  // None and several are both errors, as a position needs exactly one node.
  if (found.size() != 1) {
    return Failure(std::to_string(found.size()) + " nodes are named '" + name + "'");
  }
  const Vec2 point = Canvas::ToScreen(found.front()->GetTransform().CanvasCentre());
  Json answer = Json::object();
  answer["ok"] = true;
  answer["x"] = Number(point.x);
  answer["y"] = Number(point.y);
  return answer;
}

}  // namespace quindle

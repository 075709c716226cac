// The table of content/STAGE.md, "What the views show of the progress", checked on the shipped
// scene: for each change of state it lists, every view it names is drawn differently after the
// change than before it, so that no view goes on showing an object as it was. A view is shown as
// arriving from the first room, or, where the table writes "from RoomNN" after it, from that view
// (a cupboard drawn open only when coming back from its shelf).
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "navigation/Room.h"
#include "navigation/RoomManager.h"
#include "platform/Node.h"
#include "platform/World.h"
#include "stage/ShippedGame.h"
#include "state/DataManager.h"
#include "state/ItemStatus.h"
#include "state/ItemTypes.h"
#include "state/LogicFlags.h"
#include "state/LogicStatus.h"

namespace quindle {
namespace {

using testing::kRoomView;
using testing::SameIn;
using testing::ShippedGame;

constexpr const char* kHeading = "## 12. What the views show of the progress";

struct View {
  std::string name;
  std::string from;  // the view it is entered from, when the table names one
};

struct Row {
  std::string change;
  std::string before;
  std::string adds;
  std::vector<View> views;
  int line = 0;
};

std::string Trim(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" `");
  const std::size_t b = s.find_last_not_of(" `");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line.substr(1));
  for (std::string cell; std::getline(in, cell, '|');) {
    cells.push_back(Trim(cell));
  }
  return cells;
}

// The table's rows, below its heading up to the next heading.
std::vector<Row> TableRows() {
  std::ifstream in(QUINDLE_SOURCE_DIR "/content/STAGE.md");
  std::vector<Row> rows;
  bool inSection = false;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.rfind("## ", 0) == 0) {
      inSection = line == kHeading;
      continue;
    }
    if (!inSection || line.rfind("| ", 0) != 0) {
      continue;
    }
    const std::vector<std::string> cells = Cells(line);
    if (cells.size() < 4 || cells[0] == "Change of state" || cells[0].starts_with("---")) {
      continue;
    }
    Row row{cells[0], cells[1], cells[2], {}, number};
    static const std::regex kRoom("Room[0-9_]+[a-z]*");
    for (std::sregex_iterator m(cells[3].begin(), cells[3].end(), kRoom), end; m != end; ++m) {
      const bool arrival =
          m->position() >= 5 && cells[3].compare(m->position() - 5, 5, "from ") == 0;
      if (arrival && !row.views.empty()) {
        row.views.back().from = m->str();
      } else {
        row.views.push_back({m->str(), {}});
      }
    }
    rows.push_back(row);
  }
  return rows;
}

// "Item012" is id 11, as scenes number them from 1.
int IdOf(const std::string& name) {
  return std::stoi(name.substr(name.size() - 3)) - 1;
}

// Writes progress as the table gives it: "got Item002, used Item011, LogicFlag001".
void Apply(const std::string& progress) {
  DataManager& data = DataManager::Instance();
  static const std::regex kToken("(got|used) (Item[0-9]{3})|(LogicFlag[0-9]{3})");
  for (std::sregex_iterator m(progress.begin(), progress.end(), kToken), end; m != end; ++m) {
    if ((*m)[3].matched) {
      data.SaveFlagStatus(static_cast<LogicFlags>(IdOf((*m)[3].str())), LogicStatus::Clear);
    } else {
      const ItemTypes item = static_cast<ItemTypes>(IdOf((*m)[2].str()));
      // A got item that is not used up is carried: its state is Belonging.
      if ((*m)[1].str() == "used" || data.getItemStatus(item) == ItemStatus::None) {
        data.SaveItemStatus(item,
                            (*m)[1].str() == "used" ? ItemStatus::Used : ItemStatus::Belonging);
      }
    }
  }
}

TEST(StateTableTest, EveryViewTheTableNamesIsDrawnDifferentlyAfterTheChange) {
  const std::vector<Row> rows = TableRows();
  ASSERT_FALSE(rows.empty()) << "no table under \"" << kHeading << "\" in content/STAGE.md";
  ShippedGame game;
  game.Do("tap StartButton");
  World& world = game.GetEngine().GetWorld();
  const auto roomOf = [&](const std::string& view) {
    Node* room = world.FindPath("/Canvas/GameScreen/Rooms/" + view);
    if (room == nullptr || room->Get<Room>() == nullptr) {
      throw std::runtime_error("no view " + view);
    }
    return room->Get<Room>();
  };
  // Shows `view` afresh, as arriving from the first room or from the view the table names, and
  // draws it.
  const auto draw = [&](const View& view) {
    RoomManager::Instance().MoveRoom(roomOf("Room01_01"));
    if (!view.from.empty()) {
      RoomManager::Instance().MoveRoom(roomOf(view.from));
    }
    RoomManager::Instance().MoveRoom(roomOf(view.name));
    game.Do("wait 0.001");
    return game.Draw();
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("content/STAGE.md:" + std::to_string(row.line) + ": " + row.change);
    EXPECT_FALSE(row.views.empty());
    DataManager::Instance().ResetData();
    Apply("LogicFlag018, " + row.before);  // the opening seen
    std::vector<PixelImage> before;
    for (const View& view : row.views) {
      before.push_back(draw(view));
    }
    Apply(row.adds);
    for (std::size_t i = 0; i < row.views.size(); ++i) {
      EXPECT_FALSE(SameIn(before[i], draw(row.views[i]), kRoomView))
          << row.views[i].name << " looks the same before and after";
    }
  }
}

}  // namespace
}  // namespace quindle

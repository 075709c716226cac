/*
 * Builds the benchmarks' stage text by plain appending, so equal room counts give identical text.
 * The nesting lives in the spaces inside the literals, so a moved level must be moved in each line
 * under it. The parse benchmarks also take their run settings and counters from here.
 */
#include "StageYaml.h"

namespace quindle {

namespace {

constexpr int kSpotsPerRoom = 3;

// Pads to five digits, so 42 gives Room00042; the number must lie in 0 to 99999, as the pad length
// is an unsigned subtraction.
std::string RoomName(int room) {
  std::string digits = std::to_string(room);
  return "Room" + std::string(5 - digits.size(), '0') + digits;
}

}  // namespace

std::string StageYaml(int rooms) {
  std::string yaml = "nodes:\n  - name: Stage\n    rect: [0, 0, 720, 1280]\n    children:\n";
  for (int r = 0; r < rooms; ++r) {
    std::string name = RoomName(r);
    yaml += "      - name: " + name + "\n        active: " + (r == 0 ? "true" : "false") +
            "\n        components:\n          - {type: ImageView, picture: room.svg}\n"
            "        children:\n";
    for (int s = 0; s < kSpotsPerRoom; ++s) {
      std::string spot = "Spot" + std::to_string(s);
      // Wraps round: Spot0 names Spot1, which comes later in the text, and Spot2 names Spot0
      // again.
      std::string next = "../Spot" + std::to_string((s + 1) % kSpotsPerRoom);
      yaml += "          - name: " + spot + "\n            rect: [" + std::to_string(s * 100) +
              ", 40, 80, 80]\n            components:\n"
              "              - type: ImageView\n                picture: key.svg\n"
              "                color: \"#FFFFFFCC\"\n"
              "              - type: BenchSpot\n                clickSound: click\n"
              "                order: " +
              std::to_string(s) + "\n                delay: 0.25\n                room: /Stage/" +
              name + "\n                image: .\n                next: " + next +
              "\n              - type: Button\n"
              "                onClick: [{script: BenchSpot, method: OnClicked}]\n";
    }
  }
  return yaml;
}

void ReportParse(benchmark::State& state, const std::string& yaml, std::size_t events) {
  // Bytes cover all iterations, while `events` is reported as passed in.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * yaml.size()));
  state.counters["yaml_MB"] = static_cast<double>(yaml.size()) / 1e6;
  state.counters["events"] = static_cast<double>(events);
}

void OverTheStage(benchmark::internal::Benchmark* b) {
  b->ArgName("rooms")->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace quindle

#include <benchmark/benchmark.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "StageYaml.h"
#include "platform/scene/YamlReader.h"

namespace quindle {
namespace {

// Takes yaml-cpp's events and keeps nothing but a count, so that the parser alone is measured.
class CountingHandler final : public YAML::EventHandler {
 public:
  std::size_t events = 0;
  std::size_t scalarBytes = 0;

  void OnDocumentStart(const YAML::Mark&) override { ++events; }
  void OnDocumentEnd() override { ++events; }
  void OnNull(const YAML::Mark&, YAML::anchor_t) override { ++events; }
  void OnAlias(const YAML::Mark&, YAML::anchor_t) override { ++events; }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                const std::string& value) override {
    ++events;
    scalarBytes += value.size() + static_cast<std::size_t>(mark.line > 0);
  }
  void OnSequenceStart(const YAML::Mark&, const std::string&, YAML::anchor_t,
                       YAML::EmitterStyle::value) override {
    ++events;
  }
  void OnSequenceEnd() override { ++events; }
  void OnMapStart(const YAML::Mark&, const std::string&, YAML::anchor_t,
                  YAML::EmitterStyle::value) override {
    ++events;
  }
  void OnMapEnd() override { ++events; }
};

// Reads text in place, where std::istringstream would copy it first.
class TextBuffer final : public std::streambuf {
 public:
  explicit TextBuffer(std::string_view text) {
    char* begin = const_cast<char*>(text.data());
    setg(begin, begin, begin + text.size());
  }
};

// yaml-cpp's parser alone over the generated stage, on one thread: every event with its scalar
// text and mark, nothing built. Arg 1 reads the text in place instead of from a copy.
void BM_YamlCppParse(benchmark::State& state) {
  const std::string yaml = StageYaml(static_cast<int>(state.range(0)));
  std::size_t events = 0;
  for (auto _ : state) {
    CountingHandler handler;
    if (state.range(1) == 0) {
      std::istringstream in{yaml};
      YAML::Parser parser(in);
      parser.HandleNextDocument(handler);
    } else {
      TextBuffer buffer(yaml);
      std::istream in(&buffer);
      YAML::Parser parser(in);
      parser.HandleNextDocument(handler);
    }
    events = handler.events;
    benchmark::DoNotOptimize(handler.scalarBytes);
  }
  ReportParse(state, yaml, events);
}
BENCHMARK(BM_YamlCppParse)
    ->ArgNames({"rooms", "in_place"})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The scene loader's reading of the same text into its value tree, on one thread: the parser
// above plus the tree and its checks.
void BM_ReadStageYaml(benchmark::State& state) {
  const std::string yaml = StageYaml(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::vector<Problem> problems;
    std::optional<SceneValue> document = ReadYaml(yaml, "stage.yaml", problems, false);
    benchmark::DoNotOptimize(document->items.data());
  }
  ReportParse(state, yaml, 0);
}
BENCHMARK(BM_ReadStageYaml)->Apply(OverTheStage);

}  // namespace
}  // namespace quindle

// Built only where libfyaml is installed: a faster YAML parser measured beside yaml-cpp's
// (YamlParseBench.cpp) on the same text, to show how much of a scene load is the parser's.
// The game itself does not use it.
#include <benchmark/benchmark.h>
#include <libfyaml.h>

#include <memory>
#include <string>

#include "StageYaml.h"

namespace quindle {
namespace {

struct ParserDeleter {
  void operator()(fy_parser* parser) const { fy_parser_destroy(parser); }
};

// libfyaml's parser over the generated stage, on one thread: every event, each scalar's text
// copied out as yaml-cpp hands it over, with its mark; nothing built.
void BM_LibfyamlParse(benchmark::State& state) {
  const std::string yaml = StageYaml(static_cast<int>(state.range(0)));
  std::size_t events = 0;
  for (auto _ : state) {
    fy_parse_cfg config{};
    config.flags = FYPCF_QUIET;
    std::unique_ptr<fy_parser, ParserDeleter> parser(fy_parser_create(&config));
    if (!parser || fy_parser_set_string(parser.get(), yaml.data(), yaml.size()) != 0) {
      state.SkipWithError("libfyaml cannot start a parser");
      break;
    }
    std::size_t count = 0;
    std::size_t scalarBytes = 0;
    while (fy_event* event = fy_parser_parse(parser.get())) {
      ++count;
      if (event->type == FYET_SCALAR) {
        std::size_t length = 0;
        const char* text = fy_token_get_text(event->scalar.value, &length);
        std::string value(text, length);
        scalarBytes +=
            value.size() + static_cast<std::size_t>(fy_event_start_mark(event)->line > 0);
      }
      fy_parser_event_free(parser.get(), event);
    }
    if (fy_parser_get_stream_error(parser.get())) {
      state.SkipWithError("libfyaml found an error in the stage");
      break;
    }
    events = count;
    benchmark::DoNotOptimize(scalarBytes);
  }
  ReportParse(state, yaml, events);
}
BENCHMARK(BM_LibfyamlParse)->Apply(OverTheStage);

}  // namespace
}  // namespace quindle

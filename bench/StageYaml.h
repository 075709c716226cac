#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

namespace quindle {

// A generated stage of `rooms` rooms as YAML, each room a picture with three hot spots
// (pictures, sounds, numbers and references up, across and down), with BenchSpot scripts.
std::string StageYaml(int rooms);

// Reports a parse of `yaml` by `state`: its throughput, its size and the events read in it.
void ReportParse(benchmark::State& state, const std::string& yaml, std::size_t events);

// A parse benchmark's runs: over the stage of 10,000 rooms, timed in milliseconds of real time.
void OverTheStage(benchmark::internal::Benchmark* b);

}  // namespace quindle

// Words per second of our MT19937 core beside the standard library's engine, in one run.
#include <benchmark/benchmark.h>

#include <random>

#include "common/mt19937.h"
#include "common/prng.h"

static void BM_OurMt19937(benchmark::State& state) {
  // Seeding and its 400 discarded outputs run before the timed loop, so the loop measures
  // genrand_int32 alone.
  seedMt(123456, 400);
  for (auto _ : state) benchmark::DoNotOptimize(genrand_int32());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OurMt19937);

// The same words a block at a time, through the generator's block interface.
static void BM_OurMt19937Blocks(benchmark::State& state) {
  MT mt(123456);
  WordStream words(mt);
  for (auto _ : state) benchmark::DoNotOptimize(words.next());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OurMt19937Blocks);

static void BM_StdMt19937(benchmark::State& state) {
  std::mt19937 engine(5489u);
  for (auto _ : state) benchmark::DoNotOptimize(engine());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StdMt19937);

static void BM_Xorshift(benchmark::State& state) {
  // Seed 1 skips one output; a seed of 0 would take the skip count from the clock and change the
  // setup from run to run.
  Xorshift engine(1);
  for (auto _ : state) benchmark::DoNotOptimize(engine.next());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Xorshift);

BENCHMARK_MAIN();

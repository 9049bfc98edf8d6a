#include "content/RTL.h"
#include "content/XMLLetters.h"

#include <benchmark/benchmark.h>

// Shaping one word with the shipped letter table, as a stone or the callout does once per text.
static void BM_ShapeWord(benchmark::State& state) {
    RTL::Reset();
    if (!XMLLetters::Load()) {
        state.SkipWithError("the letter table did not load");
        return;
    }
    const std::u16string word =
        u"\u0627\u0644\u0633\u0651\u064E\u0644\u0627\u0645"; // السَّلام with shadda, fatha
    for (auto _ : state)
        benchmark::DoNotOptimize(RTL::Fix(word));
    RTL::Reset();
}
BENCHMARK(BM_ShapeWord);

static void BM_ShapeWordUtf8(benchmark::State& state) {
    RTL::Reset();
    if (!XMLLetters::Load()) {
        state.SkipWithError("the letter table did not load");
        return;
    }
    const std::string word = "مدرسة";
    for (auto _ : state)
        benchmark::DoNotOptimize(RTL::Fix(word));
    RTL::Reset();
}
BENCHMARK(BM_ShapeWordUtf8);

#include "capture/sound/CGraphCycle.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

// PipeWire's graph at 48 kHz in cycles of 256, 1024, 2048 and 4096 frames, as frames of a
// 44.1 kHz stream.
constexpr double k256 = 235.2, k1024 = 940.8, k2048 = 1881.6, k4096 = 3763.2;
constexpr double kLimit = 8192 * 44100.0 / 48000;

// The cycle told after write indices that moved by those numbers of cycles of cycle frames, each
// index as the server's resampler rounds it.
double Told(double guess, double cycle, const std::vector<int>& cycles)
{
    CGraphCycle graph;
    graph.SetGuess(guess, kLimit);
    // The stream's first frames fill part of a cycle.
    double at = 1000;
    graph.Note(0);
    graph.Note(int64_t(at));
    for (const int n : cycles) {
        at += n * cycle;
        graph.Note(std::llround(at));
    }
    return graph.Frames();
}

TEST(GraphCycle, TheCycleIsTheLongestThatEveryStepOfTheWriteIndexFitsUnlessTheGuessStillDoes)
{
    const struct {
        const char* what;
        double guess, cycle;
        std::vector<int> cycles;
        double told;
    } cases[] = {
        {"short cycles, rounds a second apart", k256, k256, {54, 47, 94, 46, 94, 235, 187, 188}, k256},
        {"no guess", 0, k256, {54, 47, 94, 46}, k256},
        {"too few steps yet: the guess", k2048, k256, {54, 47}, k2048},
        // Rounds a quarter second apart at 42.7 ms cycles: six cycles each, which twice the
        // cycle fits too; the guess holds.
        {"even steps", k2048, k2048, {6, 6, 12, 6, 6}, k2048},
        {"an odd step", 0, k2048, {6, 6, 12, 6, 6, 29, 23}, k2048},
        // Another stream asks for less than the player: the graph's cycle is shorter than guessed.
        {"a shorter cycle than guessed", k2048, k1024, {12, 11, 23, 12}, k1024},
        // A graph allowed longer cycles than PipeWire's default: many steps tell it.
        {"a longer cycle, few steps", k2048, k4096, {3, 3, 6, 3}, k2048},
        {"a longer cycle, many steps", k2048, k4096, {3, 4, 7, 3, 5, 6, 3, 4, 9}, k4096},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Told(c.guess, c.cycle, c.cycles), c.told, 0.5) << c.what;
}

TEST(GraphCycle, AStreamThatStartsAnewForgetsItsStepsAndTwoAnswersInOneCycleAreNoStep)
{
    CGraphCycle graph;
    graph.SetGuess(k2048, kLimit);
    for (const int64_t at : {0, 100000, 100000 + 9 * 941, 100000 + 14 * 941, 100000 + 23 * 941})
        graph.Note(at);
    EXPECT_NEAR(graph.Frames(), 941, 0.5);
    for (const int64_t at : {0, 50, 50, 50 + 29 * 1882, 50 + 52 * 1882, 50 + 52 * 1882, 50 + 75 * 1882, 50 + 98 * 1882})
        graph.Note(at);
    EXPECT_NEAR(graph.Frames(), 1882, 0.5);
}

TEST(GraphCycle, TheGuessIsThePowerOfTwoAtOrBelowTheLatencyAskedUpToTheDefaultLongest)
{
    const struct {
        double latency; // seconds
        double guess;
    } cases[] = {
        {236.0 / 44100, k256}, // paplay --latency-msec=10
        {331.0 / 44100, k256}, // 30
        {1323.0 / 44100, k1024}, // 100
        {3528.0 / 44100, k2048}, // 200
        {1.0, k2048},
        {0, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CGraphCycle::Guess(c.latency, 48000), c.guess, 0.01) << c.latency;
}

} // namespace

#pragma once
// The hand runner behind `replay`: one deal in, as a JSON line, and the hand the
// game plays from it out, as a JSON line. Seat 0 is played by the computer
// players' logic like seats 1 to 3, so a hand depends only on the deal, the
// rules and the state carried in. Every rule is the game's own code, driven
// headless through the silent table of tests/support.
#include <cstdint>
#include <random>
#include <string>

namespace replay {

// The output line (without its line break) for one input line: the hand, the
// re-deal, or {"error": "..."} for a line that is not a valid deal.
std::string Joga(const std::string& linha);

// A random valid deal as an input line: random rules, a shuffled set with
// halves either way round, and a random state carried in.
std::string DealAleatorio(std::mt19937_64& rng);

}  // namespace replay

#pragma once
// Runs a program and takes what it writes.
#include <string>
#include <vector>

namespace floors {

// The program's standard output; its errors go to ours. Throws std::runtime_error
// when it cannot be run or fails.
std::string CommandOutput(const std::vector<std::string>& words);

}  // namespace floors

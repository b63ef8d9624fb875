/*
 * Runs a program through the shell and collects its standard output, single-quoting each word so
 * the shell takes it literally.
 */
#include "floors/command.h"

#include <cstdio>
#include <stdexcept>

namespace floors {
namespace {

std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    // A quote inside a word closes the quoting, adds an escaped quote and reopens it, so it's
    // becomes 'it'\''s'.
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

std::string CommandOutput(const std::vector<std::string>& words) {
    std::string command;
    for (const std::string& word : words) command += Quoted(word) + " ";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + words.front());
    std::string output;
    char buffer[65536];
    for (size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, read);
    // Any nonzero status from pclose, including the program's own exit code, throws.
    if (pclose(pipe) != 0) throw std::runtime_error(words.front() + " failed: " + command);
    return output;
}

}  // namespace floors

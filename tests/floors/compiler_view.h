#pragma once
// What the compiler read for each object of the build, from the dependency files
// it wrote: Make's depfile beside each object, or Ninja's deps log. They name every
// file the compiler opened, however its include was spelled (a macro, an include
// folder), in the order it first opened them, but no line and no including file.
#include <filesystem>
#include <string>
#include <vector>

#include "floors/layout.h"

namespace floors {

struct Compiled {
    const Target* target = nullptr;
    std::filesystem::path object;     // absolute
    std::string name;                 // the object, relative to the build
    std::string source;               // relative to the root; empty when generated
    std::vector<std::string> read;    // the tree's files, relative to the root, source first
};

struct CompilerView {
    std::vector<Compiled> compiled;
    // Objects whose reads the check cannot know, each with why.
    std::vector<std::string> unknown;
};

// Throws std::runtime_error when Ninja's log cannot be read.
CompilerView ReadCompilerView(const Layout& layout);

}  // namespace floors

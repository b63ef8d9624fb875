#pragma once
// The symbols objects define for others and those they need from others, as nm
// lists them.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace floors {

struct ObjectSymbols {
    std::set<std::string> defined;   // mangled
    std::set<std::string> needed;
};

// By object. Throws std::runtime_error when nm fails.
std::map<std::filesystem::path, ObjectSymbols> ReadSymbols(const std::string& nm,
                                                            const std::vector<std::filesystem::path>& objects);

// A symbol as the source spells it: "RestauraResolucao()" for _Z17RestauraResolucaov.
std::string Demangled(const std::string& symbol);

}  // namespace floors

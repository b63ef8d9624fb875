#include "floors/symbols.h"

#include <cstdlib>
#include <cxxabi.h>
#include <sstream>

#include "floors/command.h"

namespace fs = std::filesystem;

namespace floors {

std::map<fs::path, ObjectSymbols> ReadSymbols(const std::string& nm, const std::vector<fs::path>& objects) {
    std::map<fs::path, ObjectSymbols> symbols;
    if (objects.empty()) return symbols;
    // The external symbols of all the objects at once, one a line in the portable
    // format: "<object>: <symbol> <type> [<value> <size>]"; U is needed, w and v
    // are weak needs that may stay unmet, every other type is defined.
    std::vector<std::string> command = {nm, "-A", "-g", "-P"};
    for (const fs::path& object : objects) command.push_back(object.string());
    std::istringstream text(CommandOutput(command));
    for (std::string line; std::getline(text, line);) {
        const size_t colon = line.find(": ");
        if (colon == std::string::npos) continue;
        std::istringstream fields(line.substr(colon + 2));
        std::string symbol, type;
        if (!(fields >> symbol >> type)) continue;
        ObjectSymbols& object = symbols[line.substr(0, colon)];
        if (type == "U") object.needed.insert(symbol);
        else if (type != "w" && type != "v") object.defined.insert(symbol);
    }
    return symbols;
}

std::string Demangled(const std::string& symbol) {
    int status = 0;
    char* name = abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status);
    std::string demangled = status == 0 && name ? name : symbol;
    std::free(name);
    return demangled;
}

}  // namespace floors

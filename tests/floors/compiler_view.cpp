#include "floors/compiler_view.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <variant>

#include "floors/command.h"

namespace fs = std::filesystem;

namespace floors {
namespace {

struct Logged {
    bool valid = false;
    std::vector<std::string> paths;
};

// "ninja -t deps": "<object>: #deps N, deps mtime T (VALID|STALE)", then the paths
// read, one a line, indented.
std::map<std::string, Logged> ReadNinjaLog(const Layout& layout) {
    std::istringstream text(CommandOutput({layout.ninja, "-C", layout.build.string(), "-t", "deps"}));
    std::map<std::string, Logged> log;
    Logged* object = nullptr;
    for (std::string line; std::getline(text, line);) {
        if (line.starts_with("    ")) {
            if (object) object->paths.push_back(line.substr(4));
            continue;
        }
        const size_t mark = line.find(": #deps ");
        object = mark == std::string::npos ? nullptr : &log[line.substr(0, mark)];
        if (object) object->valid = line.ends_with("(VALID)");
    }
    return log;
}

// Make's syntax: "<object>: <source> <header> ... \" over lines. Nothing the check
// reads has a blank in its name.
std::vector<std::string> ReadDepfile(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> paths;
    for (std::string word; in >> word;) {
        if (word != "\\" && !word.ends_with(':')) paths.push_back(word);
    }
    return paths;
}

// What the compiler read for one object, or why the check cannot know it.
std::variant<Compiled, std::string> ReadObject(const Layout& layout, const std::map<std::string, Logged>& log,
                                               const Target& target, const fs::path& object) {
    Compiled compiled{&target, object, object.lexically_relative(layout.build).generic_string(), {}, {}};
    const std::string cannot_tell = ", so the check cannot tell what the compiler read for it";
    // The compiler ran where the paths it was given relative lead from: Ninja in the
    // build, make in the target's folder of it.
    fs::path work, stamp;
    std::vector<std::string> paths;
    if (!layout.ninja.empty()) {
        const auto logged = log.find(compiled.name);
        if (logged == log.end() || !fs::exists(object)) return compiled.name + ": not built yet" + cannot_tell;
        if (!logged->second.valid)
            return compiled.name + ": built after Ninja last logged what it read" + cannot_tell;
        paths = logged->second.paths;
        work = layout.build;
        stamp = object;
    } else {
        stamp = object;
        stamp += ".d";
        if (!fs::exists(stamp)) return compiled.name + ": not built yet" + cannot_tell;
        paths = ReadDepfile(stamp);
        work = target.binary_dir;
    }
    const auto built = fs::last_write_time(stamp);
    for (const std::string& path : paths) {
        const std::string relative = layout.InTree(work / path);
        if (&path == &paths.front()) compiled.source = relative;
        if (relative.empty() || !layout.FolderOf(relative)) continue;
        std::error_code gone;
        if (fs::last_write_time(layout.root / relative, gone) >= built || gone)
            return compiled.name + ": built before " + relative +
                   " changed, so the check cannot tell what the compiler would read for it now";
        if (std::find(compiled.read.begin(), compiled.read.end(), relative) == compiled.read.end())
            compiled.read.push_back(relative);
    }
    return compiled;
}

}  // namespace

CompilerView ReadCompilerView(const Layout& layout) {
    CompilerView view;
    if (layout.build.empty()) return view;
    std::map<std::string, Logged> log;
    if (!layout.ninja.empty()) log = ReadNinjaLog(layout);
    for (const Target& target : layout.targets) {
        for (const fs::path& object : target.objects) {
            auto read = ReadObject(layout, log, target, object);
            if (auto* compiled = std::get_if<Compiled>(&read)) view.compiled.push_back(std::move(*compiled));
            else view.unknown.push_back(std::get<std::string>(read));
        }
    }
    return view;
}

}  // namespace floors

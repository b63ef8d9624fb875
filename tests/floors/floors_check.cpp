// The floors' check: every dependency of the tree points down the floors (the
// README's "Layout").
//
//   floors_check <layout file>
//
// The layout file (layout.cmake writes it) names the floors, the folders above them
// and the build's targets. Each part of the rule rests on the source that states it:
// - include lines: no file names a file of a higher floor (by a path, or by a macro
//   defined as one), and no files include one another in a cycle;
// - the compiler's dependency files: no object read a higher floor's file, however
//   its include was spelled;
// - the build's target graph: no library links a higher floor's;
// - the objects' symbols: no object needs a symbol that only a higher floor defines.
// Each fault names the file, its line where there is one, or the target, and both
// floors. A symbolic link under a folder is a fault of its own: a file is judged by
// the folder it really lives in.
#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "floors/compiler_view.h"
#include "floors/include_lines.h"
#include "floors/layout.h"
#include "floors/symbols.h"

namespace fs = std::filesystem;
using namespace floors;

namespace {

const char* const kUnreadable =
    "the check cannot tell which file this names (write its path, or a macro defined as one)";

struct Include {
    int line = 0;
    std::string shown;   // as the fault shows it: "#include \"a.h\"", "#include H, which names \"a.h\""
    std::string name;    // the path written
};

class Check {
public:
    explicit Check(Layout layout) : layout_(std::move(layout)) {}

    int Run() {
        const CompilerView view = ReadCompilerView(layout_);
        if (!layout_.build.empty() && view.compiled.empty() && view.unknown.empty())
            throw std::runtime_error(layout_.build.string() +
                                     " lists no object: the check cannot tell what the compiler read");
        FindFiles(view);
        ReadIncludeLines();
        CheckCompiled(view);
        CheckCycles();
        CheckLinks();
        CheckSymbols(view);
        return Report(view);
    }

private:
    // --- The files ------------------------------------------------------------------
    // Every source file under the folders, and whatever else of theirs the compiler
    // read, whatever its name.
    void FindFiles(const CompilerView& view) {
        static const std::set<std::string> kSources = {".c", ".cc", ".cpp", ".cxx", ".c++", ".h", ".hh", ".hpp",
                                                       ".hxx", ".h++", ".inl", ".ipp", ".tpp", ".tcc", ".inc"};
        for (const Folder& folder : layout_.folders) {
            if (!fs::is_directory(layout_.root / folder.path)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(layout_.root / folder.path)) {
                const std::string relative = entry.path().lexically_relative(layout_.root).generic_string();
                if (entry.is_symlink()) {
                    const std::string real = layout_.InTree(entry.path());
                    Fault(relative + ": a symbolic link, to " + (real.empty() ? "a file outside the tree" : real) +
                          ": the check judges a file by the folder it lives in, so a folder holds no links");
                } else if (entry.is_regular_file() && kSources.contains(entry.path().extension().string())) {
                    files_.insert(relative);
                }
            }
        }
        for (const Compiled& object : view.compiled) files_.insert(object.read.begin(), object.read.end());
    }

    // --- The include lines ------------------------------------------------------------
    void ReadIncludeLines() {
        std::map<std::string, SourceLines> sources;
        std::map<std::string, std::set<std::string>> macros;   // each path a name is defined as
        for (const std::string& file : files_) {
            std::ifstream in(layout_.root / file, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            SourceLines& lines = sources[file] = ReadSourceLines(text.str());
            for (const PathMacro& macro : lines.path_macros) macros[macro.name].insert(macro.value);
        }
        for (const auto& [file, lines] : sources) {
            for (const IncludeLine& include : lines.includes) {
                if (auto path = PathOf(include.written)) {
                    AddInclude(file, {include.line, "#include " + path->Written(), path->path}, path->open);
                } else if (auto macro = MacroOf(include.written); macro && macros.contains(*macro)) {
                    // The check cannot tell which definition the preprocessor takes, so
                    // each must keep to the floors.
                    for (const std::string& value : macros[*macro]) {
                        const auto named = PathOf(value);
                        const std::string shown = "#include " + *macro + ", which names " + value;
                        AddInclude(file, {include.line, shown, named->path}, named->open);
                    }
                } else {
                    LineFault(file + ":" + std::to_string(include.line) + ": #include " + include.written + ": " +
                              kUnreadable);
                }
            }
        }
    }

    // The file of the tree an include names, found as the compiler finds it: beside
    // the including file when quoted, then in the include folders.
    void AddInclude(const std::string& file, Include include, char open) {
        std::vector<fs::path> candidates;
        if (open == '"') candidates.push_back(layout_.root / fs::path(file).parent_path() / include.name);
        for (const std::string& dir : layout_.include_dirs) candidates.push_back(layout_.root / dir / include.name);
        const auto found = std::find_if(candidates.begin(), candidates.end(),
                                        [](const fs::path& candidate) { return fs::is_regular_file(candidate); });
        const Folder* to = nullptr;
        std::string target;
        if (found != candidates.end()) {
            target = layout_.InTree(*found);
            if (target.empty()) return;
            if (target != found->lexically_normal().lexically_relative(layout_.root).generic_string())
                include.shown += ", which is " + target;
            edges_[file].try_emplace(target, include.line);
            to = layout_.FolderOf(target);
        } else {
            // A file that is not there still names its floor; the compiler may find it
            // through a folder the check does not know.
            to = layout_.FolderOf(include.name);
            unfound_[file].push_back(include);
        }
        const Folder* from = layout_.FolderOf(file);
        if (from && to && !MayDependOn(*from, *to))
            LineFault(file + ":" + std::to_string(include.line) + ": " + include.shown + ": " + from->path +
                      " includes " + to->path + ", a higher floor");
    }

    // The files that these include, and theirs, through the include lines.
    std::set<std::string> Reach(const std::vector<std::string>& files) {
        std::set<std::string> reached;
        std::vector<std::string> queue = files;
        while (!queue.empty()) {
            const std::string file = queue.back();
            queue.pop_back();
            for (const auto& [next, line] : edges_[file]) {
                if (reached.insert(next).second) queue.push_back(next);
            }
        }
        return reached;
    }

    // --- What the compiler read -------------------------------------------------------
    // A higher floor's file that an include line leads to is named at that line; what
    // remains the compiler found some way the lines do not show. Named at the include
    // line the compiler followed where the dependency file tells it (the last file
    // read before it that includes a file of its name the check could not find), else
    // at the object's source: only the first such file, the ones it includes follow.
    void CheckCompiled(const CompilerView& view) {
        for (const Compiled& object : view.compiled) {
            const Folder* folder = FolderOfObject(object);
            if (!folder) continue;
            std::vector<std::string> within, higher;
            for (const std::string& file : object.read) {
                const Folder* of = layout_.FolderOf(file);
                (MayDependOn(*folder, *of) ? within : higher).push_back(file);
            }
            const std::set<std::string> explained = Reach(within);
            std::erase_if(higher, [&](const std::string& file) { return explained.contains(file); });
            const std::set<std::string> followed = Reach(higher);
            std::vector<std::string> unnamed, first;
            for (const std::string& file : higher) {
                if (!NameAtIncluder(object, file)) unnamed.push_back(file);
            }
            for (const std::string& file : unnamed) {
                if (!followed.contains(file)) first.push_back(file);
            }
            // Files that include one another: one of them is first.
            if (first.empty() && !unnamed.empty()) first.push_back(unnamed.front());
            for (const std::string& file : first) {
                Fault(Name(object) + ": compiled, it read " + file +
                      ", which no include line the check reads leads to: " + folder->path +
                      " depends on " + layout_.FolderOf(file)->path + ", a higher floor");
            }
        }
    }

    bool NameAtIncluder(const Compiled& object, const std::string& file) {
        const std::string* includer = nullptr;
        const Include* line = nullptr;
        for (const std::string& read : object.read) {
            if (read == file) break;
            for (const Include& include : unfound_[read]) {
                if (file == include.name || file.ends_with("/" + include.name)) {
                    includer = &read;
                    line = &include;
                }
            }
        }
        if (!includer) return false;
        const Folder* from = layout_.FolderOf(*includer);
        const Folder* to = layout_.FolderOf(file);
        if (!MayDependOn(*from, *to))
            LineFault(*includer + ":" + std::to_string(line->line) + ": " + line->shown +
                      ", which the compiler found as " + file + ": " + from->path + " includes " + to->path +
                      ", a higher floor");
        return true;
    }

    // --- Cycles -----------------------------------------------------------------------
    // A depth-first walk from each file in turn: an include back to a file on the
    // walk closes a cycle. Every group of files that include one another shows one.
    void CheckCycles() {
        std::map<std::string, int> state;   // absent: not seen; 1: on the walk; 2: done
        std::vector<std::string> walk;
        std::function<void(const std::string&)> visit = [&](const std::string& file) {
            state[file] = 1;
            walk.push_back(file);
            for (const auto& [next, line] : edges_[file]) {
                if (state[next] == 1) NameCycle({std::find(walk.begin(), walk.end(), next), walk.end()});
                else if (state[next] == 0) visit(next);
            }
            walk.pop_back();
            state[file] = 2;
        };
        for (const std::string& file : files_) {
            if (state[file] == 0) visit(file);
        }
    }

    // Named from its first file by name, each link at its include line.
    void NameCycle(std::vector<std::string> cycle) {
        std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
        std::vector<std::string> links;
        for (size_t i = 0; i < cycle.size(); ++i) {
            const std::string& from = cycle[i];
            const std::string& to = cycle[(i + 1) % cycle.size()];
            links.push_back(from + ":" + std::to_string(edges_[from][to]) + (i == 0 ? ": " : " ") + "includes " + to);
        }
        if (cycle.size() == 1) {
            LineFault(cycle[0] + ":" + std::to_string(edges_[cycle[0]][cycle[0]]) + ": includes itself");
        } else if (cycle.size() == 2) {
            LineFault(links[0] + ", and " + links[1] + ": the two include each other");
        } else {
            std::string text;
            for (size_t i = 0; i + 1 < links.size(); ++i) text += links[i] + ", ";
            LineFault(text + "and " + links.back() + ": the " + std::to_string(cycle.size()) +
                      " files include one another in a cycle");
        }
    }

    // --- Links ------------------------------------------------------------------------
    // A target stands where the highest of its sources stands; a target with none in
    // the folders passes on what it links.
    void CheckLinks() {
        std::map<std::string, const Target*> targets;
        for (const Target& target : layout_.targets) targets[target.name] = &target;
        for (const Target& target : layout_.targets) {
            const Folder* folder = FolderOfTarget(target);
            if (!folder) continue;
            std::set<std::string> seen;
            std::vector<std::pair<std::string, std::string>> queue;   // a link, and the target it came through
            for (const std::string& link : target.links) queue.emplace_back(link, "");
            while (!queue.empty()) {
                const auto [link, through] = queue.back();
                queue.pop_back();
                const auto linked = targets.find(link);
                if (link.starts_with("::@") || linked == targets.end() || !seen.insert(link).second) continue;
                const Folder* to = FolderOfTarget(*linked->second);
                if (!to) {
                    for (const std::string& next : linked->second->links) queue.emplace_back(next, link);
                } else if (!MayDependOn(*folder, *to)) {
                    const std::string how = through.empty() ? "" : " (through " + through + ")";
                    Fault(target.name + ": links " + link + how + ": " + folder->path + " links " + to->path +
                          ", a higher floor");
                }
            }
        }
    }

    // --- Symbols ----------------------------------------------------------------------
    // A symbol no object defines comes from outside the tree (the toolkit, the system).
    void CheckSymbols(const CompilerView& view) {
        std::vector<fs::path> objects;
        for (const Compiled& object : view.compiled) objects.push_back(object.object);
        const auto symbols = ReadSymbols(layout_.nm, objects);
        static const ObjectSymbols kNone;
        auto of = [&](const Compiled& object) -> const ObjectSymbols& {
            const auto found = symbols.find(object.object);
            return found == symbols.end() ? kNone : found->second;
        };
        std::map<std::string, std::vector<const Compiled*>> definers;
        for (const Compiled& object : view.compiled) {
            for (const std::string& symbol : of(object).defined) definers[symbol].push_back(&object);
        }
        for (const Compiled& object : view.compiled) {
            const Folder* folder = FolderOfObject(object);
            if (!folder) continue;
            for (const std::string& symbol : of(object).needed) {
                const auto defined = definers.find(symbol);
                if (defined == definers.end()) continue;
                const Compiled* lowest = nullptr;
                bool within = false;
                for (const Compiled* definer : defined->second) {
                    const Folder* to = FolderOfObject(*definer);
                    within = within || !to || MayDependOn(*folder, *to);
                    if (to && (!lowest || to->height < FolderOfObject(*lowest)->height)) lowest = definer;
                }
                if (!within)
                    Fault(Name(object) + ": needs " + Demangled(symbol) + ", which only " + Name(*lowest) +
                          " defines: " + folder->path + " depends on " +
                          FolderOfObject(*lowest)->path + ", a higher floor");
            }
        }
    }

    // --- Where things stand -----------------------------------------------------------
    const Folder* FolderOfTarget(const Target& target) {
        const Folder* highest = nullptr;
        for (const fs::path& source : target.sources) {
            const Folder* folder = layout_.FolderOf(layout_.InTree(source));
            if (folder && (!highest || folder->reach > highest->reach)) highest = folder;
        }
        return highest;
    }

    // A generated file (the moc's) stands where its target does.
    const Folder* FolderOfObject(const Compiled& object) {
        const Folder* folder = layout_.FolderOf(object.source);
        return folder ? folder : FolderOfTarget(*object.target);
    }

    static std::string Name(const Compiled& object) { return object.source.empty() ? object.name : object.source; }

    void Fault(const std::string& fault) {
        if (said_.insert(fault).second) faults_.push_back(fault);
    }

    // A fault at an include line, which counts wherever it stands.
    void LineFault(const std::string& fault) {
        at_include_line_ = true;
        Fault(fault);
    }

    // --- The report -------------------------------------------------------------------
    int Report(const CompilerView& view) {
        for (const std::string& fault : faults_) std::cout << fault << '\n';
        // A tree built only in part would list them all.
        for (size_t i = 0; i < view.unknown.size() && i < 10; ++i) std::cout << view.unknown[i] << '\n';
        if (view.unknown.size() > 10) std::cout << "... and " << view.unknown.size() - 10 << " more\n";

        std::string order;
        for (auto floor = layout_.floors.rbegin(); floor != layout_.floors.rend(); ++floor)
            order += (order.empty() ? "" : " > ") + *floor;
        std::string seen = std::to_string(files_.size()) + " files";
        if (!layout_.build.empty())
            seen += ", the " + std::to_string(view.compiled.size()) + " objects and the " +
                    std::to_string(layout_.targets.size()) + " targets of " + layout_.build.string();
        const std::string build_first = std::to_string(view.unknown.size()) +
            " objects not built, or older than a file they read: build them first (cmake --build " +
            layout_.build.string() + ")";
        if (!faults_.empty()) {
            std::cout << faults_.size() << " fault(s) against the floors (" << order << ") in " << seen;
            if (!view.unknown.empty()) std::cout << ", and the check cannot tell for " << build_first;
            if (at_include_line_)
                std::cout << ". An include line counts wherever it stands, even inside #if 0 or a comment";
            std::cout << ".\n";
            return 1;
        }
        if (!view.unknown.empty()) {
            std::cout << "The check cannot tell whether the floors hold: " << build_first << ".\n";
            return 1;
        }
        std::cout << "The floors hold in " << seen << ": " << order
                  << "; no files include one another in a cycle, no library links a higher floor's, and no "
                     "object needs a symbol only a higher floor defines.\n";
        return 0;
    }

    Layout layout_;
    std::set<std::string> files_;   // relative to the root
    std::map<std::string, std::map<std::string, int>> edges_;   // file, the files it includes and the first line
    std::map<std::string, std::vector<Include>> unfound_;        // includes of files the check could not find
    std::vector<std::string> faults_;
    std::set<std::string> said_;
    bool at_include_line_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: floors_check <layout file>\n";
        return 2;
    }
    try {
        return Check(ReadLayout(argv[1])).Run();
    } catch (const std::exception& error) {
        std::cerr << "floors_check: " << error.what() << '\n';
        return 2;
    }
}

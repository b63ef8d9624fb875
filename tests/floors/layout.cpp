/*
 * Parses the key-and-value file written at configure time into a Layout, then places every named
 * folder on a height and a reach. Keys after a "target" line fill the most recent target. FolderOf
 * picks the longest folder containing a root-relative path, InTree resolves a path through
 * symbolic links to its place under the root and caches the answer, and MayDependOn compares two
 * folders' heights and reaches.
 */
#include "floors/layout.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace floors {

bool MayDependOn(const Folder& from, const Folder& to) {
    // With floors base, controls and game, "game" (height 2, reach 2) may depend on "base" (height
    // 0), but never on a folder placed above the top floor (height 3).
    return &from == &to || to.height <= from.reach;
}

const Folder* Layout::FolderOf(const std::string& relative) const {
    const Folder* found = nullptr;
    for (const Folder& folder : folders) {
        // The trailing "/" keeps "controls2/x" out of "controls"; the longest match wins, so
        // "tests/support/a" lands in "tests/support", not "tests".
        const bool inside = relative.starts_with(folder.path + "/") || relative == folder.path;
        if (inside && (!found || folder.path.size() > found->path.size())) found = &folder;
    }
    return found;
}

std::string Layout::InTree(const fs::path& path) const {
    // The cache is keyed by the path as given, so two spellings of one file are resolved
    // separately.
    auto known = in_tree_.find(path.native());
    if (known != in_tree_.end()) return known->second;
    std::error_code error;
    // On error the result stays empty, which counts as outside the tree.
    const fs::path real = fs::weakly_canonical(path, error);
    std::string relative;
    if (!error) {
        relative = real.lexically_relative(root).generic_string();
        // "." is the root itself and a leading ".." leaves it; both count as outside.
        if (relative.empty() || relative == "." || relative.starts_with("..")) relative.clear();
    }
    // Empty answers are cached too, so a path outside the tree is resolved only once.
    in_tree_.emplace(path.native(), relative);
    return relative;
}

namespace {

std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    size_t start = 0;
    // The <= lets the item after the last ';' be read, and empty items are dropped: "a;;b;" gives
    // {"a","b"}, and "" gives nothing.
    while (start <= text.size()) {
        size_t end = std::min(text.find(';', start), text.size());
        if (end > start) items.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

int FloorIndex(const Layout& layout, const std::string& floor) {
    auto at = std::find(layout.floors.begin(), layout.floors.end(), floor);
    if (at == layout.floors.end())
        throw std::runtime_error("the layout places a folder on " + floor + ", which is no floor");
    // The index counts from the lowest floor, 0.
    return static_cast<int>(at - layout.floors.begin());
}

}  // namespace

Layout ReadLayout(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string() + ": configure the build first");
    Layout layout;
    std::vector<std::string> above, placed;
    fs::path source_dir;
    std::string line;
    while (std::getline(in, line)) {
        const size_t space = line.find(' ');
        const std::string key = line.substr(0, space);
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        // Taken before this line is handled, so a target-scoped key before any "target" line
        // reaches the unknown-line throw.
        const bool in_target = !layout.targets.empty();
        // canonical throws std::filesystem::filesystem_error when the root does not exist.
        if (key == "root") layout.root = fs::canonical(value);
        else if (key == "build") layout.build = value;
        else if (key == "nm") layout.nm = value;
        else if (key == "ninja") layout.ninja = value;
        else if (key == "floors") layout.floors = SplitList(value);
        else if (key == "above") above = SplitList(value);
        else if (key == "placed") placed = SplitList(value);
        else if (key == "include_dirs") layout.include_dirs = SplitList(value);
        else if (key == "target") layout.targets.emplace_back().name = value;
        else if (key == "source_dir" && in_target) source_dir = value;
        else if (key == "binary_dir" && in_target) layout.targets.back().binary_dir = value;
        else if (key == "sources" && in_target) {
            // source_dir is not reset by a new "target" line: a target with no source_dir line of
            // its own joins its sources to the previous target's directory, and the source_dir
            // line must come before the sources line.
            for (const std::string& source : SplitList(value))
                layout.targets.back().sources.push_back((source_dir / source).lexically_normal());
        } else if (key == "links" && in_target) layout.targets.back().links = SplitList(value);
        else if (key == "objects" && in_target) {
            for (const std::string& object : SplitList(value))
                layout.targets.back().objects.push_back(fs::path(object).lexically_normal());
        } else if (!key.empty()) throw std::runtime_error(file.string() + ": unknown line: " + line);
    }
    if (layout.root.empty() || layout.floors.empty())
        throw std::runtime_error(file.string() + " names no root or no floors");

    // The vector is complete before FolderOf hands out pointers into it.
    const int top = static_cast<int>(layout.floors.size());
    // Floor i gets height and reach i. Folders listed as above get height and reach one past the
    // top floor. A placed entry "name=floor" stands at that same height but reaches only its named
    // floor: with three floors, "tests/support=game" gives height 3 and reach 2.
    for (int floor = 0; floor < top; ++floor) layout.folders.push_back({layout.floors[floor], floor, floor});
    for (const std::string& folder : above) layout.folders.push_back({folder, top, top});
    for (const std::string& entry : placed) {
        const size_t equals = entry.find('=');
        if (equals == std::string::npos) throw std::runtime_error("the layout places " + entry + " on no floor");
        // An unknown floor name throws through FloorIndex.
        layout.folders.push_back({entry.substr(0, equals), top, FloorIndex(layout, entry.substr(equals + 1))});
    }
    return layout;
}

}  // namespace floors

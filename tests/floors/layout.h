#pragma once
// The floors and the build as the configure step wrote them down (layout.cmake).
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace floors {

// A folder of the tree and its place among the floors. A file of one folder may
// depend on a file of another only if the other stands no higher than the first
// reaches: a floor stands as high as it reaches; tests/ stands above every floor and
// reaches every one; tests/support stands there too, so that no floor depends on
// it, but reaches only the game's floor, which it serves.
struct Folder {
    std::string path;   // relative to the root: "controls", "tests/support"
    int height = 0;
    int reach = 0;
};

bool MayDependOn(const Folder& from, const Folder& to);

struct Target {
    std::string name;
    std::filesystem::path binary_dir;            // where the compiler runs, for make
    std::vector<std::filesystem::path> sources;  // absolute
    std::vector<std::string> links;              // targets, imported targets, flags, files
    std::vector<std::filesystem::path> objects;  // absolute
};

struct Layout {
    std::filesystem::path root;   // canonical
    std::filesystem::path build;  // empty when the check has no build to read
    std::string nm;
    std::string ninja;            // set when Ninja generated the build
    std::vector<std::string> floors;   // lowest first
    std::vector<Folder> folders;
    std::vector<std::string> include_dirs;   // relative to the root
    std::vector<Target> targets;

    // The folder that holds a path relative to the root, or null.
    const Folder* FolderOf(const std::string& relative) const;

    // A path by where the file really lives, through any symbolic link, relative to
    // the root; empty outside the tree.
    std::string InTree(const std::filesystem::path& path) const;

private:
    mutable std::unordered_map<std::string, std::string> in_tree_;
};

// Throws std::runtime_error saying what is wrong with the file.
Layout ReadLayout(const std::filesystem::path& file);

}  // namespace floors

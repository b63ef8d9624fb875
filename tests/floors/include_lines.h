#pragma once
// The include lines of a source file, and the names it defines as a path, read as
// the preprocessor reads lines: one that ends in a backslash goes on in the next.
// A directive counts wherever it stands, even inside #if 0 or a /* */ comment.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace floors {

struct IncludeLine {
    int line = 0;          // where the directive starts, from 1
    std::string written;   // what follows "include": "\"a/b.h\"", "<a/b.h>", "NAME", "QUAL(x)"
};

struct PathMacro {
    std::string name;
    std::string value;     // "\"a/b.h\"" or "<a/b.h>"
};

struct SourceLines {
    std::vector<IncludeLine> includes;
    std::vector<PathMacro> path_macros;
};

SourceLines ReadSourceLines(std::string_view text);

// A name written between quotes or angle brackets at the start of an include.
struct SpelledPath {
    char open = '"';
    std::string path;
    std::string Written() const { return open + path + (open == '<' ? '>' : '"'); }
};
std::optional<SpelledPath> PathOf(std::string_view written);

// The macro an include names, alone but for a comment.
std::optional<std::string> MacroOf(std::string_view written);

}  // namespace floors

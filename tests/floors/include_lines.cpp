/*
 * Joins physical lines that end in a backslash into logical lines, then scans each logical line
 * for an include or include_next directive, or a define whose body begins with a quoted or
 * angle-bracketed path. ReadSourceLines consumes the text, tracks line numbers and passes each
 * logical line to ReadDirective, which appends to the SourceLines it is given. PathOf and MacroOf
 * parse the text that follows an include keyword.
 */
#include "floors/include_lines.h"

namespace floors {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }
bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string_view TrimStart(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view Trim(std::string_view text) {
    text = TrimStart(text);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The rest of text after the word, when text starts with it as a whole word.
std::optional<std::string_view> AfterWord(std::string_view text, std::string_view word) {
    if (!text.starts_with(word)) return std::nullopt;
    text.remove_prefix(word.size());
    // A name character right after the word means a longer word, so "included" or "defined" do not
    // match.
    if (!text.empty() && IsNameChar(text.front())) return std::nullopt;
    return text;
}

std::string_view LeadingName(std::string_view text) {
    size_t length = 0;
    while (length < text.size() && IsNameChar(text[length])) ++length;
    // A run that starts with a digit is no name: "9abc" gives an empty view, which every caller
    // treats as no macro.
    if (length == 0 || (text[0] >= '0' && text[0] <= '9')) return {};
    return text.substr(0, length);
}

void ReadDirective(std::string_view line, int number, SourceLines& lines) {
    line = TrimStart(line);
    if (!line.starts_with('#')) return;
    line = TrimStart(line.substr(1));
    // Order does not matter here: "include" alone rejects "include_next", because '_' is a name
    // character.
    auto rest = AfterWord(line, "include_next");
    if (!rest) rest = AfterWord(line, "include");
    if (rest) {
        // The text after the keyword is kept as written, so an include through a macro or QUAL(x)
        // is recorded as well as a quoted path.
        lines.includes.push_back({number, std::string(Trim(*rest))});
        return;
    }
    rest = AfterWord(line, "define");
    // The keyword must be followed by a space or tab: "#define" alone or "#define(x)" records
    // nothing.
    if (!rest || rest->empty() || !IsSpace(rest->front())) return;
    std::string_view text = TrimStart(*rest);
    const std::string_view name = LeadingName(text);
    if (name.empty()) return;
    text = TrimStart(text.substr(name.size()));
    // Only the delimited path is kept, rebuilt by Written: `#define CFG "a/b.h" // x` gives the
    // value "\"a/b.h\"".
    if (auto path = PathOf(text)) lines.path_macros.push_back({std::string(name), path->Written()});
}

}  // namespace

SourceLines ReadSourceLines(std::string_view text) {
    SourceLines lines;
    int number = 1;
    while (!text.empty()) {
        // A continued directive reports the number of its first physical line.
        const int first = number;
        std::string logical;
        for (bool goes_on = true; goes_on && !text.empty();) {
            const size_t end = text.find('\n');
            std::string_view physical = text.substr(0, end);
            // With no final newline, find gives npos; the rest of the text is taken and the text
            // empties, ending both loops.
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
            ++number;
            // The CR is stripped first so that CRLF files still see a trailing backslash.
            if (physical.ends_with('\r')) physical.remove_suffix(1);
            goes_on = physical.ends_with('\\');
            if (goes_on) physical.remove_suffix(1);
            // The backslash and the newline both vanish: "# inc\" followed by "lude <a>" reads as
            // "# include <a>".
            logical += physical;
        }
        ReadDirective(logical, first, lines);
    }
    return lines;
}

std::optional<SpelledPath> PathOf(std::string_view written) {
    if (written.empty() || (written[0] != '"' && written[0] != '<')) return std::nullopt;
    const char close = written[0] == '<' ? '>' : '"';
    const size_t end = written.find(close, 1);
    // end == 1 means nothing between the delimiters, as in "" or <>, which counts as no path.
    if (end == std::string_view::npos || end == 1) return std::nullopt;
    return SpelledPath{written[0], std::string(written.substr(1, end - 1))};
}

std::optional<std::string> MacroOf(std::string_view written) {
    const std::string_view name = LeadingName(written);
    if (name.empty()) return std::nullopt;
    const std::string_view rest = Trim(written.substr(name.size()));
    // Only a comment may follow the name: "FOO // c" gives "FOO", while "FOO(x)" or "FOO BAR" give
    // nothing.
    if (!rest.empty() && !rest.starts_with("//") && !rest.starts_with("/*")) return std::nullopt;
    return std::string(name);
}

}  // namespace floors

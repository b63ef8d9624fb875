#pragma once
// The text format of the settings files: sections named by a key path, one
// "Name=value" line per value.
//
//   [Software\Olvenda\Quorvane]
//   Veloc=15
//   cpu1=Tavio
//
// - The file is UTF-8, with or without a byte-order mark (kept when the file
//   is rewritten). Lines end in LF (a CR before the LF is accepted).
// - Blank lines and lines starting with ';' or '#' are kept as they are.
// - A section header is '[', the key path, ']'. Key paths and value names match
//   without regard to ASCII letter case; a section may appear more than once
//   and its parts are read as one.
// - Blanks around a name are ignored; the value is everything after the first
//   '=' up to the line end, blanks included.
// - In a value a backslash escapes: "\\" backslash, "\n" LF, "\r" CR, "\0" NUL,
//   "\xHH" any byte (used for control characters and bytes that are not
//   UTF-8). Any other backslash stands for itself.
//
// A file that breaks these rules (binary data, text that is not UTF-8, a line
// that is neither a header, a value nor a comment, a value before the first
// header, a header cut short) does not parse at all: it is never rewritten.
//
// A parsed file keeps its text once and an index of where its headers and
// values lie in it, so that a long run of blank lines or comments costs its
// bytes and nothing more.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A header or a value line, as places in IniFile::text.
struct IniEntry {
    enum class Kind : std::uint8_t { Section, Value };
    Kind kind = Kind::Value;
    std::uint32_t begin = 0;       // the line's first byte
    std::uint32_t end = 0;         // its LF
    std::uint32_t nameBegin = 0;   // Section: the key path; Value: the name; blanks around left out
    std::uint32_t nameEnd = 0;
    std::uint32_t valueBegin = 0;  // Value: the byte after the first '='
};

struct IniFile {
    bool byteOrderMark = false;    // the file began with one (editors on other systems write it)
    std::string text;              // the lines as stored, each ending in LF, without the mark
    std::vector<IniEntry> entries; // the headers and values in file order
};

// nullopt when the content breaks the rules above (or is over 4 GiB).
std::optional<IniFile> ParseIni(std::string_view content);
std::string SerializeIni(const IniFile& file);

// The value under a key path and name, the first one when a hand-edited file
// holds the name twice.
std::optional<std::string> FindIniValue(const IniFile& file, std::string_view section, std::string_view name);

// Sets a value. An existing name keeps its stored spelling and later copies of
// it in the same key are dropped; a new name goes at the end of the key's first
// part, and a new key at the end of the file. False when the key path or the
// name cannot be written in this format (empty, a line break, '=' in a name,
// ']' in a key path, blanks at either end, not UTF-8).
bool SetIniValue(IniFile& file, const std::string& section, const std::string& name,
                 const std::string& value);

bool IsStorableKeyPath(std::string_view keyPath);
bool IsStorableValueName(std::string_view name);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
std::string EscapeIniValue(const std::string& value);
std::string UnescapeIniValue(std::string_view stored);
bool IsUtf8(std::string_view text);

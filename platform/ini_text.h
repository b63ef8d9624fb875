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
#include <optional>
#include <string>
#include <vector>

struct IniLine {
    enum class Kind { Other, Section, Value };
    Kind kind = Kind::Other;
    std::string text;      // the line as stored, without its line end
    std::string section;   // Section: the key path; Value: the key path it is under
    std::string name;      // Value: the name as stored
    std::string value;     // Value: the decoded value
};

struct IniFile {
    bool byteOrderMark = false;   // the file began with one (editors on other systems write it)
    std::vector<IniLine> lines;
};

std::optional<IniFile> ParseIni(const std::string& content);
std::string SerializeIni(const IniFile& file);

// The value under a key path and name, the first one when a hand-edited file
// holds the name twice.
std::optional<std::string> FindIniValue(const IniFile& file, const std::string& section,
                                        const std::string& name);

// Sets a value. An existing name keeps its stored spelling and later copies of
// it in the same key are dropped; a new name goes at the end of the key's first
// part, and a new key at the end of the file. False when the key path or the
// name cannot be written in this format (empty, a line break, '=' in a name,
// ']' in a key path, blanks at either end, not UTF-8).
bool SetIniValue(IniFile& file, const std::string& section, const std::string& name,
                 const std::string& value);

bool IsStorableKeyPath(const std::string& keyPath);
bool IsStorableValueName(const std::string& name);
bool EqualsIgnoringCase(const std::string& a, const std::string& b);
std::string EscapeIniValue(const std::string& value);
std::string UnescapeIniValue(const std::string& stored);
bool IsUtf8(const std::string& text);

/*
 * Parses the settings text into one LF-terminated string plus an index of its header and value
 * lines, then finds and rewrites values in it. ParseIni checks UTF-8, strips the mark, normalises
 * line ends and hands the text to IndexLines. FindIniValue and SetIniValue walk the entries and
 * track whether the latest header matches the key path, so the repeated parts of a section are
 * read as one. SetIniValue builds a whole new text and re-indexes it, and it replaces the file
 * only when that succeeds. Values go through EscapeIniValue and UnescapeIniValue so that any bytes
 * fit on one line.
 */
#include "platform/ini_text.h"

#include <cstddef>
#include <limits>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Only spaces and tabs count as blanks; on an all-blank string b meets e and the result is empty.
std::string_view Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// Bytes outside A-Z, every UTF-8 lead and continuation byte among them, pass through unchanged, so
// folding never alters a multibyte character.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// Length of the UTF-8 sequence starting at i, or 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return 1;
    std::size_t n;
    unsigned int cp;
    // Lead bytes 0xC0 and 0xC1 could only start overlong two-byte forms, and bytes from 0xF5 up
    // would exceed U+10FFFF, so both are rejected here.
    if (c >= 0xC2 && c <= 0xDF) { n = 2; cp = c & 0x1F; }
    else if (c >= 0xE0 && c <= 0xEF) { n = 3; cp = c & 0x0F; }
    else if (c >= 0xF0 && c <= 0xF4) { n = 4; cp = c & 0x07; }
    else return 0;
    // A sequence cut short by the end of the text is invalid and is never read past the end.
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Example E2 82 AC: cp starts at 0x2, becomes (0x2<<6)|0x02 = 0x82, then (0x82<<6)|0x2C =
        // 0x20AC, which is at least 0x800, so n is 3.
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000)) return 0;  // overlong
    // Surrogate code points and anything above U+10FFFF are not valid UTF-8 scalar values.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

// Tab is allowed because it is a blank; every other byte below 0x20, CR and LF included, and DEL
// count as control.
bool IsControl(unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; }

// Names and key paths are stored raw, so they must survive a round trip.
bool IsStorable(std::string_view s, bool isSection) {
    // A name with blanks at either end would be trimmed when read and no longer match, and an
    // empty one would make IndexLines reject the file.
    if (s.empty() || !IsUtf8(s) || Trim(s).size() != s.size()) return false;
    for (unsigned char c : s)
        if (IsControl(c)) return false;
    // A key path is written between brackets, so it may not hold ']'.
    if (isSection) return s.find(']') == std::string_view::npos;
    if (s.find('=') != std::string_view::npos) return false;
    // A leading '[' would read as a header and a leading ';' or '#' as a comment; an '=' would
    // split the name at the wrong place.
    return s[0] != '[' && s[0] != ';' && s[0] != '#';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = LowerAscii(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// part must be a view into text; the result is its byte position, which fits in 32 bits because
// IndexLines refuses longer texts.
std::uint32_t Offset(std::string_view text, std::string_view part) {
    return static_cast<std::uint32_t>(part.data() - text.data());
}

std::string_view NameOf(const IniFile& file, const IniEntry& entry) {
    return std::string_view(file.text).substr(entry.nameBegin, entry.nameEnd - entry.nameBegin);
}

// From the byte after the first '=' up to the LF, blanks included, still escaped.
std::string_view StoredValueOf(const IniFile& file, const IniEntry& entry) {
    return std::string_view(file.text).substr(entry.valueBegin, entry.end - entry.valueBegin);
}

// Indexes the headers and values of file.text, whose lines all end in LF.
// False when a line is neither a header, a value, a blank line nor a comment.
bool IndexLines(IniFile& file) {
    const std::string_view text = file.text;
    // Offsets are stored as uint32_t, so a text this long cannot be indexed.
    if (text.size() >= std::numeric_limits<std::uint32_t>::max()) return false;
    // Entries are rebuilt from scratch, so an edited text can be indexed anew.
    file.entries.clear();
    bool inSection = false;
    for (std::size_t begin = 0; begin < text.size();) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(begin, end - begin);
        // A control byte on any line, comment lines included, rejects the whole file; tabs pass.
        for (unsigned char c : line)
            if (IsControl(c)) return false;
        const std::string_view trimmed = Trim(line);
        // Blank and comment lines leave no entry; they live only in the text.
        if (!trimmed.empty() && trimmed[0] != ';' && trimmed[0] != '#') {
            IniEntry entry;
            entry.begin = static_cast<std::uint32_t>(begin);
            entry.end = static_cast<std::uint32_t>(end);
            if (trimmed[0] == '[') {
                // The last non-blank byte must be ']'; a key that is empty after trimming, as in
                // "[ ]", is rejected.
                if (trimmed.size() < 2 || trimmed.back() != ']') return false;
                const std::string_view key = Trim(trimmed.substr(1, trimmed.size() - 2));
                if (key.empty()) return false;
                inSection = true;
                entry.kind = IniEntry::Kind::Section;
                entry.nameBegin = Offset(text, key);
                entry.nameEnd = entry.nameBegin + static_cast<std::uint32_t>(key.size());
            } else {
                // The name ends at the first '=', so any later '=' belongs to the value; eq is
                // searched in the untrimmed line so that begin + eq is an offset in text.
                const std::size_t eq = line.find('=');
                // A value before any header has no key to belong to.
                if (eq == std::string_view::npos || !inSection) return false;
                const std::string_view name = Trim(line.substr(0, eq));
                if (name.empty()) return false;
                entry.kind = IniEntry::Kind::Value;
                entry.nameBegin = Offset(text, name);
                entry.nameEnd = entry.nameBegin + static_cast<std::uint32_t>(name.size());
                // Example "  Veloc = 15" at offset 0: eq is 8, the name is "Veloc" at 2..7,
                // valueBegin is 9, and the stored value is " 15" with its blank.
                entry.valueBegin = static_cast<std::uint32_t>(begin + eq + 1);
            }
            file.entries.push_back(entry);
        }
        // The last line ends in LF, so begin lands exactly on text.size() and the loop ends.
        begin = end + 1;
    }
    return true;
}

// The last line of a text that ends in LF, without its LF.
std::string_view LastLine(std::string_view text) {
    // Needs a non-empty text ending in LF; that LF is dropped before looking for the one before
    // it.
    text.remove_suffix(1);
    const std::size_t lf = text.rfind('\n');
    return lf == std::string_view::npos ? text : text.substr(lf + 1);
}

}  // namespace

bool IsStorableKeyPath(std::string_view keyPath) { return IsStorable(keyPath, true); }
bool IsStorableValueName(std::string_view name) { return IsStorable(name, false); }

// Only ASCII letters fold; any other byte must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = Utf8SequenceLength(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

// Example: the bytes 'a', 0x01, 0xFF are stored as a\x01\xFF, while a valid multibyte character is
// copied whole.
std::string EscapeIniValue(const std::string& value) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size();) {
        const unsigned char c = static_cast<unsigned char>(value[i]);
        if (c == '\\') { out += "\\\\"; ++i; continue; }
        if (c == '\n') { out += "\\n"; ++i; continue; }
        if (c == '\r') { out += "\\r"; ++i; continue; }
        if (c == 0) { out += "\\0"; ++i; continue; }
        // Control bytes are checked first because each is a one-byte sequence that would otherwise
        // pass as UTF-8.
        const std::size_t n = IsControl(c) ? 0 : Utf8SequenceLength(value, i);
        if (n == 0) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xF];
            ++i;
            continue;
        }
        out.append(value, i, n);
        i += n;
    }
    return out;
}

std::string UnescapeIniValue(std::string_view stored) {
    std::string out;
    out.reserve(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const char c = stored[i];
        // A backslash that is the last byte is kept as it is.
        if (c != '\\' || i + 1 == stored.size()) { out += c; continue; }
        const char next = stored[i + 1];
        switch (next) {
        case '\\': out += '\\'; ++i; break;
        case 'n': out += '\n'; ++i; break;
        case 'r': out += '\r'; ++i; break;
        case '0': out += '\0'; ++i; break;
        case 'x': {
            const int hi = i + 2 < stored.size() ? HexDigit(stored[i + 2]) : -1;
            const int lo = i + 3 < stored.size() ? HexDigit(stored[i + 3]) : -1;
            // Without two hex digits the backslash is kept, and the 'x' and what follows are
            // copied on later turns.
            if (hi < 0 || lo < 0) { out += c; break; }
            out += static_cast<char>(hi * 16 + lo);
            // Together with the loop's ++i this moves past all four bytes of \xHH.
            i += 3;
            break;
        }
        // An unknown escape keeps its backslash and copies the next byte on the next turn, so \t
        // stays two bytes.
        default: out += c; break;
        }
    }
    return out;
}

std::optional<IniFile> ParseIni(std::string_view content) {
    // Validity is checked on the raw content, the mark included.
    if (!IsUtf8(content)) return std::nullopt;
    IniFile file;
    if (content.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        file.byteOrderMark = true;
        content.remove_prefix(kByteOrderMark.size());
    }
    // The text keeps the lines as they will be written back: a CR before a
    // line's end is dropped and the last line gets its LF.
    file.text.reserve(content.size() + 1);
    while (!content.empty()) {
        const std::size_t lf = content.find('\n');
        std::string_view line = content.substr(0, lf);
        // With no LF left, the rest of the content is the last line, taken whole.
        content.remove_prefix(lf == std::string_view::npos ? content.size() : lf + 1);
        // Only one CR right before the line end is dropped; a CR anywhere else stays in the text,
        // and IndexLines rejects it as a control byte.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        file.text.append(line);
        file.text += '\n';
    }
    if (!IndexLines(file)) return std::nullopt;
    return file;
}

std::string SerializeIni(const IniFile& file) {
    std::string out;
    out.reserve(kByteOrderMark.size() + file.text.size());
    if (file.byteOrderMark) out.append(kByteOrderMark);
    out += file.text;
    return out;
}

std::optional<std::string> FindIniValue(const IniFile& file, std::string_view section, std::string_view name) {
    bool inKey = false;
    for (const IniEntry& entry : file.entries) {
        // inKey follows the latest header, so every part of a split key is searched and the first
        // matching name wins.
        if (entry.kind == IniEntry::Kind::Section)
            inKey = EqualsIgnoringCase(NameOf(file, entry), section);
        else if (inKey && EqualsIgnoringCase(NameOf(file, entry), name))
            return UnescapeIniValue(StoredValueOf(file, entry));
    }
    return std::nullopt;
}

bool SetIniValue(IniFile& file, const std::string& section, const std::string& name,
                 const std::string& value) {
    // Checked before anything else, so an unstorable key or name never changes the file.
    if (!IsStorableKeyPath(section) || !IsStorableValueName(name)) return false;
    const std::string_view text = file.text;
    const std::vector<IniEntry>& entries = file.entries;
    const auto isKey = [&](const IniEntry& e) { return EqualsIgnoringCase(NameOf(file, e), section); };
    const auto isName = [&](const IniEntry& e) { return EqualsIgnoringCase(NameOf(file, e), name); };

    // entries.size() stands for "none" in both found and header.
    std::size_t found = entries.size(), header = entries.size();
    bool inKey = false;
    // The scan stops at the first match, while header keeps the key's first part even when the
    // match lies in a later part.
    for (std::size_t i = 0; i < entries.size() && found == entries.size(); ++i) {
        if (entries[i].kind == IniEntry::Kind::Section) {
            inKey = isKey(entries[i]);
            if (inKey && header == entries.size()) header = i;
        } else if (inKey && isName(entries[i])) {
            found = i;
        }
    }

    const std::string escaped = EscapeIniValue(value);
    std::string out;
    out.reserve(text.size() + section.size() + name.size() + escaped.size() + 8);
    if (found < entries.size()) {
        const IniEntry& line = entries[found];
        // The line is rebuilt from its start, so blanks before the name and around the '=' are
        // dropped while the name keeps its stored spelling; the old LF is copied from kept.
        out.append(text.substr(0, line.begin));
        out.append(NameOf(file, line));
        out += '=';
        out += escaped;
        // Later copies of the name in the same key go, each with its line end.
        std::size_t kept = line.end;
        // The found entry lies in a matching part, so the scan goes on as if inside the key.
        inKey = true;
        for (std::size_t i = found + 1; i < entries.size(); ++i) {
            if (entries[i].kind == IniEntry::Kind::Section) {
                inKey = isKey(entries[i]);
            } else if (inKey && isName(entries[i])) {
                out.append(text.substr(kept, entries[i].begin - kept));
                // Copies up to the duplicate line and skips past its LF, so the line goes whole.
                kept = entries[i].end + 1;
            }
        }
        out.append(text.substr(kept));
    } else if (header < entries.size()) {
        // After the last value or header of the key's first part, so that the
        // blank line before the next header stays where it was.
        std::size_t after = entries[header].end + 1;
        // Stops at the next header; blank lines and comments after the part's last value stay
        // below the new line.
        for (std::size_t i = header + 1; i < entries.size() && entries[i].kind != IniEntry::Kind::Section; ++i)
            after = entries[i].end + 1;
        out.append(text.substr(0, after));
        out += name + "=" + escaped + "\n";
        out.append(text.substr(after));
    } else {
        out.append(text);
        // Example: after "[A]\nx=1\n" the last line is not blank, so an empty line goes before the
        // new header; an empty text gets none.
        if (!text.empty() && !Trim(LastLine(text)).empty()) out += '\n';
        out += "[" + section + "]\n" + name + "=" + escaped + "\n";
    }

    IniFile edited;
    edited.byteOrderMark = file.byteOrderMark;
    edited.text = std::move(out);
    // On failure the caller's file is left exactly as it was.
    if (!IndexLines(edited)) return false;
    file = std::move(edited);
    return true;
}

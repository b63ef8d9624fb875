#include "platform/ini_text.h"

#include <cstddef>

namespace {

const char kByteOrderMark[] = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// Length of the UTF-8 sequence starting at i, or 0 when it is not one.
std::size_t Utf8SequenceLength(const std::string& s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return 1;
    std::size_t n;
    unsigned int cp;
    if (c >= 0xC2 && c <= 0xDF) { n = 2; cp = c & 0x1F; }
    else if (c >= 0xE0 && c <= 0xEF) { n = 3; cp = c & 0x0F; }
    else if (c >= 0xF0 && c <= 0xF4) { n = 4; cp = c & 0x07; }
    else return 0;
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000)) return 0;  // overlong
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

bool IsControl(unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; }

// Names and key paths are stored raw, so they must survive a round trip.
bool IsStorable(const std::string& s, bool isSection) {
    if (s.empty() || !IsUtf8(s) || Trim(s) != s) return false;
    for (unsigned char c : s)
        if (IsControl(c)) return false;
    if (isSection) return s.find(']') == std::string::npos;
    if (s.find('=') != std::string::npos) return false;
    return s[0] != '[' && s[0] != ';' && s[0] != '#';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = LowerAscii(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

bool IsStorableKeyPath(const std::string& keyPath) { return IsStorable(keyPath, true); }
bool IsStorableValueName(const std::string& name) { return IsStorable(name, false); }

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

bool IsUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = Utf8SequenceLength(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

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

std::string UnescapeIniValue(const std::string& stored) {
    std::string out;
    out.reserve(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const char c = stored[i];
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
            if (hi < 0 || lo < 0) { out += c; break; }
            out += static_cast<char>(hi * 16 + lo);
            i += 3;
            break;
        }
        default: out += c; break;
        }
    }
    return out;
}

std::optional<IniFile> ParseIni(const std::string& content) {
    if (!IsUtf8(content)) return std::nullopt;
    IniFile file;
    std::string section;
    bool inSection = false;
    std::size_t start = 0;
    if (content.compare(0, 3, kByteOrderMark) == 0) {
        file.byteOrderMark = true;
        start = 3;
    }
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string text = content.substr(start, end - start);
        start = end + 1;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        for (unsigned char c : text)
            if (IsControl(c)) return std::nullopt;

        IniLine line;
        line.text = text;
        const std::string trimmed = Trim(text);
        if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#') {
            line.kind = IniLine::Kind::Other;
        } else if (trimmed[0] == '[') {
            if (trimmed.size() < 2 || trimmed.back() != ']') return std::nullopt;
            section = Trim(trimmed.substr(1, trimmed.size() - 2));
            if (section.empty()) return std::nullopt;
            inSection = true;
            line.kind = IniLine::Kind::Section;
            line.section = section;
        } else {
            const std::size_t eq = text.find('=');
            if (eq == std::string::npos || !inSection) return std::nullopt;
            line.name = Trim(text.substr(0, eq));
            if (line.name.empty()) return std::nullopt;
            line.kind = IniLine::Kind::Value;
            line.section = section;
            line.value = UnescapeIniValue(text.substr(eq + 1));
        }
        file.lines.push_back(std::move(line));
    }
    return file;
}

std::string SerializeIni(const IniFile& file) {
    std::string out = file.byteOrderMark ? kByteOrderMark : "";
    for (const IniLine& line : file.lines) {
        out += line.text;
        out += '\n';
    }
    return out;
}

std::optional<std::string> FindIniValue(const IniFile& file, const std::string& section,
                                        const std::string& name) {
    for (const IniLine& line : file.lines)
        if (line.kind == IniLine::Kind::Value && EqualsIgnoringCase(line.section, section) &&
            EqualsIgnoringCase(line.name, name))
            return line.value;
    return std::nullopt;
}

bool SetIniValue(IniFile& file, const std::string& section, const std::string& name,
                 const std::string& value) {
    if (!IsStorableKeyPath(section) || !IsStorableValueName(name)) return false;
    auto& lines = file.lines;
    const auto inKey = [&](const IniLine& l) { return EqualsIgnoringCase(l.section, section); };

    for (std::size_t i = 0; i < lines.size(); ++i) {
        IniLine& l = lines[i];
        if (l.kind != IniLine::Kind::Value || !inKey(l) || !EqualsIgnoringCase(l.name, name))
            continue;
        l.value = value;
        l.text = l.name + "=" + EscapeIniValue(value);
        for (std::size_t k = lines.size(); k-- > i + 1;)
            if (lines[k].kind == IniLine::Kind::Value && inKey(lines[k]) &&
                EqualsIgnoringCase(lines[k].name, name))
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(k));
        return true;
    }

    IniLine added;
    added.kind = IniLine::Kind::Value;
    added.section = section;
    added.name = name;
    added.value = value;
    added.text = name + "=" + EscapeIniValue(value);

    // After the last value or header of the key's first part, so that the blank
    // line before the next header stays where it was.
    std::size_t header = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].kind == IniLine::Kind::Section && inKey(lines[i])) { header = i; break; }
    if (header < lines.size()) {
        std::size_t last = header;
        for (std::size_t i = header + 1; i < lines.size() && lines[i].kind != IniLine::Kind::Section; ++i)
            if (lines[i].kind == IniLine::Kind::Value) last = i;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(last + 1), std::move(added));
        return true;
    }

    if (!lines.empty() && !Trim(lines.back().text).empty()) lines.push_back(IniLine{});
    IniLine head;
    head.kind = IniLine::Kind::Section;
    head.section = section;
    head.text = "[" + section + "]";
    lines.push_back(std::move(head));
    lines.push_back(std::move(added));
    return true;
}

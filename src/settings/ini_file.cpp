#include "settings/ini_file.h"
#include "settings/atomic_file.h"
#include "settings/blanks.h"
#include "settings/gb18030.h"

#include <optional>

namespace qc {

namespace {

constexpr std::size_t kMaxValueBytes = 255;

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;  // end of the text, before the line break
    std::size_t next = 0; // start of the following line
};

enum class Kind { Other, Section, Key };

struct Parsed {
    Kind kind = Kind::Other;
    std::string_view name;  // section or key name, trimmed
    std::string_view value; // key value, trimmed
};

std::optional<Line> nextLine(std::string_view text, std::size_t pos) {
    if (pos >= text.size())
        return std::nullopt;
    Line line{pos, pos, pos};
    std::size_t i = pos;
    while (i < text.size() && text[i] != '\r' && text[i] != '\n')
        ++i;
    line.end = i;
    if (i < text.size() && text[i] == '\r')
        ++i;
    if (i < text.size() && text[i] == '\n' && (i == line.end || text[i - 1] == '\r'))
        ++i;
    line.next = i;
    return line;
}

// Position of the first character c, walking whole GB18030 characters so a trail byte never matches.
std::size_t findChar(std::string_view s, char c) {
    for (std::size_t i = 0; i < s.size(); i += gbCharLength(s, i))
        if (s[i] == c)
            return i;
    return std::string_view::npos;
}

Parsed parse(std::string_view raw) {
    std::string_view s = trimBlanks(raw);
    if (s.empty() || s.front() == ';')
        return {};
    if (s.front() == '[') {
        std::string_view inner = s.substr(1);
        std::size_t close = findChar(inner, ']');
        return {Kind::Section, trimBlanks(inner.substr(0, close)), {}};
    }
    std::size_t eq = findChar(s, '=');
    if (eq == std::string_view::npos)
        return {};
    return {Kind::Key, trimBlanks(s.substr(0, eq)), trimBlanks(s.substr(eq + 1))};
}

char foldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names match character by character, ASCII letters without regard to case.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size();) {
        std::size_t len = gbCharLength(a, i);
        if (len != gbCharLength(b, i))
            return false;
        if (len == 1 ? foldAscii(a[i]) != foldAscii(b[i]) : a.substr(i, len) != b.substr(i, len))
            return false;
        i += len;
    }
    return true;
}

struct Location {
    std::optional<Line> section; // the first section of that name
    std::optional<Line> key;     // the first key of that name inside it
    std::optional<Line> lastKey; // the last key line inside it
    std::string_view storedKey;  // the key's spelling as stored
    std::string_view value;
};

Location locate(std::string_view text, std::string_view section, std::string_view key) {
    Location loc;
    bool inside = false;
    for (auto line = nextLine(text, 0); line; line = nextLine(text, line->next)) {
        Parsed p = parse(text.substr(line->begin, line->end - line->begin));
        if (p.kind == Kind::Section) {
            if (inside)
                break;
            if (sameName(p.name, section)) {
                inside = true;
                loc.section = line;
            }
        } else if (p.kind == Kind::Key && inside) {
            loc.lastKey = line;
            if (!loc.key && sameName(p.name, key)) {
                loc.key = line;
                loc.storedKey = p.name;
                loc.value = p.value;
            }
        }
    }
    return loc;
}

std::string_view unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::string withKey(std::string text, std::string_view sectionGb, std::string_view keyGb,
                    std::string_view valueGb) {
    Location loc = locate(text, sectionGb, keyGb);
    const std::string crlf = "\r\n";
    if (loc.key) {
        std::string line = std::string(loc.storedKey) + "=" + std::string(valueGb);
        return text.replace(loc.key->begin, loc.key->end - loc.key->begin, line);
    }
    std::string entry = std::string(keyGb) + "=" + std::string(valueGb) + crlf;
    if (loc.section) {
        const Line& after = loc.lastKey ? *loc.lastKey : *loc.section;
        if (after.next == after.end)
            entry = crlf + entry;
        return text.insert(after.next, entry);
    }
    if (!text.empty() && text.back() != '\n' && text.back() != '\r')
        text += crlf;
    return text + "[" + std::string(sectionGb) + "]" + crlf + entry;
}

} // namespace

std::string ReadSetting(const std::filesystem::path& file, std::string_view section, std::string_view key,
                        std::string_view defaultText) {
    std::optional<std::string> text = readWholeFile(file);
    if (!text)
        return std::string(defaultText);
    Location loc = locate(*text, utf8ToGb(section), utf8ToGb(key));
    if (!loc.key)
        return std::string(defaultText);
    return gbToUtf8(gbCut(unquote(loc.value), kMaxValueBytes));
}

void WriteSetting(const std::filesystem::path& file, std::string_view section, std::string_view key,
                  std::string_view value) {
    FolderLock lock(file.parent_path());
    std::optional<std::string> read = readWholeFile(file);
    std::error_code error;
    if (!read && (std::filesystem::exists(file, error) || error))
        return; // there but unreadable: writing would replace every other value with nothing
    std::string old = read.value_or(std::string());
    std::string updated = withKey(old, utf8ToGb(section), utf8ToGb(key), utf8ToGb(oneLine(value)));
    if (updated != old || !read)
        replaceFile(file, updated);
}

} // namespace qc

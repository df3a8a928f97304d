/*
 * Parses GB18030 INI text line by line: nextLine splits the text, and parse classifies each line
 * as a section header, a key line or other. Names are compared after foldName, which lowers ASCII
 * letters only. IniIndex turns a text into a map for reads, iniEntries lists its key lines, and
 * withKey edits one key in the text through locate. Only the first section of a given name counts
 * for IniIndex and withKey, and within it only the first key of a given name.
 */
#include "settings/ini_text.h"
#include "settings/blanks.h"
#include "settings/gb18030.h"

namespace qc {

namespace {

// Offsets into the whole text; begin to end is the line's content, and end to next is its line
// break, empty for a last line without one.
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

// "\r", "\n" and "\r\n" each end one line. "a\r\nb" gives a first line with end 1 and next 3;
// "\n\r" gives two breaks with an empty line between them.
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
    // gbCharLength is at least 1, so the loop always ends; an invalid byte is stepped over singly.
    for (std::size_t i = 0; i < s.size(); i += gbCharLength(s, i))
        if (s[i] == c)
            return i;
    return std::string_view::npos;
}

Parsed parse(std::string_view raw) {
    std::string_view s = trimBlanks(raw);
    // A comment starts with ';' after leading blanks are trimmed.
    if (s.empty() || s.front() == ';')
        return {};
    if (s.front() == '[') {
        std::string_view inner = s.substr(1);
        // Without a closing ']', npos makes substr take the rest: "[abc" names section "abc".
        std::size_t close = findChar(inner, ']');
        return {Kind::Section, trimBlanks(inner.substr(0, close)), {}};
    }
    // The first '=' splits the line: "a=b=c" is key "a" with value "b=c"; a line without '=' is
    // ignored.
    std::size_t eq = findChar(s, '=');
    if (eq == std::string_view::npos)
        return {};
    return {Kind::Key, trimBlanks(s.substr(0, eq)), trimBlanks(s.substr(eq + 1))};
}

// Names match character by character, ASCII letters without regard to case: a name folded this
// way compares byte by byte.
std::string foldName(std::string_view name) {
    std::string folded(name);
    // Stepping by whole characters keeps a trail byte that equals an ASCII capital from being
    // lowered.
    for (std::size_t i = 0; i < folded.size(); i += gbCharLength(folded, i))
        if (folded[i] >= 'A' && folded[i] <= 'Z')
            folded[i] = static_cast<char>(folded[i] - 'A' + 'a');
    return folded;
}

std::string_view unquote(std::string_view v) {
    // Only a matching pair is removed: "'x'" gives x, while "\"x'" and a lone quote stay as they
    // are.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

struct Location {
    std::optional<Line> section; // the first section of that name
    std::optional<Line> key;     // the first key of that name inside it
    std::optional<Line> lastKey; // the last key line inside it
    std::string_view storedKey;  // the key's spelling as stored
};

Location locate(std::string_view text, std::string_view section, std::string_view key) {
    Location loc;
    const std::string wantedSection = foldName(section), wantedKey = foldName(key);
    bool inside = false;
    for (auto line = nextLine(text, 0); line; line = nextLine(text, line->next)) {
        Parsed p = parse(text.substr(line->begin, line->end - line->begin));
        if (p.kind == Kind::Section) {
            // Searching stops at the header after the matched section, so a later section of the
            // same name is never looked at.
            if (inside)
                break;
            if (foldName(p.name) == wantedSection) {
                inside = true;
                loc.section = line;
            }
        } else if (p.kind == Kind::Key && inside) {
            // Any key line inside the section counts, so a new key is appended after the last one,
            // even after a duplicate.
            loc.lastKey = line;
            if (!loc.key && foldName(p.name) == wantedKey) {
                loc.key = line;
                loc.storedKey = p.name;
            }
        }
    }
    return loc;
}

} // namespace

IniIndex::IniIndex(std::string_view text) {
    // Keys before the first header are skipped, as are keys of a repeated section.
    std::map<std::string, std::string>* current = nullptr; // null before the first section and in repeats
    for (auto line = nextLine(text, 0); line; line = nextLine(text, line->next)) {
        Parsed p = parse(text.substr(line->begin, line->end - line->begin));
        if (p.kind == Kind::Section) {
            auto [it, first] = m_sections.try_emplace(foldName(p.name));
            current = first ? &it->second : nullptr;
        } else if (p.kind == Kind::Key && current) {
            // try_emplace keeps the first value of a key, matching locate's first-key rule.
            current->try_emplace(foldName(p.name), unquote(p.value));
        }
    }
}

std::optional<std::string_view> IniIndex::find(std::string_view sectionGb, std::string_view keyGb) const {
    auto section = m_sections.find(foldName(sectionGb));
    if (section == m_sections.end())
        return std::nullopt;
    auto key = section->second.find(foldName(keyGb));
    if (key == section->second.end())
        return std::nullopt;
    return key->second;
}

std::vector<IniEntry> iniEntries(std::string_view text) {
    std::vector<IniEntry> entries;
    std::optional<std::string_view> section;
    // Unlike IniIndex, this follows every header, repeats included, so keys of a repeated section
    // are listed under its name.
    for (auto line = nextLine(text, 0); line; line = nextLine(text, line->next)) {
        Parsed p = parse(text.substr(line->begin, line->end - line->begin));
        if (p.kind == Kind::Section)
            section = p.name;
        else if (p.kind == Kind::Key && section)
            entries.push_back({*section, p.name, p.value});
    }
    return entries;
}

std::string withKey(std::string text, std::string_view sectionGb, std::string_view keyGb,
                    std::string_view valueGb) {
    Location loc = locate(text, sectionGb, keyGb);
    const std::string crlf = "\r\n";
    // Only the line's content is replaced, keeping its line break and the stored key spelling:
    // "Volume = 3" set to 7 through key "volume" becomes "Volume=7".
    if (loc.key) {
        std::string line = std::string(loc.storedKey) + "=" + std::string(valueGb);
        return text.replace(loc.key->begin, loc.key->end - loc.key->begin, line);
    }
    std::string entry = std::string(keyGb) + "=" + std::string(valueGb) + crlf;
    if (loc.section) {
        const Line& after = loc.lastKey ? *loc.lastKey : *loc.section;
        // next equal to end means the line had no break, so the entry gets one in front to start
        // its own line.
        if (after.next == after.end)
            entry = crlf + entry;
        return text.insert(after.next, entry);
    }
    // A new section goes at the end, after a line break is added to text that lacks a final one.
    if (!text.empty() && text.back() != '\n' && text.back() != '\r')
        text += crlf;
    return text + "[" + std::string(sectionGb) + "]" + crlf + entry;
}

} // namespace qc

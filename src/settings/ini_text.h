#pragma once
// The INI text itself, in GB18030 bytes: finding a value as the Windows profile functions do and
// changing one key while every other byte stays.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qc {

// Every readable value of a file: the first section of a name, the first key of a name inside it.
class IniIndex {
public:
    explicit IniIndex(std::string_view text);

    // The raw stored value (trimmed, outer quote pair removed), names given in GB18030.
    std::optional<std::string_view> find(std::string_view sectionGb, std::string_view keyGb) const;

private:
    std::map<std::string, std::map<std::string, std::string>, std::less<>> m_sections;
};

// A key line as stored (GB18030): its section's name, its own, and its value trimmed, quotes kept.
struct IniEntry {
    std::string_view section;
    std::string_view key;
    std::string_view value;
};
// Every key line inside a section, in the order of the text.
std::vector<IniEntry> iniEntries(std::string_view text);

// The text with the key set to the value: in place when present, else after the section's last
// key line, else in a new section at the end.
std::string withKey(std::string text, std::string_view sectionGb, std::string_view keyGb,
                    std::string_view valueGb);

} // namespace qc

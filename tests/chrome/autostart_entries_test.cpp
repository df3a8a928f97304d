#include "chrome/autostart_entries.h"
#include "chrome/single_run.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <vector>

namespace qc {
namespace {

// How a desktop reads Exec: the string escapes first, then the quoting rules of the argument list.
std::optional<std::vector<std::string>> parseExec(const std::string& value) {
    std::string unescaped;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            unescaped += value[i];
            continue;
        }
        const char next = value[++i];
        unescaped += next == 's' ? ' ' : next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
    }
    std::vector<std::string> args;
    std::size_t i = 0;
    while (i < unescaped.size()) {
        if (unescaped[i] == ' ') {
            ++i;
            continue;
        }
        std::string arg;
        if (unescaped[i] != '"')
            return std::nullopt; // every argument we write is quoted
        for (++i; i < unescaped.size() && unescaped[i] != '"'; ++i) {
            if (unescaped[i] == '\\') {
                const char next = unescaped[++i];
                if (next != '"' && next != '`' && next != '$' && next != '\\')
                    return std::nullopt;
            } else if (unescaped[i] == '%' && (++i >= unescaped.size() || unescaped[i] != '%')) {
                return std::nullopt; // a field code would be expanded
            }
            arg += unescaped[i];
        }
        if (i >= unescaped.size())
            return std::nullopt;
        ++i;
        args.push_back(arg);
    }
    return args;
}

std::string keyValue(const std::string& text, const std::string& key) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key + "=", 0) == 0)
            return line.substr(key.size() + 1);
    return "<missing>";
}

TEST(AutostartEntries, ExecStartsExactlyTheProgramWhateverTheFolderHolds) {
    const std::vector<std::string> folders = {
        "/opt/qingchuang",  "/home/学生/晴窗 书院", "/tmp/a\"b",      "/tmp/$HOME",
        "/tmp/`id`",        "/tmp/back\\slash",     "/tmp/100%",      "/tmp/%f %u",
        "/tmp/it's",        "/tmp/a;b|c&d>e<f",     "/tmp/tab\there", "/tmp/line\nbreak",
        "/tmp/~user/(x)*?#"};
    for (const auto& folder : folders) {
        const std::string program = folder + "/Tocka";
        const std::string text = autostartEntryText("晴窗书院 整点报时", program);
        const auto args = parseExec(keyValue(text, "Exec"));
        ASSERT_TRUE(args) << folder;
        EXPECT_EQ(*args, std::vector<std::string>{program}) << folder;
    }
}

TEST(AutostartEntries, WriteReplacesAndRemoveForgets) {
    test::TempFolder dir;
    XdgAutostartEntries entries(dir / "config" / "autostart"); // the folder is made when missing
    entries.write("TockaTime", "晴窗书院 整点报时", "/old/Tocka");
    entries.write("TockaTime", "晴窗书院 整点报时", "/new/Tocka");
    const std::string text = test::readBytes(entries.entryFile("TockaTime"));
    EXPECT_EQ(keyValue(text, "Exec"), "\"/new/Tocka\"");
    EXPECT_EQ(keyValue(text, "Name"), "晴窗书院 整点报时");
    EXPECT_EQ(keyValue(text, "Type"), "Application");
    entries.remove("TockaTime");
    EXPECT_FALSE(std::filesystem::exists(entries.entryFile("TockaTime")));
    entries.remove("TockaTime"); // absent: nothing happens
    entries.remove("Dll");
}

TEST(AutostartEntries, AWrittenEntryPassesTheDesktopValidator) {
    if (std::system("command -v desktop-file-validate >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "desktop-file-validate is not installed";
    test::TempFolder dir;
    XdgAutostartEntries entries(dir.path());
    entries.write("Dll", "晴窗书院 开机计时", "/home/学生/晴窗 $书院/dll");
    const std::string command =
        "desktop-file-validate '" + entries.entryFile("Dll").string() + "' >/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(AutostartEntries, UnwritableFolderIsSilent) {
    test::TempFolder dir;
    test::writeBytes(dir / "file", "x");
    XdgAutostartEntries entries(dir / "file" / "autostart");
    entries.write("Dll", "x", "/a/dll");
    entries.remove("Dll");
    EXPECT_FALSE(std::filesystem::exists(entries.entryFile("Dll")));
}

TEST(AutostartEntries, FolderFollowsXdgConfigHome) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    const std::string restore = saved ? saved : "";
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(userAutostartFolder(), std::filesystem::path("/cfg/autostart"));
    setenv("XDG_CONFIG_HOME", "relative", 1);
    setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/root", 1);
    EXPECT_EQ(userAutostartFolder(), std::filesystem::path(std::getenv("HOME")) / ".config/autostart");
    if (saved)
        setenv("XDG_CONFIG_HOME", restore.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

TEST(SingleRun, OneHolderPerNameUntilItEnds) {
    test::TempFolder dir;
    {
        SingleRun first("Tocka", dir.path());
        SingleRun second("Tocka", dir.path());
        SingleRun other("dll", dir.path());
        EXPECT_TRUE(first.claimed());
        EXPECT_FALSE(second.claimed());
        EXPECT_TRUE(other.claimed());
    }
    SingleRun later("Tocka", dir.path());
    EXPECT_TRUE(later.claimed());
    SingleRun nowhere("Tocka", dir / "missing");
    EXPECT_FALSE(nowhere.claimed());
}

} // namespace
} // namespace qc

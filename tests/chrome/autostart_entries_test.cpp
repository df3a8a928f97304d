/*
 * Checks that the autostart entries the program writes for the desktop start exactly the named
 * program, however odd the path. `parseExec` reads an Exec value in the desktop's two passes, and
 * `keyValue` takes a key's value from the entry text. The entry tests then check that a later
 * write replaces an earlier one, what the validator says, and that a GBK-named folder still works.
 * Other tests cover the folder chosen from `XDG_CONFIG_HOME` and `HOME`, with `SavedEnvironment`
 * putting changed variables back. `SingleRun` allows one holder per name in a folder.
 */
#include "chrome/autostart_entries.h"
#include "chrome/single_run.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <vector>

// Passed to `posix_spawn` in the GBK test so the started script inherits this process's
// environment.
extern char** environ;

namespace qc {
namespace {

// How a desktop reads Exec: the string escapes first, then the quoting rules of the argument list.
std::optional<std::vector<std::string>> parseExec(const std::string& value) {
    // First pass: general string escapes. A backslash that is the last character is kept as it is.
    std::string unescaped;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            unescaped += value[i];
            continue;
        }
        // `\s`, `\n`, `\t` and `\r` become their characters and any other escaped character stands
        // for itself, so `\\` gives one backslash.
        const char next = value[++i];
        unescaped += next == 's' ? ' ' : next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
    }
    // Second pass: arguments are separated by spaces outside quotes.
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
            // Inside quotes only `"`, `` ` ``, `$` and `\` may follow a backslash, and the
            // character after it is kept. A literal backslash in a folder therefore needs four in
            // the file: pass one turns them into two, and pass two into one.
            if (unescaped[i] == '\\') {
                const char next = unescaped[++i];
                if (next != '"' && next != '`' && next != '$' && next != '\\')
                    return std::nullopt;
            } else if (unescaped[i] == '%' && (++i >= unescaped.size() || unescaped[i] != '%')) {
                return std::nullopt; // a field code would be expanded
            }
            arg += unescaped[i];
        }
        // A quote that never closes is refused.
        if (i >= unescaped.size())
            return std::nullopt;
        ++i;
        args.push_back(arg);
    }
    return args;
}

// Returns the rest of the first line that begins with `key=`; `rfind` at position 0 works as a
// prefix test.
std::string keyValue(const std::string& text, const std::string& key) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key + "=", 0) == 0)
            return line.substr(key.size() + 1);
    // Absence gives a marker that cannot equal an expected value, so a comparison fails visibly.
    return "<missing>";
}

// The variables a test changes, put back as they were.
class SavedEnvironment {
public:
    // Records each variable's value, or that it was unset.
    explicit SavedEnvironment(std::vector<std::string> names) {
        for (auto& name : names) {
            const char* value = std::getenv(name.c_str());
            m_saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
        }
    }
    // Variables that were unset are unset again rather than set to empty.
    ~SavedEnvironment() {
        for (const auto& [name, value] : m_saved)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

// True when the validator exits with 0. The path is put in single quotes for the shell.
bool validated(const std::filesystem::path& entry) {
    const std::string command = "desktop-file-validate '" + entry.string() + "' >/dev/null";
    return std::system(command.c_str()) == 0;
}

// Each folder holds characters that desktop escaping, shell quoting or field codes treat
// specially. Exec must still parse back to exactly one argument, the program path.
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

// The second write must replace the first entry, and `remove` reports success both for an entry
// that is already gone and for a name never written.
TEST(AutostartEntries, WriteReplacesAndRemoveForgets) {
    test::TempFolder dir;
    XdgAutostartEntries entries(dir / "config" / "autostart"); // the folder is made when missing
    EXPECT_TRUE(entries.write("TockaTime", "晴窗书院 整点报时", "/old/Tocka"));
    EXPECT_TRUE(entries.write("TockaTime", "晴窗书院 整点报时", "/new/Tocka"));
    const std::string text = test::readBytes(entries.entryFile("TockaTime"));
    EXPECT_EQ(keyValue(text, "Exec"), "\"/new/Tocka\"");
    EXPECT_EQ(keyValue(text, "Name"), "晴窗书院 整点报时");
    EXPECT_EQ(keyValue(text, "Type"), "Application");
    EXPECT_TRUE(entries.remove("TockaTime"));
    EXPECT_FALSE(std::filesystem::exists(entries.entryFile("TockaTime")));
    EXPECT_TRUE(entries.remove("TockaTime")); // absent: nothing happens
    EXPECT_TRUE(entries.remove("Dll"));
}

TEST(AutostartEntries, AWrittenEntryPassesTheDesktopValidator) {
    if (std::system("command -v desktop-file-validate >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "desktop-file-validate is not installed";
    test::TempFolder dir;
    XdgAutostartEntries entries(dir.path());
    ASSERT_TRUE(entries.write("Dll", "晴窗书院 开机计时", "/home/学生/晴窗 $书院/dll"));
    EXPECT_TRUE(validated(entries.entryFile("Dll")));
}

// A program folder unpacked from a Windows archive keeps its GBK name: the entry is still UTF-8,
// and the command the desktop reads from it starts the companion in that folder.
TEST(AutostartEntries, AGbkFolderGetsAValidEntryThatStartsItsProgram) {
    if (std::system("command -v desktop-file-validate >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "desktop-file-validate is not installed";
    test::TempFolder dir;
    const std::filesystem::path program = dir / "\xc9\xcf\xbf\xce" / "Tocka"; // "上课" in GBK
    std::filesystem::create_directory(program.parent_path());
    const std::filesystem::path ran = dir / "ran";
    // The script writes its own resolved path into `ran`, so the test can tell which file was
    // started.
    test::writeBytes(program, "#!/bin/sh\nreadlink -f \"$0\" > '" + ran.string() + "'\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    test::writeBytes(program.parent_path() / "qingchuang.png", "png");
    XdgAutostartEntries entries(dir / "autostart", dir / "data");
    ASSERT_TRUE(entries.write("TockaTime", "晴窗书院 整点报时", program.string()));

    EXPECT_TRUE(validated(entries.entryFile("TockaTime")));
    const std::string text = test::readBytes(entries.entryFile("TockaTime"));
    const auto args = parseExec(keyValue(text, "Exec"));
    // Exec must hold one argument, and TryExec must name the same file.
    ASSERT_TRUE(args && args->size() == 1U);
    EXPECT_EQ(keyValue(text, "TryExec"), args->front());
    pid_t pid = 0;
    std::string started = args->front();
    char* argv[] = {started.data(), nullptr};
    // Started directly, without a shell, so the bytes parsed from Exec must themselves reach the
    // GBK-named file.
    ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ), 0);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // `readlink -f` resolves the path the script ran from; a match means the program in that
    // folder was the one started.
    EXPECT_EQ(test::readBytes(ran), program.string() + "\n");
}

TEST(AutostartEntries, TryExecNamesTheProgramOfExec) {
    const std::string text = autostartEntryText("晴窗书院 开机计时", "/home/学生/晴窗 书院/dll");
    EXPECT_EQ(keyValue(text, "TryExec"), "/home/学生/晴窗 书院/dll");
}

// Without HOME and XDG_CONFIG_HOME there is no autostart folder: none under the current directory.
TEST(AutostartEntries, NoHomeWritesNoEntry) {
    test::TempFolder dir;
    const SavedEnvironment saved({"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"});
    const auto before = std::filesystem::current_path();
    // The working directory becomes the empty temporary folder, so any entry written under a
    // relative path would show up there and break the final `is_empty` check.
    std::filesystem::current_path(dir.path());
    unsetenv("HOME");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(userAutostartFolder(), std::filesystem::path());
    EXPECT_FALSE(XdgAutostartEntries().write("Dll", "晴窗书院 开机计时", "/a/dll"));
    std::filesystem::current_path(before);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(AutostartEntries, AnUnwritableFolderWritesNoEntryAndSaysSo) {
    test::TempFolder dir;
    test::writeBytes(dir / "file", "x");
    // The parent is a plain file, so the autostart folder cannot be made and `write` must fail.
    XdgAutostartEntries entries(dir / "file" / "autostart");
    EXPECT_FALSE(entries.write("Dll", "x", "/a/dll"));
    EXPECT_TRUE(entries.remove("Dll")); // there is none to remove
    EXPECT_FALSE(std::filesystem::exists(entries.entryFile("Dll")));
}

// An absolute `XDG_CONFIG_HOME` is used directly; a relative one is ignored and the folder falls
// back to `HOME/.config/autostart`.
TEST(AutostartEntries, FolderFollowsXdgConfigHome) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    const std::string restore = saved ? saved : "";
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(userAutostartFolder(), std::filesystem::path("/cfg/autostart"));
    setenv("XDG_CONFIG_HOME", "relative", 1);
    // Makes sure `HOME` is set before the fallback is compared.
    setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/root", 1);
    EXPECT_EQ(userAutostartFolder(), std::filesystem::path(std::getenv("HOME")) / ".config/autostart");
    if (saved)
        setenv("XDG_CONFIG_HOME", restore.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

// While `first` lives, a second claim on the same name in the same folder fails and another name
// succeeds. Once the scope ends the name can be claimed again, and a missing folder gives no
// claim.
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

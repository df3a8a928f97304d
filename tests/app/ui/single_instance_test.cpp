#include "app/single_instance.h"
#include "support/temp_folder.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <filesystem>

namespace qc {
namespace {

// Generous bounds for another process to react; they end the wait early, they time nothing.
constexpr int kPatienceMs = 20000;

QString runtimeFolder(const test::TempFolder& dir) {
    const auto run = dir.path() / "run";
    std::filesystem::create_directories(run);
    std::filesystem::permissions(run, std::filesystem::perms::owner_all);
    return QString::fromStdString(run.string());
}

TEST(SingleInstance, OnlyTheFirstClaimsAndALaterStartWakesIt) {
    test::TempFolder dir;
    const QString run = runtimeFolder(dir);
    SingleInstance first(run);
    ASSERT_TRUE(first.claim());
    QSignalSpy woken(&first, &SingleInstance::anotherStarted);

    SingleInstance second(run);
    EXPECT_FALSE(second.claim());
    second.wakeFirst();
    EXPECT_TRUE(woken.count() > 0 || woken.wait(kPatienceMs));
}

TEST(SingleInstance, ASecondProgramShowsTheMessageAndEnds) {
    test::TempFolder dir;
    const QString run = runtimeFolder(dir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
    env.insert(QStringLiteral("TMPDIR"), QString::fromStdString(dir.path().string()));
    // A copy in the test's own folder: the program keeps its settings beside itself.
    const QString built = qEnvironmentVariable("QC_DIST_DIR") + QStringLiteral("/qingchuang");
    const QString program = QString::fromStdString((dir.path() / "qingchuang").string());
    ASSERT_TRUE(QFile::copy(built, program)) << built.toStdString();
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(program, {});
    ASSERT_TRUE(first.waitForStarted(kPatienceMs));
    const QString socket = SingleInstance(run).socketPath();
    for (int round = 0; round < kPatienceMs / 50 && !QFileInfo::exists(socket); ++round)
        ASSERT_FALSE(first.waitForFinished(50)) << first.readAllStandardError().toStdString();
    ASSERT_TRUE(QFileInfo::exists(socket));

    QProcess second;
    second.setProcessEnvironment(env);
    second.setReadChannel(QProcess::StandardError);
    second.start(program, {});
    // It says so on its error stream and in a message box, which is left to the user; the test
    // closes the process once the words have come.
    QString said;
    while (!said.contains(kAlreadyRunning) && second.waitForReadyRead(kPatienceMs))
        said += QString::fromUtf8(second.readAllStandardError());
    EXPECT_TRUE(said.contains(kAlreadyRunning)) << said.toStdString();
    second.kill();
    second.waitForFinished(kPatienceMs);

    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished(kPatienceMs);
    // What the killed one left behind does not keep the next start out, and its socket works again.
    SingleInstance next(run);
    ASSERT_TRUE(next.claim());
    QSignalSpy woken(&next, &SingleInstance::anotherStarted);
    SingleInstance(run).wakeFirst();
    EXPECT_TRUE(woken.wait(kPatienceMs));
}

} // namespace
} // namespace qc

// Calendar sync against a local Radicale: the first sync of 1,000 reminders, and a sync with nothing
// changed (aim: one request, under 1 KB). The counters give requests and bytes (headers and bodies
// both ways) per sync.
#include "support/fake_clock.h"
#include "sync/sync_device.h"
#include "sync/sync_session.h"
#include "sync/ui/caldav_backend.h"
#include "sync/ui/radicale_server.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// One server and one client serve every iteration. counted is the client viewed as a QObject,
// whose properties hold running totals of requests and bytes.
struct Rig {
    qc::test::RadicaleServer server;
    std::unique_ptr<qc::CalendarServer> client;
    QObject* counted = nullptr;
    qc::test::FakeClock clock{qc::DateTime{2026, 3, 10, 8, 0, 0}};
    int calendars = 0;

    Rig() {
        auto* clients = qc::calDavClients(QC_DIST_DIR_PATH);
        client =
            clients->server({server.url(), QStringLiteral("student"), QStringLiteral("secret"), {}, 60000});
        counted = dynamic_cast<QObject*>(client.get());
    }
    std::string newCalendar() {
        // The counter makes each calendar name unique (bench1, bench2, …), so each first sync
        // starts on an empty calendar.
        const QString name = QStringLiteral("bench%1").arg(++calendars);
        server.phone({QStringLiteral("make-calendar"), name});
        std::string path;
        bool found = false;
        // The path is found by matching the new name among the discovered calendars; it stays
        // empty if none matches.
        client->discover([&](qc::ServerError, std::vector<qc::FoundCalendar> calendars) {
            for (const qc::FoundCalendar& calendar : calendars)
                if (calendar.name == name.toStdString())
                    path = calendar.path;
            found = true;
        });
        // discover answers through the event loop, so events are handled here until the callback
        // has run.
        qc::test::eventuallyHandlingEvents([&] { return found; });
        return path;
    }
    qc::SyncOutcome sync(qc::test::Device& device, const std::string& calendar) {
        std::optional<qc::SyncOutcome> outcome;
        qc::runSync(device.folder, clock, *client, {calendar, {}, {}}, device.uidMaker(),
                    [&](qc::SyncOutcome o) { outcome = std::move(o); });
        // A thousand PUTs may outlast one wait's bound.
        for (int wait = 0; wait < 20 && !outcome; ++wait)
            qc::test::eventuallyHandlingEvents([&] { return outcome.has_value(); });
        return outcome.value_or(qc::SyncOutcome{});
    }
    // Both counters only grow, so callers take a snapshot before a sync and subtract it
    // afterwards.
    qint64 requests() const { return counted->property(qc::kRequestsProperty).toLongLong(); }
    qint64 bytes() const { return counted->property(qc::kBytesProperty).toLongLong(); }
};

std::vector<std::string> thousandReminders() {
    std::vector<std::string> lines;
    for (int i = 0; i < 1000; ++i)
        lines.push_back("2026-4-" + std::to_string(1 + i % 28) + " 8:" + std::to_string(10 + i % 50) +
                        ":00%第" + std::to_string(i) + "条复习");
    return lines;
}

// Turns the totals into per-sync averages; syncs must be above zero.
void report(benchmark::State& state, qint64 requests, qint64 bytes, int syncs) {
    state.counters["requests"] = static_cast<double>(requests) / syncs;
    state.counters["bytes"] = static_cast<double>(bytes) / syncs;
}

void BM_FirstSyncOf1000Reminders(benchmark::State& state) {
    Rig rig;
    qint64 requests = 0, bytes = 0;
    int syncs = 0;
    for (auto _ : state) {
        // The device, its thousand reminders and the new calendar are made with timing paused.
        // Because the counters are read before timing resumes, the discover requests of
        // newCalendar are left out.
        state.PauseTiming();
        qc::test::Device pc;
        pc.write(thousandReminders());
        const std::string calendar = rig.newCalendar();
        const qint64 r0 = rig.requests(), b0 = rig.bytes();
        state.ResumeTiming();
        rig.sync(pc, calendar);
        requests += rig.requests() - r0;
        bytes += rig.bytes() - b0;
        ++syncs;
    }
    report(state, requests, bytes, syncs);
}
BENCHMARK(BM_FirstSyncOf1000Reminders)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SyncWithNothingChanged(benchmark::State& state) {
    Rig rig;
    qc::test::Device pc;
    pc.write(thousandReminders());
    const std::string calendar = rig.newCalendar();
    // This untimed sync uploads everything once, so each timed sync after it finds nothing
    // changed.
    rig.sync(pc, calendar);
    const qint64 r0 = rig.requests(), b0 = rig.bytes();
    int syncs = 0;
    for (auto _ : state) {
        rig.sync(pc, calendar);
        ++syncs;
    }
    report(state, rig.requests() - r0, rig.bytes() - b0, syncs);
}
BENCHMARK(BM_SyncWithNothingChanged)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Returns 0 without running anything, so a machine without Radicale does not report a failure.
    if (!qc::test::haveRadicale()) {
        std::puts("radicale is missing: scripts/bootstrap installs it");
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

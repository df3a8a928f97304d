// Laying out a whole plan: 50 subjects of 8 chapters studied twice, weekends free, which runs from
// 1 January 2003 for a little over three years.
#include "plan/plan_board.h"
#include "plan/plan_calendar.h"
#include "plan/plan_store.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

namespace {

std::vector<qc::SubjectRecord> fiftySubjects() {
    std::vector<qc::SubjectRecord> records;
    for (int i = 1; i <= 50; ++i)
        records.push_back({"科目" + std::to_string(i), 8, 8, 1});
    return records;
}

const qc::DateTime kStart{2003, 1, 1};

void BM_LayOutEveryPage(benchmark::State& state) {
    const auto records = fiftySubjects();
    int pages = 0;
    for (auto _ : state) {
        qc::PlanCalendar calendar(records, {6, 7}, kStart);
        while (!calendar.ended())
            calendar.NextDateS();
        pages = calendar.keptPages();
        benchmark::DoNotOptimize(calendar.page());
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_LayOutEveryPage)->Unit(benchmark::kMicrosecond);

// The same with the board's opening: the plan read from ok.ini, the summary built.
void BM_OpenBoardAndLayOutEveryPage(benchmark::State& state) {
    qc::test::TempFolder dir;
    qc::NewPlan plan;
    plan.records = fiftySubjects();
    plan.start = kStart;
    plan.end = qc::DateTime{2006, 2, 28};
    plan.restWeekdays = {6, 7};
    if (!qc::savePlan(dir / "ok.ini", plan)) {
        state.SkipWithError("ok.ini cannot be written");
        return;
    }
    for (auto _ : state) {
        auto board = qc::PlanBoard::open(dir / "ok.ini");
        benchmark::DoNotOptimize(board->subjectLines());
        while (board->nextAvailable())
            board->next();
    }
}
BENCHMARK(BM_OpenBoardAndLayOutEveryPage)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

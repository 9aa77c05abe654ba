// Speed and memory of the module as a host drives it: defining the objects,
// one attribute request for every object, one validity request for every
// variable, menu and method.
//
//   bench_attrcalc [--benchmark_filter=...]           the timed passes
//   bench_attrcalc --memory-passes=N                  N full passes; prints
//                                                     the resident set size
//                                                     every N/10 passes
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "ddhost/Session.h"

namespace {

const std::string kModule = ATTRCALC_MODULE_PATH;

// One attribute request for every defined object; one validity request for
// every variable, menu and method.
void requestEverything(ddhost::Session& session, bool attributes, bool validity) {
    for (long id : session.host().identifiers()) {
        std::unique_ptr<CDDObject> object(session.host().object(id)->clone());
        if (attributes) session.calculation().CalculateAttributes1(session.hostContext(), object.get());
        if (validity) {
            switch (object->classKind()) {
            case DD_KIND_VARIABLE: session.calculation().CalculateVariableValidity(session.hostContext(), object.get()); break;
            case DD_KIND_MENU: session.calculation().CalculateMenuValidity(session.hostContext(), object.get()); break;
            case DD_KIND_METHOD: session.calculation().CalculateMethodValidity(session.hostContext(), object.get()); break;
            default: break;
            }
        }
    }
}

void BM_DefineObjects(benchmark::State& state) {
    for (auto _ : state) {
        ddhost::Session session(kModule);
        benchmark::DoNotOptimize(session.host().objectCount());
    }
    state.counters["objects/s"] = benchmark::Counter(865.0 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DefineObjects)->Unit(benchmark::kMillisecond);

void BM_AttributesOfEveryObject(benchmark::State& state) {
    ddhost::Session session(kModule);
    for (auto _ : state) requestEverything(session, true, false);
    state.counters["per object"] = benchmark::Counter(865.0 * state.iterations(),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AttributesOfEveryObject)->Unit(benchmark::kMillisecond);

void BM_ValidityOfEveryVariableMenuMethod(benchmark::State& state) {
    ddhost::Session session(kModule);
    for (auto _ : state) requestEverything(session, false, true);
    state.counters["per object"] = benchmark::Counter(577.0 * state.iterations(),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ValidityOfEveryVariableMenuMethod)->Unit(benchmark::kMicrosecond);

long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Thousands of full passes in one session: the resident set must stay flat.
int memoryRun(long passes) {
    ddhost::Session session(kModule);
    const long step = passes >= 10 ? passes / 10 : 1;
    std::printf("pass\tVmRSS kB\n0\t%ld\n", residentKiB());
    for (long pass = 1; pass <= passes; ++pass) {
        requestEverything(session, true, true);
        if (pass % step == 0) std::printf("%ld\t%ld\n", pass, residentKiB());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--memory-passes=", 16) == 0) return memoryRun(std::strtol(argv[i] + 16, nullptr, 10));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Speed and memory of the module as a host drives it.  The module is loaded
// once; each benchmark times only the work it names:
//
//   BM_DefineObjects           DefineObjects into a fresh host (creating the
//                              calculation object, Init and the teardown are
//                              not timed)
//   BM_Attributes/KIND         one attribute request for every object of the
//                              kind, on fresh copies of the registered objects
//                              (the copies are made and deleted untimed)
//   BM_Validity/KIND           every validity request of the kind, on copies
//                              made once
//   BM_MethodRuns              one run of every method with the default
//                              answers, from the same host values each time
//   BM_Floor/KIND              clone and delete of the finished objects (their
//                              attributes calculated): the work that building
//                              the same objects cannot go below
//
// KIND is "all" or one of variables, commands, menus, methods and relations
// (units, refresh relations, collections, blocks).  After the runs the
// program prints the module's pass (define + attributes + validity of all
// objects) against the floor, and the same split by kind (attributes +
// validity against the floor), from the median of the repetitions.
//
//   bench_attrcalc [--benchmark_...]   the timed passes and the ratios
//   bench_attrcalc --memory-passes=N   N full passes in one session; prints
//                                      the resident set size every N/10
//   bench_attrcalc --passes=N          N untimed passes of each step, for
//                                      counting instructions: run under
//                                      valgrind --tool=callgrind and read the
//                                      inclusive cost of defineObjects,
//                                      requestAttributes, requestValidity,
//                                      runMethods and cloneAndDelete
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ddhost/Module.h"
#include "ddhost/RefHost.h"

namespace {

using ddhost::Module;
using ddhost::RefHost;

const std::string kModule = ATTRCALC_MODULE_PATH;
constexpr int kHostContext = 1;

// Kinds as the benchmarks split them.
enum Group { ALL, VARIABLES, COMMANDS, MENUS, METHODS, RELATIONS, GROUP_COUNT };
const char* const kGroupNames[GROUP_COUNT] = {"all", "variables", "commands", "menus", "methods", "relations"};

bool inGroup(enumDDObjectKind kind, Group group) {
    switch (group) {
    case ALL: return true;
    case VARIABLES: return kind == DD_KIND_VARIABLE;
    case COMMANDS: return kind == DD_KIND_COMMAND;
    case MENUS: return kind == DD_KIND_MENU;
    case METHODS: return kind == DD_KIND_METHOD;
    case RELATIONS:
        return kind == DD_KIND_UNIT || kind == DD_KIND_REFRESH || kind == DD_KIND_COLLECTION || kind == DD_KIND_BLOCK;
    default: return false;
    }
}

bool hasValidity(Group group) { return group == ALL || group == VARIABLES || group == MENUS || group == METHODS; }

using Objects = std::vector<std::unique_ptr<CDDObject>>;

// The module, loaded once for the whole program.
Module& module() {
    static Module loaded(kModule);
    return loaded;
}

// A host with a calculation object of its own, Init done; the calculation
// object is deleted (after Exit) before the host.
class Host {
public:
    Host() : m_calculation(module().GetAttributeCalculation()) {
        if (m_calculation == nullptr) throw ddhost::ModuleError("the module answered no calculation object");
        m_host.setCalculation(m_calculation.get());
        m_calculation->Init(&m_host);
    }

    RefHost& host() { return m_host; }
    IAttributeCalculation& calculation() { return *m_calculation; }

    // Copies of the registered objects of a group, as a host hands them to
    // the module.
    Objects copies(Group group) const {
        Objects out;
        for (long id : m_host.identifiers()) {
            const CDDObject* registered = m_host.object(id);
            if (inGroup(registered->classKind(), group)) out.emplace_back(registered->clone());
        }
        return out;
    }

    // The group's objects with their attributes calculated.
    Objects finished(Group group) {
        Objects out = copies(group);
        for (auto& object : out) m_calculation->CalculateAttributes1(kHostContext, object.get());
        return out;
    }

private:
    struct Releaser {
        void operator()(IAttributeCalculation* calculation) const {
            calculation->Exit();
            delete calculation;
        }
    };

    RefHost m_host;
    std::unique_ptr<IAttributeCalculation, Releaser> m_calculation;
};

// A host whose objects are defined.
std::unique_ptr<Host> definedHost() {
    auto host = std::make_unique<Host>();
    host->calculation().DefineObjects();
    return host;
}

// The timed steps.  Each is a function of its own, so that an instruction
// count (--passes) reads its cost off the call graph.
[[gnu::noinline]] void defineObjects(IAttributeCalculation& calculation) { calculation.DefineObjects(); }

[[gnu::noinline]] void requestAttributes(IAttributeCalculation& calculation, const Objects& objects) {
    for (const auto& object : objects) benchmark::DoNotOptimize(calculation.CalculateAttributes1(kHostContext, object.get()));
}

[[gnu::noinline]] void requestValidity(IAttributeCalculation& calculation, const Objects& objects) {
    for (const auto& object : objects) {
        switch (object->classKind()) {
        case DD_KIND_VARIABLE:
            benchmark::DoNotOptimize(calculation.CalculateVariableValidity(kHostContext, object.get()));
            break;
        case DD_KIND_MENU: benchmark::DoNotOptimize(calculation.CalculateMenuValidity(kHostContext, object.get())); break;
        case DD_KIND_METHOD:
            benchmark::DoNotOptimize(calculation.CalculateMethodValidity(kHostContext, object.get()));
            break;
        default: break;
        }
    }
}

[[gnu::noinline]] void runMethods(IAttributeCalculation& calculation, const Objects& methods) {
    for (const auto& method : methods)
        benchmark::DoNotOptimize(calculation.ExecuteMethod(kHostContext, method.get(), 0, false));
}

[[gnu::noinline]] void cloneAndDelete(const Objects& objects) {
    for (const auto& object : objects) {
        CDDObject* copy = object->clone();
        benchmark::DoNotOptimize(copy);
        delete copy;
    }
}

// Every run starts from the same host values (none) and device, with an
// empty transcript.
void resetRuns(RefHost& host) {
    host.clearValues();
    host.copyValuesToDevice();
    host.clearTranscript();
}

// Benchmarks --------------------------------------------------------------------------

void BM_DefineObjects(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<Host>();
        state.ResumeTiming();
        defineObjects(host->calculation());
        state.PauseTiming();
        host.reset();
        state.ResumeTiming();
    }
    state.counters["per object"] =
        benchmark::Counter(865.0 * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Attributes(benchmark::State& state, Group group) {
    auto host = definedHost();
    std::size_t count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Objects objects = host->copies(group);
        count = objects.size();
        state.ResumeTiming();
        requestAttributes(host->calculation(), objects);
        state.PauseTiming();
        objects.clear();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(count);
    state.counters["per object"] = benchmark::Counter(static_cast<double>(count * state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Validity(benchmark::State& state, Group group) {
    auto host = definedHost();
    Objects objects = host->copies(group);
    for (auto _ : state) requestValidity(host->calculation(), objects);
    state.counters["objects"] = static_cast<double>(objects.size());
}

void BM_MethodRuns(benchmark::State& state) {
    auto host = definedHost();
    Objects methods = host->copies(METHODS);
    for (auto _ : state) {
        state.PauseTiming();
        resetRuns(host->host());
        state.ResumeTiming();
        runMethods(host->calculation(), methods);
    }
    state.counters["runs"] = static_cast<double>(methods.size());
    state.counters["per run"] = benchmark::Counter(static_cast<double>(methods.size() * state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Floor(benchmark::State& state, Group group) {
    auto host = definedHost();
    Objects objects = host->finished(group);
    for (auto _ : state) cloneAndDelete(objects);
    state.counters["objects"] = static_cast<double>(objects.size());
}

void registerBenchmarks() {
    benchmark::RegisterBenchmark("BM_DefineObjects", BM_DefineObjects)->Unit(benchmark::kMillisecond);
    for (int g = ALL; g < GROUP_COUNT; ++g) {
        const Group group = static_cast<Group>(g);
        const std::string suffix = std::string("/") + kGroupNames[g];
        benchmark::RegisterBenchmark(("BM_Attributes" + suffix).c_str(), BM_Attributes, group)
            ->Unit(benchmark::kMicrosecond);
        if (hasValidity(group))
            benchmark::RegisterBenchmark(("BM_Validity" + suffix).c_str(), BM_Validity, group)
                ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_Floor" + suffix).c_str(), BM_Floor, group)->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("BM_MethodRuns", BM_MethodRuns)->Unit(benchmark::kMicrosecond);
}

// The ratios -------------------------------------------------------------------------------

// Keeps the time per iteration of every run (each repetition, or the
// median of the repetitions when only aggregates are reported) by name, and
// reports as the console does (in colour on a terminal).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Iteration)
                m_seconds[run.run_name.str()].push_back(seconds);
            else if (run.aggregate_name == "median")
                m_medians[run.run_name.str()] = seconds;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The median seconds per iteration of a benchmark, or a negative number
    // when it did not run.
    double median(const std::string& name) const {
        if (auto aggregate = m_medians.find(name); aggregate != m_medians.end()) return aggregate->second;
        auto it = m_seconds.find(name);
        if (it == m_seconds.end() || it->second.empty()) return -1;
        std::vector<double> times = it->second;
        std::sort(times.begin(), times.end());
        const std::size_t n = times.size();
        return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    }

    void printRatios() const {
        const double define = median("BM_DefineObjects");
        const double attributes = median("BM_Attributes/all");
        const double validity = median("BM_Validity/all");
        const double floor = median("BM_Floor/all");
        if (define >= 0 && attributes >= 0 && validity >= 0 && floor > 0) {
            const double pass = define + attributes + validity;
            std::printf("\nModule pass against the floor (medians per pass)\n");
            std::printf("  %-30s %10.3f ms\n", "DefineObjects", define * 1e3);
            std::printf("  %-30s %10.3f ms\n", "attributes of every object", attributes * 1e3);
            std::printf("  %-30s %10.3f ms\n", "every validity request", validity * 1e3);
            std::printf("  %-30s %10.3f ms\n", "module pass", pass * 1e3);
            std::printf("  %-30s %10.3f ms\n", "floor: clone + delete", floor * 1e3);
            std::printf("  %-30s %10.2f\n", "module pass / floor", pass / floor);
        }
        bool header = false;
        for (int g = VARIABLES; g < GROUP_COUNT; ++g) {
            const std::string suffix = std::string("/") + kGroupNames[g];
            const double a = median("BM_Attributes" + suffix);
            const double v = hasValidity(static_cast<Group>(g)) ? median("BM_Validity" + suffix) : 0;
            const double f = median("BM_Floor" + suffix);
            if (a < 0 || v < 0 || f <= 0) continue;
            if (!header) {
                std::printf("\nBy kind: attributes + validity against the floor (medians per pass)\n");
                std::printf("  %-12s %12s %12s %12s %8s\n", "kind", "attributes", "validity", "floor", "ratio");
                header = true;
            }
            std::printf("  %-12s %9.1f us %9.1f us %9.1f us %8.2f\n", kGroupNames[g], a * 1e6, v * 1e6, f * 1e6,
                        (a + v) / f);
        }
    }

private:
    std::map<std::string, std::vector<double>> m_seconds;
    std::map<std::string, double> m_medians;
};

// Memory and instruction counts ----------------------------------------------------------

long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Thousands of full passes in one session: the resident set must stay flat.
int memoryRun(long passes) {
    auto host = definedHost();
    const long step = passes >= 10 ? passes / 10 : 1;
    std::printf("pass\tVmRSS kB\n0\t%ld\n", residentKiB());
    for (long pass = 1; pass <= passes; ++pass) {
        Objects objects = host->copies(ALL);
        requestAttributes(host->calculation(), objects);
        requestValidity(host->calculation(), objects);
        if (pass % step == 0) std::printf("%ld\t%ld\n", pass, residentKiB());
    }
    return 0;
}

// Each step `passes` times, untimed.
int countedRun(long passes) {
    for (long pass = 0; pass < passes; ++pass) {
        Host host;
        defineObjects(host.calculation());
    }
    auto host = definedHost();
    for (long pass = 0; pass < passes; ++pass) {
        Objects objects = host->copies(ALL);
        requestAttributes(host->calculation(), objects);
        requestValidity(host->calculation(), objects);
    }
    Objects methods = host->copies(METHODS);
    for (long pass = 0; pass < passes; ++pass) {
        resetRuns(host->host());
        runMethods(host->calculation(), methods);
    }
    Objects finished = host->finished(ALL);
    for (long pass = 0; pass < passes; ++pass) cloneAndDelete(finished);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--memory-passes=", 16) == 0) return memoryRun(std::strtol(argv[i] + 16, nullptr, 10));
        if (std::strncmp(argv[i], "--passes=", 9) == 0) return countedRun(std::strtol(argv[i] + 9, nullptr, 10));
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    registerBenchmarks();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}

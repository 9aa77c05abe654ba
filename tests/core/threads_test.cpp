// Threads: the module starts none and keeps nothing per thread.  Calls come
// from one thread at a time, but any thread may make them: each call runs
// to its end on its caller's thread, where every host call that it makes
// arrives.
#include <gtest/gtest.h>

#include <dirent.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "ddhost/Module.h"
#include "ddhost/RefHost.h"

namespace {

const std::string kModule = ATTRCALC_MODULE_PATH;

// The threads of this process.
int threadCount() {
    int count = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (const dirent* entry = readdir(tasks))
            if (entry->d_name[0] != '.') ++count;
        closedir(tasks);
    }
    return count;
}

// Runs `step` on a thread of its own and waits for its end; answers the
// threads that the host's calls arrived on during the step, and whether the
// step's thread was the only one.
class Steps {
public:
    explicit Steps(ddhost::RefHost& host) {
        host.setCallHook([this](const std::string&) { m_callThreads.insert(std::this_thread::get_id()); });
    }
    void run(const char* what, const std::function<void()>& step) {
        SCOPED_TRACE(what);
        m_callThreads.clear();
        std::thread::id stepThread;
        std::thread thread([&] {
            stepThread = std::this_thread::get_id();
            step();
        });
        thread.join();
        EXPECT_FALSE(m_callThreads.empty());
        EXPECT_EQ(m_callThreads, std::set<std::thread::id>{stepThread});
    }

private:
    std::set<std::thread::id> m_callThreads;
};

TEST(Threads, EveryStepOnAThreadOfItsOwnCallsTheHostOnThatThreadAndStartsNone) {
    const int before = threadCount();
    ddhost::Module module(kModule);
    ddhost::RefHost host;
    Steps steps(host);
    IAttributeCalculation* calc = nullptr;
    std::unique_ptr<IDeviceInformation> info;
    std::thread([&] { calc = module.GetAttributeCalculation(); }).join();
    ASSERT_NE(calc, nullptr);
    host.setCalculation(calc);

    steps.run("definition", [&] {
        calc->Init(&host);
        calc->DefineObjects();
    });
    ASSERT_EQ(host.objectCount(), 865u);
    // Attributes that read current values, a command that asks for its
    // block's instance, a validity and a method run.
    std::unique_ptr<CDDObject> variable(host.object(359)->clone());
    std::unique_ptr<CDDObject> command(host.object(2)->clone());
    std::unique_ptr<CDDObject> method(host.object(790)->clone());
    steps.run("attributes", [&] {
        calc->CalculateAttributes5(1, variable.get());
        calc->CalculateAttributes1(1, command.get());
    });
    EXPECT_TRUE(variable->getAttributesAvailable());
    EXPECT_TRUE(command->getAttributesAvailable());
    bool valid = false;
    steps.run("validity", [&] { valid = calc->CalculateVariableValidity(1, variable.get()); });
    EXPECT_TRUE(valid);
    int result = -1;
    steps.run("method run", [&] { result = calc->ExecuteMethod(1, method.get(), 0, false); });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(host.errors().empty());

    std::thread([&] {
        info.reset(module.GetInformation());
        calc->Exit();
        delete calc;
    }).join();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetDescription().str(), "Level (Hydrostatic)");
    info.reset();
    // Every thread of the steps has ended, and the module left none behind.
    EXPECT_EQ(threadCount(), before);
}

}  // namespace

// ddhost: loads the attribute calculation module as a DTM host does and
// shows what it answers.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "ddhost/Builtins.h"
#include "ddhost/Cp1252.h"
#include "ddhost/Module.h"
#include "ddhost/Render.h"
#include "ddhost/Resources.h"
#include "ddhost/Session.h"
#include "ddhost/ValueLiteral.h"
#include "win/registry.h"

namespace {

using namespace ddhost;

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// The registration key below HKEY_LOCAL_MACHINE.
const char* const kRegistrationPath[] = {"SOFTWARE", "Quillmark", "PB", "DTMs", "K27"};

// A wrong argument: an unknown object or variable, a bad value.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string utf8(const CStrPP& text) { return cp1252ToUtf8(text.str()); }

// Standard output -------------------------------------------------------------------------------

// The error of the first write to standard output that failed (0: none
// yet), kept so that the end of the run can name the reason.
int g_outputError = 0;

// Everything that ddhost prints to standard output goes through here.
void print(std::string_view text) {
    if (text.empty()) return;
    errno = 0;
    // fwrite can answer the full count although a write failed: the
    // stream's error flag tells.
    if ((std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::ferror(stdout)) &&
        g_outputError == 0)
        g_outputError = errno != 0 ? errno : EIO;
}

// Writes out what standard output holds, keeping the reason when that
// fails.
void flushOutput() {
    errno = 0;
    if (std::fflush(stdout) != 0 && g_outputError == 0) g_outputError = errno != 0 ? errno : EIO;
}

// Numbers -------------------------------------------------------------------------------------

// An option's whole number in [min, max] (readInteger: decimal whatever
// zeros lead it).
long long integerOption(const std::string& option, const std::string& text, long long min, long long max) {
    long long value = 0;
    switch (readInteger(text, min, max, value)) {
    case IntegerRead::ok: return value;
    case IntegerRead::notAnInteger: throw UsageError(option + " " + text + " is not a decimal integer");
    case IntegerRead::outOfRange: break;
    }
    const std::string range = min == INT_MIN && max == INT_MAX
                                  ? "the int range"
                                  : "the range " + std::to_string(min) + " to " + std::to_string(max);
    throw UsageError(option + " " + text + " is outside " + range);
}

// --set and --device arguments: literals are checked before the module is
// loaded, names once it has defined its objects.
std::vector<ValueAssignment> parseAssignments(const std::vector<std::string>& sets, const char* option = "--set") {
    std::vector<ValueAssignment> out;
    for (const auto& text : sets) {
        try {
            out.push_back(parseAssignment(text));
        } catch (const std::invalid_argument& e) {
            throw UsageError(std::string(option) + " " + e.what());
        }
    }
    return out;
}

// Gives the named variables their values in one of the host's stores.
template <class Store>
void applyAssignments(const std::vector<ValueAssignment>& assignments, const char* option, Store store) {
    for (const auto& a : assignments) {
        try {
            store(a.name, a.value);
        } catch (const std::invalid_argument& e) {
            throw UsageError(std::string(option) + ": " + e.what());
        }
    }
}

void applyAssignments(Session& session, const std::vector<ValueAssignment>& assignments) {
    applyAssignments(assignments, "--set", [&](const std::string& name, const CDDCommonVariant& value) {
        session.host().setValueByName(name, value);
    });
}

// Every message goes to stderr through here.  Messages echo names, values
// and paths given by the user or read from a file: bytes that are not
// printable are escaped, so a message never holds control bytes.  Standard
// output is written out first, so that a message follows the output before
// it.
void printMessage(std::string_view message) {
    flushOutput();
    std::cerr << "ddhost: " << escapeUnprintable(message) << "\n";
}

// The texts that the module reported to the host's error log.
void printReportedErrors(const Session& session) {
    for (const auto& text : session.host().errors()) printMessage("module reported: " + utf8(text));
}

// Validity where the kind has one.
std::optional<bool> validityOf(Session& session, CDDObject& object) {
    if (!hasValidity(object.getcDefinition().getKind())) return std::nullopt;
    return session.validity(object);
}

// An object by name, or by identifier: a target of digits alone, read as
// a decimal number whatever zeros lead it.
const CDDObject* lookUp(const RefHost& host, const std::string& target) {
    const bool digits = !target.empty() && target.find_first_not_of("0123456789") == std::string::npos;
    if (!digits) return host.findObject(target);
    long long id = 0;
    if (readInteger(target, 0, LONG_MAX, id) != IntegerRead::ok) return nullptr;  // no object has it
    return host.object(static_cast<long>(id));
}

// info ----------------------------------------------------------------------------------------

int runInfo(const std::string& modulePath, bool json) {
    Module module(modulePath);
    // The resources stand in a section of the module file.
    const Json info = informationJson(*module.information(), readModuleResources(modulePath));
    print(json ? jsonText(info, 2) + "\n" : informationText(info));
    return 0;
}

// objects -------------------------------------------------------------------------------------

int runObjects(const std::string& modulePath) {
    Session session(modulePath);
    const RefHost& host = session.host();
    for (long id : host.identifiers()) {
        const CDDDefinition& d = host.object(id)->getcDefinition();
        char head[64];
        std::snprintf(head, sizeof head, "%4ld  %-10s  ", id, kindName(d.getKind()).c_str());
        print(head + escapeUnprintable(utf8(d.name())) + "\n");
    }
    printReportedErrors(session);
    return 0;
}

// show, dump ----------------------------------------------------------------------------------

int runShow(const std::string& modulePath, const std::string& target, const std::vector<std::string>& sets,
            bool json) {
    const auto assignments = parseAssignments(sets);
    Session session(modulePath);
    applyAssignments(session, assignments);
    const CDDObject* registered = lookUp(session.host(), target);
    if (registered == nullptr) throw UsageError("no object " + target);
    auto object = session.calculate(registered->getcDefinition().getID());
    const auto valid = validityOf(session, *object);
    print(json ? jsonText(objectJson(*object, valid), 2) + "\n" : objectText(*object, valid));
    printReportedErrors(session);
    return 0;
}

// The dump is written object by object as it is calculated: the document
// {"objects": [...], "requestVariables": ..., "replyVariables": ...,
// "dependentRelations": ...} is never held whole.
int runDump(const std::string& modulePath, const std::vector<std::string>& sets, bool json) {
    const auto assignments = parseAssignments(sets);
    Session session(modulePath);
    applyAssignments(session, assignments);
    bool first = true;
    if (json) print("{\n  \"objects\": [");
    for (long id : session.host().identifiers()) {
        std::unique_ptr<CDDObject> object;
        std::optional<bool> valid;
        try {
            object = session.calculate(id);
            valid = validityOf(session, *object);
        } catch (const std::exception& e) {
            throw std::runtime_error("object " + std::to_string(id) + ": " + e.what());
        }
        if (json)
            print((first ? "\n    " : ",\n    ") + nestedDump(objectJson(*object, valid), 2));
        else
            print(objectText(*object, valid) + "\n");
        first = false;
    }
    if (json) {
        print(first ? "]" : "\n  ]");
        const Json registrations = registrationsJson(session.host());
        for (const auto& [key, value] : registrations.items())
            print(",\n  " + jsonText(Json(key)) + ": " + nestedDump(value, 1));
        print("\n}\n");
    } else {
        print(registrationsText(session.host()));
    }
    printReportedErrors(session);
    return 0;
}

// run -----------------------------------------------------------------------------------------

struct RunOptions {
    std::string target;
    std::vector<std::string> sets, devices, answers, parameters;
    std::optional<std::string> abortAfter;  // N: isAbortPending answers true from its N-th call on
    bool ignoreAbort = false;
    std::optional<std::string> argument;
    bool json = false;
};

// A method parameter: "VALUE" has the empty name; "NAME=VALUE" is split at
// the first "=".  The value is read as --set reads it.
CDDNamedVariant parseParameter(const std::string& text) {
    const auto eq = text.find('=');
    const std::string name = eq == std::string::npos ? "" : text.substr(0, eq);
    const std::string value = eq == std::string::npos ? text : text.substr(eq + 1);
    try {
        const std::string bytes = utf8ToCp1252(name);
        return CDDNamedVariant(CStrPP(bytes.data(), bytes.size()), parseValueLiteral(value));
    } catch (const std::invalid_argument& e) {
        throw UsageError("--parameter " + text + ": " + e.what());
    }
}

int runMethod(const std::string& modulePath, const RunOptions& options) {
    const auto assignments = parseAssignments(options.sets);
    const auto deviceAssignments = parseAssignments(options.devices, "--device");
    std::vector<CDDNamedVariant> parameters;
    for (const auto& text : options.parameters) parameters.push_back(parseParameter(text));
    RunScript script;
    if (options.abortAfter)
        script.abortAfter = static_cast<int>(integerOption("--abort-after", *options.abortAfter, 1, INT_MAX));
    const int argument =
        options.argument ? static_cast<int>(integerOption("--argument", *options.argument, INT_MIN, INT_MAX)) : 0;
    for (const auto& answer : options.answers) {
        try {
            script.answers.push_back(parsePromptAnswer(answer));
        } catch (const AnswerError& e) {
            throw UsageError(std::string("--answer ") + e.what());
        }
    }

    Session session(modulePath);
    RefHost& host = session.host();
    applyAssignments(session, assignments);
    const CDDObject* registered = lookUp(host, options.target);
    if (registered == nullptr || registered->getcDefinition().getKind() != DD_KIND_METHOD)
        throw UsageError("no method " + options.target);
    host.copyValuesToDevice();
    applyAssignments(deviceAssignments, "--device", [&](const std::string& name, const CDDCommonVariant& value) {
        host.setDeviceValueByName(name, value);
    });
    host.setRunScript(std::move(script));

    MethodRunReport report;
    try {
        report = executeMethod(host, session.calculation(), session.hostContext(), registered->getcDefinition().getID(),
                               argument, options.ignoreAbort, parameters);
    } catch (const AnswerError& e) {
        throw UsageError(std::string("--answer ") + e.what());
    }
    print(options.json ? jsonText(runReportJson(report), 2) + "\n" : runReportText(report));
    return 0;
}

// register, unregister ------------------------------------------------------------------------

bool sameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

const winplat::RegistryKey* subkey(const winplat::RegistryKey& key, const std::string& name) {
    for (const auto& k : key.subkeys)
        if (sameName(k.name, name)) return &k;
    return nullptr;
}

// A value's data as text.  REG_SZ data is Windows-1252 text, except the
// module's path (DLLPATH), whose bytes are shown as they are.
std::string registryValueText(const winplat::RegistryValue& v) {
    const auto& data = v.data;
    if (v.type == REG_SZ) {
        std::string s(data.begin(), data.end());
        if (!s.empty() && s.back() == '\0') s.pop_back();
        return "REG_SZ " + quoted(sameName(v.name, "DLLPATH") ? s : cp1252ToUtf8(s));
    }
    if (v.type == REG_DWORD && data.size() == 4) {
        const std::uint32_t n = data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<std::uint32_t>(data[3]) << 24);
        return "REG_DWORD " + std::to_string(n);
    }
    std::string out = "type " + std::to_string(v.type) + ",";
    char buf[4];
    for (auto b : data) {
        std::snprintf(buf, sizeof buf, " %02x", b);
        out += buf;
    }
    if (data.empty()) out += " no data";
    return out;
}

// A key's or value's name, from a file that anyone may have written.
std::string registryName(const std::string& name) { return escapeUnprintable(cp1252ToUtf8(name)); }

void printKey(const winplat::RegistryKey& key, const std::string& indent) {
    for (const auto& v : key.values)
        print(indent + (v.name.empty() ? "(default)" : registryName(v.name)) + ": " + registryValueText(v) + "\n");
    for (const auto& k : key.subkeys) {
        print(indent + registryName(k.name) + "\n");
        printKey(k, indent + "  ");
    }
}

// What a registration result other than 0 means.
std::string registrationFailure(std::int32_t result, bool registering) {
    if (result == ATTRCALC_E_PATH_TOO_LONG) return "the module's path is too long to be registered whole";
    if (result == ATTRCALC_SELFREG_E_CLASS)
        return registering ? "the module could not write its key (or does not know its own path)"
                           : "the module could not delete its key";
    char code[32];
    std::snprintf(code, sizeof code, "error 0x%08" PRIX32, static_cast<std::uint32_t>(result));
    return code;
}

int runRegistration(const std::string& modulePath, const std::string& registryFile, bool registering) {
    std::string error;
    // Runs on one file take turns: each loads, changes and saves in one go.
    winplat::RegistryFileLock lock;
    std::string lockWarning;
    if (!lock.lock(registryFile, &error, &lockWarning))
        throw std::runtime_error("cannot lock registry file " + error);
    // Told at once: the lock file stays, whatever becomes of this run.
    if (!lockWarning.empty()) printMessage("warning: registry file " + lockWarning);
    if (!winplat::loadRegistry(registryFile, &error))
        throw std::runtime_error("cannot read registry file " + error);
    Module module(modulePath);
    const std::int32_t result = registering ? module.DllRegisterServer() : module.DllUnregisterServer();
    char line[64];
    std::snprintf(line, sizeof line, "%s: 0x%08" PRIX32 "\n", registering ? "DllRegisterServer" : "DllUnregisterServer",
                  static_cast<std::uint32_t>(result));
    print(line);

    std::string path = "HKEY_LOCAL_MACHINE";
    const winplat::RegistryKey snapshot = winplat::registrySnapshot();
    const winplat::RegistryKey* key = subkey(snapshot, "HKEY_LOCAL_MACHINE");
    for (const char* part : kRegistrationPath) {
        path += std::string("\\") + part;
        key = key ? subkey(*key, part) : nullptr;
    }
    print(path + (key ? "" : ": no such key") + "\n");
    if (key) printKey(*key, "  ");

    std::string warning;
    if (!winplat::saveRegistry(registryFile, &error, &warning))
        throw std::runtime_error("cannot write registry file " + error);
    // The registration is in place; the warnings tell what it did not keep
    // (the file's owner or group) or may still lose (the folder's sync).
    std::istringstream lines(warning);
    for (std::string line; std::getline(lines, line);) printMessage("warning: registry file " + line);
    if (result == 0) return 0;
    printMessage(std::string(registering ? "DllRegisterServer" : "DllUnregisterServer") +
                 " failed: " + registrationFailure(result, registering));
    return kExitFailure;
}

// Output ------------------------------------------------------------------------------------

// Standard output and standard error that are closed when ddhost starts are
// held on /dev/null opened for reading: no file that ddhost opens can take
// their place (and receive its output), and every write to them fails as on
// a closed descriptor.  Answers whether standard output was closed.
bool holdClosedOutputs() {
    bool outputClosed = false;
    for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        if (fd == STDOUT_FILENO) outputClosed = true;
        const int held = open("/dev/null", O_RDONLY);
        if (held >= 0 && held != fd) {
            dup2(held, fd);
            close(held);
        }
    }
    return outputClosed;
}

// Ends the run: flushes standard output and standard error.  Output that
// could not be written (a full disk, a closed descriptor) is reported on
// standard error where it can be and makes the exit status 1; a run that
// failed keeps its own status.
int finishOutput(int status, bool outputClosed) {
    auto fail = [&status] {
        if (status == 0) status = kExitFailure;
    };
    flushOutput();
    // A descriptor closes for good only at exit; closing a duplicate shows
    // the errors that some file systems report only on close.
    const int duplicate = dup(STDOUT_FILENO);
    if (duplicate >= 0 && close(duplicate) != 0 && g_outputError == 0) g_outputError = errno;
    if (g_outputError != 0 || std::ferror(stdout)) {
        std::string reason;
        if (outputClosed)
            reason = ": standard output is closed";
        else if (g_outputError != 0)
            reason = std::string(": ") + std::strerror(g_outputError);
        printMessage("cannot write output" + reason);
        fail();
    }
    if (std::fflush(stderr) != 0 || std::ferror(stderr) || std::cerr.bad()) fail();
    return status;
}

// The help that --help asks for, printed as every output is.
int printHelp(const CLI::App& app, const CLI::Error& e) {
    std::ostringstream out, err;
    const int status = app.exit(e, out, err);
    print(out.str());
    std::cerr << err.str();
    return status;
}

// The subcommand that the command line names although ddhost has none of
// that name: the first word that no option took.
std::optional<std::string> unknownSubcommand(const CLI::App& app) {
    if (!app.get_subcommands().empty()) return std::nullopt;
    const std::vector<std::string> rest = app.remaining();
    if (rest.empty() || rest.front().empty() || rest.front()[0] == '-') return std::nullopt;
    return rest.front();
}

// The command line's run, up to its exit status.
int runCommandLine(int argc, char** argv) {
    CLI::App app{"ddhost: loads the level transmitter's attribute calculation module as a DTM host does and "
                 "shows what it answers."};
    app.footer(
        "Texts are shown as UTF-8.\n"
        "--set NAME=VALUE gives variable NAME a current value (repeatable): an integer literal is an int, a\n"
        "decimal or exponent literal (1.5, -2e3) a double, anything else a text.  Variables without a value\n"
        "read as the int 0.\n"
        "run: the method runs on the builtins of the reference host: --set gives host values, --device the\n"
        "device's values (which start as a copy of the host values), --answer answers the prompts in order\n"
        "(\"cancel\" or a value as for --set; acknowledge and selectFromList take an int), --abort-after N\n"
        "makes isAbortPending answer true from its N-th call on, --parameter gives the method object its named\n"
        "parameters in order (VALUE: the empty name; NAME=VALUE: split at the first \"=\"; the value as for --set).\n"
        "Numbers are decimal, whatever zeros lead them.\n"
        "Exit status: 0 success (for run: the transcript was printed, whatever the method's result); 1 failure\n"
        "(module, registry file, host error, registration result not 0, out of memory, output that cannot be\n"
        "written); 2 wrong arguments (unknown subcommand, object, method or variable, bad option value).");
    std::string modulePath = defaultModulePath();
    app.add_option("--module", modulePath, "the module file to load (default: " + std::string(kModuleFileName) +
                                               " beside ddhost)");
    app.require_subcommand(1);

    auto* info = app.add_subcommand("info", "the information object's answers and the module's resources");
    bool infoJson = false;
    info->add_flag("--json", infoJson, "JSON instead of text");
    auto* objects = app.add_subcommand("objects", "identifier, kind and name of every defined object");

    std::string target;
    std::vector<std::string> sets;
    bool json = false;
    auto* show = app.add_subcommand("show", "one object's attributes, and its validity where it has one");
    show->add_option("object", target, "the object's name or identifier")->required();
    show->add_option("--set", sets, "a variable's current value, NAME=VALUE")->allow_extra_args(false);
    show->add_flag("--json", json, "JSON instead of text");

    auto* dump = app.add_subcommand("dump", "every object in identifier order, then the registrations");
    dump->add_option("--set", sets, "a variable's current value, NAME=VALUE")->allow_extra_args(false);
    dump->add_flag("--json", json, "JSON instead of text");

    RunOptions runOptions;
    auto* runCommand = app.add_subcommand("run", "run one method and show every builtins call it made");
    runCommand->add_option("method", runOptions.target, "the method's name or identifier")->required();
    runCommand->add_option("--set", runOptions.sets, "a host value, NAME=VALUE")->allow_extra_args(false);
    runCommand->add_option("--device", runOptions.devices, "a device value, NAME=VALUE")->allow_extra_args(false);
    runCommand->add_option("--answer", runOptions.answers, "the answer to the next prompt: cancel or a value")
        ->allow_extra_args(false);
    runCommand->add_option("--abort-after", runOptions.abortAfter, "isAbortPending answers true from its N-th call on");
    runCommand->add_flag("--ignore-abort", runOptions.ignoreAbort, "run with ignoreAbort true");
    runCommand->add_option("--argument", runOptions.argument, "the method argument (default 0)");
    runCommand->add_option("--parameter", runOptions.parameters, "a named parameter of the method, VALUE or NAME=VALUE")
        ->allow_extra_args(false);
    runCommand->add_flag("--json", runOptions.json, "JSON instead of text");

    std::string registryFile = "ddhost-registry.txt";
    const std::string registryHelp =
        "the file that holds the registry between runs: loaded when it exists, saved afterwards "
        "(default: ddhost-registry.txt in the current directory)";
    auto* reg = app.add_subcommand("register", "call DllRegisterServer and show the registration key");
    reg->add_option("--registry", registryFile, registryHelp);
    auto* unreg = app.add_subcommand("unregister", "call DllUnregisterServer and show the registration key");
    unreg->add_option("--registry", registryFile, registryHelp);

    for (auto* sub : {info, objects, show, dump, runCommand, reg, unreg}) sub->fallthrough();

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return printHelp(app, e);
    } catch (const CLI::CallForAllHelp& e) {
        return printHelp(app, e);
    } catch (const CLI::ParseError& e) {
        if (const auto name = unknownSubcommand(app)) {
            std::string names;
            for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; }))
                names += (names.empty() ? "" : ", ") + sub->get_name();
            printMessage("unknown subcommand \"" + *name + "\" (the subcommands are " + names + ")");
        } else {
            printMessage(e.what());
            std::cerr << "Run with --help for more information.\n";
        }
        return kExitUsage;
    }

    try {
        if (*info) return runInfo(modulePath, infoJson);
        if (*objects) return runObjects(modulePath);
        if (*show) return runShow(modulePath, target, sets, json);
        if (*dump) return runDump(modulePath, sets, json);
        if (*runCommand) return runMethod(modulePath, runOptions);
        if (*reg) return runRegistration(modulePath, registryFile, true);
        if (*unreg) return runRegistration(modulePath, registryFile, false);
    } catch (const UsageError& e) {
        printMessage(e.what());
        return kExitUsage;
    } catch (const std::bad_alloc&) {
        printMessage("out of memory");
        return kExitFailure;
    } catch (const std::exception& e) {
        printMessage(e.what());
        return kExitFailure;
    }
    return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    // A write beyond the file size limit (ulimit -f) fails with EFBIG and
    // is reported like any failed write, instead of ending ddhost.
    std::signal(SIGXFSZ, SIG_IGN);
    // Standard error would flush standard output before each message, where
    // a failure could not be told: printMessage flushes it instead.
    std::cerr.tie(nullptr);
    const bool outputClosed = holdClosedOutputs();
    int status = kExitFailure;
    try {
        status = runCommandLine(argc, argv);
    } catch (const std::bad_alloc&) {
        printMessage("out of memory");
    }
    return finishOutput(status, outputClosed);
}

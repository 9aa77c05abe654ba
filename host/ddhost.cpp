// ddhost: loads the attribute calculation module as a DTM host does and
// shows what it answers.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <limits>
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
// printable are escaped, so a message never holds control bytes.
void printMessage(std::string_view message) { std::cerr << "ddhost: " << escapeUnprintable(message) << "\n"; }

// The texts that the module reported to the host's error log.
void printReportedErrors(const Session& session) {
    for (const auto& text : session.host().errors()) printMessage("module reported: " + utf8(text));
}

// Validity where the kind has one.
std::optional<bool> validityOf(Session& session, CDDObject& object) {
    if (!hasValidity(object.getcDefinition().getKind())) return std::nullopt;
    return session.validity(object);
}

const CDDObject* lookUp(const RefHost& host, const std::string& target) {
    bool digits = !target.empty() && target.size() <= 9;
    for (char c : target) digits = digits && c >= '0' && c <= '9';
    if (digits) return host.object(std::stol(target));
    return host.findObject(target);
}

// info ----------------------------------------------------------------------------------------

int runInfo(const std::string& modulePath) {
    Module module(modulePath);
    auto info = module.information();
    auto line = [](const std::string& op, const std::string& answer) { std::cout << op << ": " << answer << "\n"; };
    auto textLine = [&](const std::string& op, const CStrPP& answer) { line(op, quoted(utf8(answer))); };
    line("GetTypeCode", std::to_string(info->GetTypeCode()));
    line("GetManufacturerId", std::to_string(info->GetManufacturerId()));
    line("GetImageId1", std::to_string(info->GetImageId1()));
    line("GetImageId2", std::to_string(info->GetImageId2()));
    textLine("GetManufacturer", info->GetManufacturer());
    line("GetIdentNumber", std::to_string(info->GetIdentNumber()));
    line("GetImageId3", std::to_string(info->GetImageId3()));
    line("GetImageId4", std::to_string(info->GetImageId4()));
    textLine("GetDeviceName", info->GetDeviceName());
    textLine("GetDescription", info->GetDescription());
    line("GetClassCode", std::to_string(info->GetClassCode()));
    textLine("GetHelpFileName", info->GetHelpFileName());
    auto role = [&](int r) {
        const CStrPP name = info->GetStandardItemName(r);
        if (name.Length() > 0) textLine("GetStandardItemName(" + std::to_string(r) + ")", name);
    };
    for (int r = 0; r <= 15; ++r) role(r);
    for (int r = 10000; r <= 10010; ++r) role(r);
    const CStrPP parameterNames = info->GetParameterNames();
    textLine("GetParameterNames", parameterNames);
    // The parameter names are joined by ","; with none, ask for the empty name.
    std::vector<std::string> names;
    const std::string& joined = parameterNames.str();
    for (std::size_t start = 0; start <= joined.size();) {
        const auto comma = joined.find(',', start);
        const auto end = comma == std::string::npos ? joined.size() : comma;
        names.push_back(joined.substr(start, end - start));
        start = end + 1;
    }
    for (const auto& name : names)
        textLine("GetParameterValue(" + quoted(cp1252ToUtf8(name)) + ")", info->GetParameterValue(CStrPP(name.c_str())));
    for (int i = 0; i <= 2; ++i)
        textLine("GetCommunicationItemName(" + std::to_string(i) + ")", info->GetCommunicationItemName(i));
    textLine("GetModuleBasePath", info->GetModuleBasePath());
    textLine("GetModulePath", info->GetModulePath());
    textLine("GetVersionLabel", info->GetVersionLabel());
    textLine("GetFileVersion", info->GetFileVersion());
    textLine("GetRevision", info->GetRevision());
    textLine("GetTechnicalDescription", info->GetTechnicalDescription());
    textLine("GetBuildTime", info->GetBuildTime());
    // The resources stand in a section of the module file.
    std::cout << "resources:\n";
    for (const std::string& resource : readModuleResources(modulePath)) std::cout << "  " << resource << "\n";
    return 0;
}

// objects -------------------------------------------------------------------------------------

int runObjects(const std::string& modulePath) {
    Session session(modulePath);
    const RefHost& host = session.host();
    for (long id : host.identifiers()) {
        const CDDDefinition& d = host.object(id)->getcDefinition();
        std::printf("%4ld  %-10s  %s\n", id, kindName(d.getKind()).c_str(), utf8(d.name()).c_str());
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
    if (json)
        std::cout << objectJson(*object, valid).dump(2) << "\n";
    else
        std::cout << objectText(*object, valid);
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
    if (json) std::cout << "{\n  \"objects\": [";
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
            std::cout << (first ? "\n    " : ",\n    ") << nestedDump(objectJson(*object, valid), 2);
        else
            std::cout << objectText(*object, valid) << "\n";
        first = false;
    }
    if (json) {
        std::cout << (first ? "]" : "\n  ]");
        const Json registrations = registrationsJson(session.host());
        for (const auto& [key, value] : registrations.items())
            std::cout << ",\n  " << Json(key).dump() << ": " << nestedDump(value, 1);
        std::cout << "\n}\n";
    } else {
        std::cout << registrationsText(session.host());
    }
    printReportedErrors(session);
    return 0;
}

// run -----------------------------------------------------------------------------------------

struct RunOptions {
    std::string target;
    std::vector<std::string> sets, devices, answers, parameters;
    int abortAfter = 0;
    bool ignoreAbort = false;
    int argument = 0;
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
    script.abortAfter = options.abortAfter;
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
                               options.argument, options.ignoreAbort, parameters);
    } catch (const AnswerError& e) {
        throw UsageError(std::string("--answer ") + e.what());
    }
    if (options.json)
        std::cout << runReportJson(report).dump(2) << "\n";
    else
        std::cout << runReportText(report);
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

std::string registryValueText(const winplat::RegistryValue& v) {
    const auto& data = v.data;
    if (v.type == REG_SZ) {
        std::string s(data.begin(), data.end());
        if (!s.empty() && s.back() == '\0') s.pop_back();
        return "REG_SZ " + quoted(cp1252ToUtf8(s));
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

void printKey(const winplat::RegistryKey& key, const std::string& indent) {
    for (const auto& v : key.values)
        std::cout << indent << (v.name.empty() ? "(default)" : cp1252ToUtf8(v.name)) << ": " << registryValueText(v)
                  << "\n";
    for (const auto& k : key.subkeys) {
        std::cout << indent << cp1252ToUtf8(k.name) << "\n";
        printKey(k, indent + "  ");
    }
}

int runRegistration(const std::string& modulePath, const std::string& registryFile, bool registering) {
    std::string error;
    // Runs on one file take turns: each loads, changes and saves in one go.
    winplat::RegistryFileLock lock;
    if (!lock.lock(registryFile, &error)) throw std::runtime_error("cannot lock registry file " + error);
    if (!winplat::loadRegistry(registryFile, &error))
        throw std::runtime_error("cannot read registry file " + error);
    Module module(modulePath);
    const std::int32_t result = registering ? module.DllRegisterServer() : module.DllUnregisterServer();
    std::printf("%s: 0x%08" PRIX32 "\n", registering ? "DllRegisterServer" : "DllUnregisterServer",
                static_cast<std::uint32_t>(result));

    std::string path = "HKEY_LOCAL_MACHINE";
    const winplat::RegistryKey snapshot = winplat::registrySnapshot();
    const winplat::RegistryKey* key = subkey(snapshot, "HKEY_LOCAL_MACHINE");
    for (const char* part : kRegistrationPath) {
        path += std::string("\\") + part;
        key = key ? subkey(*key, part) : nullptr;
    }
    std::cout << path << (key ? "" : ": no such key") << "\n";
    if (key) printKey(*key, "  ");

    if (!winplat::saveRegistry(registryFile, &error))
        throw std::runtime_error("cannot write registry file " + error);
    return result == 0 ? 0 : kExitFailure;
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
    errno = 0;
    const bool flushFailed = std::fflush(stdout) != 0;
    const int flushError = errno;
    // A descriptor closes for good only at exit; closing a duplicate shows
    // the errors that some file systems report only on close.
    const int duplicate = dup(STDOUT_FILENO);
    const bool closeFailed = duplicate >= 0 && close(duplicate) != 0;
    const int closeError = errno;
    if (flushFailed || closeFailed || std::ferror(stdout) || std::cout.bad()) {
        std::string reason;
        if (outputClosed)
            reason = ": standard output is closed";
        else if (flushFailed && flushError != 0)
            reason = std::string(": ") + std::strerror(flushError);
        else if (closeFailed)
            reason = std::string(": ") + std::strerror(closeError);
        printMessage("cannot write output" + reason);
        fail();
    }
    if (std::fflush(stderr) != 0 || std::ferror(stderr) || std::cerr.bad()) fail();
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
        "Exit status: 0 success (for run: the transcript was printed, whatever the method's result); 1 failure\n"
        "(module, registry file, host error, registration result not 0, output that cannot be written); 2 wrong\n"
        "arguments (unknown subcommand, object, method or variable, bad option value).");
    std::string modulePath = defaultModulePath();
    app.add_option("--module", modulePath, "the module file to load (default: " + std::string(kModuleFileName) +
                                               " beside ddhost)");
    app.require_subcommand(1);

    auto* info = app.add_subcommand("info", "the information object's answers");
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
    runCommand->add_option("--abort-after", runOptions.abortAfter, "isAbortPending answers true from its N-th call on")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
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
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        if (const auto name = unknownSubcommand(app)) {
            std::string names;
            for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; }))
                names += (names.empty() ? "" : ", ") + sub->get_name();
            printMessage("unknown subcommand \"" + *name + "\" (the subcommands are " + names + ")");
        } else {
            std::cerr << escapeUnprintable(e.what()) << "\nRun with --help for more information.\n";
        }
        return kExitUsage;
    }

    try {
        if (*info) return runInfo(modulePath);
        if (*objects) return runObjects(modulePath);
        if (*show) return runShow(modulePath, target, sets, json);
        if (*dump) return runDump(modulePath, sets, json);
        if (*runCommand) return runMethod(modulePath, runOptions);
        if (*reg) return runRegistration(modulePath, registryFile, true);
        if (*unreg) return runRegistration(modulePath, registryFile, false);
    } catch (const UsageError& e) {
        printMessage(e.what());
        return kExitUsage;
    } catch (const std::exception& e) {
        printMessage(e.what());
        return kExitFailure;
    }
    return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    const bool outputClosed = holdClosedOutputs();
    return finishOutput(runCommandLine(argc, argv), outputClosed);
}

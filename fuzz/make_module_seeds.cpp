// Writes the seed inputs of the module fuzzer (ModuleInput.h) into a folder:
//
//   make_module_seeds FOLDER
//
//   objects-<first>      one attribute request (through the operations in
//                        turn) and, where the kind has one, a validity
//                        request on the calculated object, for each object
//                        of a run of identifiers
//   values-<kind>        every variable that a relation depends on set to a
//                        value of one kind, then every such relation
//   method-<id>          one run of each method, with the host values and
//                        answers of its longest path where the method tests
//                        name one
//   abort-<n>            runs that stop at the n-th abort question, with and
//                        without ignoreAbort
//   tab-entry-<case>     method_set_tab_entry with its parameter in both
//                        forms, and without or with a bad one
//   wrong-class, out-of-range, context
//                        objects of another class or kind than their
//                        identifier's, identifiers outside the table,
//                        requests on a changed hostContext
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "DefinedModule.h"
#include "MethodPaths.h"
#include "ModuleInput.h"
#include "ddhost/Builtins.h"
#include "ddhost/RefHost.h"

namespace {

using namespace fuzzinput;

// Each objects-<first> seed holds the requests of up to 50 consecutive identifiers; for example,
// 120 identifiers give three files of 50, 50 and 20.
constexpr int kObjectsPerSeed = 50;

// The output folder and the host whose registered objects the seeds are built from; written counts
// the files for main's final line.
struct Seeds {
    std::string folder;
    ddhost::RefHost& host;
    int written = 0;

    // Encodes the requests back to back in their order, as the fuzzer decodes one after another,
    // and truncates any earlier file. A failed open or write throws, which main turns into status
    // 1.
    void write(const std::string& name, const std::vector<Request>& requests) {
        Writer out;
        for (const Request& r : requests) encode(out, r);
        std::ofstream file(folder + "/" + name, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(out.bytes().data()), static_cast<std::streamsize>(out.bytes().size()));
        if (!file) throw std::runtime_error("cannot write " + folder + "/" + name);
        ++written;
    }

    // Dereferences the host's object without a check, so it is called only with identifiers that
    // the host lists.
    enumDDObjectKind kindOf(long id) const { return host.object(id)->getcDefinition().getKind(); }
};

// The validity request of an object's kind, if it has one, on the
// calculated object (as a host that shows the object asks).
std::optional<Validity> validityOf(long id, enumDDObjectKind kind) {
    switch (kind) {
    case DD_KIND_VARIABLE: return Validity{ValidityKind::variable, ObjectChoice{id}, true};
    case DD_KIND_MENU: return Validity{ValidityKind::menu, ObjectChoice{id}, true};
    case DD_KIND_METHOD: return Validity{ValidityKind::method, ObjectChoice{id}, true};
    default: return std::nullopt;
    }
}

void objectSeeds(Seeds& seeds) {
    // Identifier order decides which identifiers share a seed and the names of the files.
    const std::vector<long> ids = seeds.host.identifiers();
    for (std::size_t first = 0; first < ids.size(); first += kObjectsPerSeed) {
        std::vector<Request> requests;
        for (std::size_t i = first; i < ids.size() && i < first + kObjectsPerSeed; ++i) {
            const long id = ids[i];
            // which is id % 18, so consecutive identifiers step through the eighteen operations:
            // id 20 gives which 2, that is CalculateAttributes3, and id 18 gives which 0, that is
            // CalculateAttributes1.
            requests.push_back(Attributes{static_cast<int>(id % 18), ObjectChoice{id}, 1});
            if (auto validity = validityOf(id, seeds.kindOf(id))) requests.push_back(*validity);
        }
        // Named after the run's first identifier, so the names stay apart as long as identifiers
        // do.
        seeds.write("objects-" + std::to_string(ids[first]), requests);
    }
}

void valueSeeds(Seeds& seeds) {
    const std::pair<const char*, CDDCommonVariant> kinds[] = {
        {"empty", CDDCommonVariant()},
        {"int", CDDCommonVariant(1)},
        {"long", CDDCommonVariant(static_cast<long>(-1))},
        {"float", CDDCommonVariant(2.5f)},
        {"double", CDDCommonVariant(1e300)},
        {"bool", CDDCommonVariant(true)},
        {"text", CDDCommonVariant("m\xb3")},
        {"array", CDDCommonVariant(std::vector<long>{1, 2}.data(), 2)},
    };
    // The sets keep each dependent variable and each relation once, in identifier order, even when
    // several entries name the same one.
    std::set<long> items, relations;
    for (const auto& entry : seeds.host.dependentRelations()) {
        items.insert(entry.item.getID());
        for (const auto& r : entry.relations) relations.insert(r.getID());
    }
    for (const auto& [name, value] : kinds) {
        std::vector<Request> requests;
        for (long id : items) requests.push_back(SetValue{id, value});
        // which 0 is CalculateAttributes1, asked of each relation only after every variable holds
        // this kind's value.
        for (long id : relations) requests.push_back(Attributes{0, ObjectChoice{id}, 1});
        seeds.write(std::string("values-") + name, requests);
    }
}

void methodSeeds(Seeds& seeds) {
    // A row's identifier indexes this vector directly, so every row and every listed identifier
    // must be below DD_TABLE_SIZE.
    std::vector<const methtest::Row*> rowOf(DD_TABLE_SIZE, nullptr);
    for (const auto& row : methtest::rows()) rowOf[row.id] = &row;
    for (long id : seeds.host.identifiers()) {
        if (seeds.kindOf(id) != DD_KIND_METHOD) continue;
        std::vector<Request> requests;
        Execute run{ObjectChoice{id}};
        // A method without a test row runs with no host values, answers or parameters.
        if (const methtest::Row* row = rowOf[id]) {
            for (const auto& [name, value] : row->values) requests.push_back(SetValue{seeds.host.variableId(name), value});
            for (const char* answer : row->answers) {
                const ddhost::PromptAnswer parsed = ddhost::parsePromptAnswer(answer);
                run.answers.push_back(Answer{parsed.cancel, parsed.value});
            }
            for (const auto& p : row->parameters)
                run.parameters.push_back(Parameter{p.getName().str(), CDDCommonVariant(p)});
        }
        // CopyToDevice comes after the SetValue requests, so the device starts from the same
        // values as the host.
        requests.push_back(CopyToDevice{});
        requests.push_back(run);
        // The identifier is padded to three digits, for example 42 gives method-042; snprintf cuts
        // a longer name at 15 characters.
        char file[16];
        std::snprintf(file, sizeof file, "method-%03ld", id);
        seeds.write(file, requests);
    }
}

void abortSeeds(Seeds& seeds) {
    const long calibration = seeds.host.findObject("meth_full_calibration_V0H2")->getcDefinition().getID();
    const long pointer = seeds.host.findObject("reset_pressure_pointer")->getcDefinition().getID();
    // abortAfter takes 1, 2 and 3. Each seed runs both methods with ignoreAbort false and true, so
    // it holds four runs, each answering an int 2 and then a cancel.
    for (int n = 1; n <= 3; ++n) {
        std::vector<Request> requests;
        for (long id : {calibration, pointer})
            for (bool ignore : {false, true}) {
                Execute run{ObjectChoice{id}};
                run.abortAfter = n;
                run.ignoreAbort = ignore;
                run.answers = {Answer{false, CDDCommonVariant(2)}, Answer{true}};
                requests.push_back(run);
            }
        seeds.write("abort-" + std::to_string(n), requests);
    }
}

void tabEntrySeeds(Seeds& seeds) {
    const long method = seeds.host.findObject("method_set_tab_entry")->getcDefinition().getID();
    const long entry = seeds.host.variableId("trans1_tab_entry");
    auto run = [&](std::vector<Parameter> parameters) {
        Execute e{ObjectChoice{method}};
        e.parameters = std::move(parameters);
        return e;
    };
    // The parameter as an int under the empty name, then as a named one carrying the variable's
    // identifier after that variable is set to 9.
    seeds.write("tab-entry-pair", {run({{"", CDDCommonVariant(4)}})});
    seeds.write("tab-entry-variable", {SetValue{entry, CDDCommonVariant(9)}, run({{"p", CDDCommonVariant(static_cast<int>(entry))}})});
    // No parameter, the identifier 460, the int maximum, and a text beside a second, extra
    // parameter.
    seeds.write("tab-entry-bad",
                {run({}), run({{"p", CDDCommonVariant(460)}}), run({{"", CDDCommonVariant(std::numeric_limits<int>::max())}}),
                 run({{"", CDDCommonVariant("4")}, {"x", CDDCommonVariant(900)}})});
}

void edgeSeeds(Seeds& seeds) {
    std::vector<Request> wrong;
    // shape runs 1, 4, 7, 10, 13 and 16, so the class goes through every third entry of kKinds.
    // Each shape is 1 modulo 3, so every validity request here is the method one. kind is 1 +
    // shape % 16, so shape 16 gives kind 1.
    for (long id : {1L, 20L, 143L, 582L, 823L, 865L})
        for (int shape = 1; shape <= kKindCount; shape += 3) {
            wrong.push_back(Attributes{shape % 18, ObjectChoice{id, shape}, 1});
            wrong.push_back(Validity{static_cast<ValidityKind>(shape % 3), ObjectChoice{id, shape, 1 + shape % kKindCount}});
        }
    // shape 5 is the class of kKinds[4], a method, with kind 1 (a variable) and the name "x".
    wrong.push_back(Execute{ObjectChoice{582, 1 + 4, 1, std::string("x")}});
    wrong.push_back(Execute{ObjectChoice{1}});
    seeds.write("wrong-class", wrong);

    std::vector<Request> outside;
    // By the identifier encoding, 0, 866 and 1023 fit the plain u16 form. -1 and -4095 take the
    // negative form: -4095 = -(v - 0xF000) - 1 gives v = 0xFFFE. The int limits need the 0xFFFF
    // escape and an i32.
    for (long id : {0L, 866L, 1023L, -1L, -4095L, static_cast<long>(std::numeric_limits<int>::min()),
                    static_cast<long>(std::numeric_limits<int>::max())}) {
        outside.push_back(SetValue{id, CDDCommonVariant(1)});
        // id & 15 gives 0 for the int minimum and 15 for -1. Each request is made twice.
        outside.push_back(Attributes{static_cast<int>(id & 15), ObjectChoice{id}, 2});
        outside.push_back(Validity{ValidityKind::variable, ObjectChoice{id, 1}});
        outside.push_back(Execute{ObjectChoice{id, 5}});
    }
    seeds.write("out-of-range", outside);

    // The first three requests run with hostContext -7; the method run on 864 runs with the int
    // maximum.
    seeds.write("context", {SetContext{-7}, Attributes{17, ObjectChoice{41}, 2}, Validity{ValidityKind::menu, ObjectChoice{17}, true},
                            SetContext{std::numeric_limits<int>::max()}, Execute{ObjectChoice{864}}});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_module_seeds FOLDER\n";
        return 2;
    }
    // The seeds read identifiers, kinds, names and relations from this module's reference host.
    DefinedModule<> module;
    Seeds seeds{argv[1], module.host};
    // An exception from any seed function ends the run with status 1; the files written before it
    // stay in the folder.
    try {
        objectSeeds(seeds);
        valueSeeds(seeds);
        methodSeeds(seeds);
        abortSeeds(seeds);
        tabEntrySeeds(seeds);
        edgeSeeds(seeds);
    } catch (const std::exception& e) {
        std::cerr << "make_module_seeds: " << e.what() << "\n";
        return 1;
    }
    std::cout << seeds.written << " seeds in " << seeds.folder << "\n";
    return 0;
}

// libFuzzer target: the registry file's parser on any bytes, and a round
// trip for every text that it accepts: the text is loaded from a file into
// the registry (which must then hold what the parser answered) and saved
// back to the file; the saved text must parse to the same tree, and load
// and save again unchanged.
//
// The files live in a folder of their own under $TMPDIR (default /tmp; a
// memory file system such as /dev/shm makes the saves' syncs cheap).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "win/registry.h"

namespace {

[[noreturn]] void broken(const std::string& what) {
    std::fprintf(stderr, "registry_fuzzer: %s\n", what.c_str());
    std::abort();
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) broken("cannot write " + path);
}

// The folder of the files, made at the start and removed at the end.
struct Folder {
    Folder() {
        const char* tmp = std::getenv("TMPDIR");
        path = std::string(tmp && *tmp ? tmp : "/tmp") + "/registry_fuzzer.XXXXXX";
        if (::mkdtemp(path.data()) == nullptr) broken("cannot make a folder under $TMPDIR");
        file = path + "/registry.txt";
    }
    ~Folder() {
        ::unlink(file.c_str());
        ::rmdir(path.c_str());
    }

    std::string path, file;
};

const std::string& filePath() {
    static Folder folder;
    return folder.file;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    filePath();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    winplat::RegistryKey tree;
    std::string error;
    if (!winplat::parseRegistryText(text, &tree, &error)) {
        if (error.empty()) broken("a refused text without a message");
        return 0;
    }

    const std::string& path = filePath();
    writeFile(path, text);
    if (!winplat::loadRegistry(path, &error)) broken("a parsed text does not load: " + error);
    if (!(winplat::registrySnapshot() == tree)) broken("the loaded registry differs from the parsed tree");
    if (!winplat::saveRegistry(path, &error)) broken("a loaded registry does not save: " + error);
    const std::string saved = readFile(path);
    winplat::RegistryKey again;
    if (!winplat::parseRegistryText(saved, &again, &error)) broken("a saved file does not parse: " + error);
    if (!(again == tree)) broken("a saved file parses to another tree");
    if (!winplat::loadRegistry(path, &error)) broken("a saved file does not load: " + error);
    if (!winplat::saveRegistry(path, &error) || readFile(path) != saved) broken("a saved file saves differently");
    winplat::clearRegistry();
    return 0;
}

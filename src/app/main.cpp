// Tessaro: the window when started without arguments, a headless command otherwise. This file
// is the program itself and uses no Qt: the version is told here, and the rest is in the
// modules named in app/entry.h, loaded only when needed.

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/entry.h"

namespace {

using Entry = int (*)(int, char**);

// The folder the running program file is in.
std::string programFolder() {
    char path[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    path[n] = '\0';
    const char* slash = std::strrchr(path, '/');
    return slash ? std::string(path, static_cast<std::size_t>(slash - path)) : std::string(".");
}

// The entry of a module, beside the program (a build folder) or in the program's own library
// folder (installed); null, said on standard error, when it cannot be loaded.
Entry loadEntry(const char* module, const char* entry) {
    const std::string folder = programFolder();
    const std::string candidates[] = {folder + '/' + module,
                                      folder + "/" TESSARO_MODULE_FOLDER "/" + module};
    for (const std::string& path : candidates) {
        if (::access(path.c_str(), F_OK) != 0) continue;
        void* handle = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (!handle) {
            std::fprintf(stderr, "tessaro: cannot load %s: %s\n", path.c_str(), ::dlerror());
            return nullptr;
        }
        if (void* found = ::dlsym(handle, entry)) return reinterpret_cast<Entry>(found);
        std::fprintf(stderr, "tessaro: %s has no %s\n", path.c_str(), entry);
        return nullptr;
    }
    std::fprintf(stderr, "tessaro: cannot find %s beside %s or in %s/%s\n", module, folder.c_str(),
                 folder.c_str(), TESSARO_MODULE_FOLDER);
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
        if (std::fputs("tessaro " TESSARO_VERSION "\n", stdout) < 0 || std::fflush(stdout) != 0) {
            std::fputs("tessaro: cannot write to standard output\n", stderr);
            return 1;
        }
        return 0;
    }
    const Entry commands = loadEntry(TESSARO_COMMANDS_MODULE, TESSARO_COMMANDS_ENTRY);
    if (!commands) return 1;
    const int status = commands(argc, argv);
    if (status != kForTheWindow) return status;
    const Entry window = loadEntry(TESSARO_WINDOW_MODULE, TESSARO_WINDOW_ENTRY);
    return window ? window(argc, argv) : 1;
}

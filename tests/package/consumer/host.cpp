// Loads the plugin named on the command line and calls it twice.
#include <dlfcn.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    // RTLD_NOW binds every symbol at load, so a plugin that lacks one fails here with dlerror's
    // text and status 1.
    void* plugin = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!plugin) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    using power = int (*)(double, double, double, double, char*, int);
    const auto f = reinterpret_cast<power>(dlsym(plugin, "plugin_power"));
    if (!f)
        return 1;
    char text[200];
    // The first call succeeds and returns 0; the second, with base 0, returns 1 with the fault
    // described in `text`.
    const int ok = f(2, 0, 1, 1, text, sizeof text);
    std::printf("%d %s\n", ok, text);
    const int faulted = f(0, 0, 1, 1, text, sizeof text);
    std::printf("%d %s\n", faulted, text);
    dlclose(plugin);
}

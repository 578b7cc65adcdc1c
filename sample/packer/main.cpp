// Turns the sources of the sample pack into the files that the game and the practice server read.
#include <cstdio>
#include <cstdlib>

#include "packer/Pack.h"
#include "packer/Writers.h"

int main(int argc, char** argv) try {
    using namespace kavo::packer;
    if (argc != 4) {
        std::fputs("usage: kavo_packer SOURCES OUTPUT PACKER_CODE\n", stderr);
        return EXIT_FAILURE;
    }
    Pack pack({.sources = argv[1], .output = argv[2], .code = argv[3]});
    runWriters(pack);
    const Pack::Summary summary = pack.build();

    for (const std::string& error : pack.errors()) std::fprintf(stderr, "%s\n", error.c_str());
    if (summary.made + summary.removed > 0) {
        std::fprintf(stderr, "%zu files made, %zu kept, %zu removed\n", summary.made, summary.kept, summary.removed);
    }
    return pack.errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}

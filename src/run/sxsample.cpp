// Writes a fresh sample program file with factory settings; never overwrites.
#include <cstdio>
#include <exception>

#include "target/SampleFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sxsample FILE\n");
        return 2;
    }
    try {
        sx::writeSampleFile(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sxsample: %s\n", error.what());
        return 1;
    }
    return 0;
}

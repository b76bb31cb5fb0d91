/*
 * Supplies the key scripts, the starting program file and the small file helpers that test runs
 * share. The scripts are built afresh on each call, so a caller can add keys to its own copy.
 */
#include "RunScripts.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "settingsfile/BlockLayout.h"
#include "settingsfile/SampleFile.h"

namespace sx::test {

namespace fs = std::filesystem;

namespace scripts {

KeyScript normalRun() {
    return KeyScript().type("\r10:00\rSECRET\rSECRET\r");
}

KeyScript allRun() {
    // With the backspace rubbing out the b before it, the first password entry comes to abcd, the
    // same as the repeat.
    return KeyScript()
        .type("\r99:99\r00:30\rab\bbcd\rabcd\r")
        .type("00:20\r8\ry\r06:02\r00:00\r\rrl\r3\rcd\rh\r");
}

KeyScript helpScrolling() {
    KeyScript scrolling = KeyScript().down().down().up().snapshot();
    for (int i = 0; i < 6; ++i) {
        scrolling.down();
    }
    return scrolling.snapshot().type("!\r");
}

}  // namespace scripts

Bytes startBytes(bool mismatchedDate) {
    Bytes bytes = sampleFileBytes();
    if (mismatchedDate) {
        // Copies seven characters without the string's terminating zero, over the old date in
        // place, so the file keeps its length.
        std::copy_n("12may90", 7, bytes.begin() + offsets::versionDate);
    }
    return bytes;
}

void writeBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

Bytes readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file gives an empty result rather than an error, so a comparison with expected
    // bytes fails in the ordinary way.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

fs::path makeTempDir(const char* prefix) {
    std::random_device random;
    for (;;) {
        fs::path candidate = fs::temp_directory_path() / (prefix + std::to_string(random()));
        // create_directory returns false when the folder is already there, and another number is
        // tried; other failures throw, which ends the loop.
        if (fs::create_directory(candidate)) {
            return candidate;
        }
    }
}

}  // namespace sx::test

/*
 * Builds key scripts and starting file bytes for the runs, and moves bytes between memory and
 * disk. Streams are opened in binary mode, so a file read back compares byte for byte with what
 * was written.
 */
#include "RunScripts.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "settingsfile/BlockLayout.h"
#include "settingsfile/SampleFile.h"
#include "support/AnswerKeys.h"

namespace sx::test {

namespace fs = std::filesystem;

namespace scripts {

KeyScript normalRun() {
    using Q = QuestionId;
    // The carriage return inside the password answer ends the first entry, so one answer also
    // fills the re-type prompt.
    return KeyScript().type(
        answerKeys({}, {{Q::lockTimeout, "10:00"}, {Q::password, "SECRET\rSECRET"}}));
}

KeyScript allRun() {
    return KeyScript().type(answerKeys({.all = true}, allRunAnswers()));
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
        // Overwrites exactly seven characters, without the literal's closing zero, so the length
        // and later offsets stay the same.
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
    // A file that cannot be opened gives an empty vector.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

fs::path makeTempDir(const char* prefix) {
    std::random_device random;
    for (;;) {
        fs::path candidate = fs::temp_directory_path() / (prefix + std::to_string(random()));
        // False means the folder already exists, so another number is drawn.
        if (fs::create_directory(candidate)) {
            return candidate;
        }
    }
}

}  // namespace sx::test

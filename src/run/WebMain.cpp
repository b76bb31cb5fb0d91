// The page's entry: a run each time the page asks for one, on the folder of the files given to
// the page, and the page told how it ended and which file it may offer to save.
#include <emscripten.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/GlyphTable.h"
#include "platform/Utf8.h"
#include "platform/web/PageFolder.h"
#include "platform/web/WebPlatform.h"
#include "run/RunDriver.h"
#include "screen/Names.h"
#include "settingsfile/SampleFile.h"

namespace {

sx::web::PageFolder& folder() {
    static sx::web::PageFolder files;
    return files;
}

// clang-format off
// Waits until the page starts a run; returns the length of its command tail in UTF-8 bytes.
EM_ASYNC_JS(int, page_next_run, (), {
    return await Module.page.nextRun();
});

EM_JS(void, page_command_tail, (char* buffer, int size), {
    stringToUTF8(Module.page.commandTail(), buffer, size);
});

// The file the page may offer to save (number 0: none), with its bytes.
EM_JS(void, page_offer, (unsigned id, const char* name, const std::uint8_t* bytes, int size), {
    Module.page.offer(id, id ? UTF8ToString(name) : null, HEAPU8.slice(bytes, bytes + size));
});

EM_JS(void, page_run_ended, (int exitCode, const char* text), {
    Module.page.runEnded(exitCode, UTF8ToString(text));
});
// clang-format on

std::string nextCommandTail() {
    std::string tail(static_cast<std::size_t>(page_next_run()) + 1, '\0');
    page_command_tail(tail.data(), static_cast<int>(tail.size()));
    tail.resize(std::strlen(tail.c_str()));
    return tail;
}

// The run's file as the folder names it, where the name found one.
std::string folderName(const sx::RunOutcome& outcome) {
    auto file = outcome.fileName.empty() ? nullptr : folder().find(outcome.fileName);
    return file ? file->name : outcome.fileName;
}

// Text from the screen (a failure's place names the file as shown) is CP437; the page's text
// is UTF-8.
std::string utf8OfScreenText(std::string_view text) {
    std::string utf8;
    for (char c : text) {
        sx::appendUtf8(utf8, sx::unicodeOf(static_cast<std::uint8_t>(c)));
    }
    return utf8;
}

void offerUnsaved() {
    auto unsaved = folder().unsaved();
    page_offer(unsaved ? unsaved->id : 0, unsaved ? unsaved->name.c_str() : nullptr,
               unsaved ? unsaved->bytes.data() : nullptr,
               unsaved ? static_cast<int>(unsaved->bytes.size()) : 0);
}

void tellPage(sx::RunOutcome outcome) {
    outcome.failure = sx::FileStatus(utf8OfScreenText(outcome.failure.cause()),
                                     utf8OfScreenText(outcome.failure.place()));
    std::string text = sx::outcomeText(outcome, folderName(outcome));
    offerUnsaved();
    page_run_ended(outcome.exitCode, text.c_str());
}

}  // namespace

// The page hands over a file it was given, and asks for a fresh sample file; each returns the
// file's number in the folder and tells the page again what it may offer to save, since a file
// given again is no longer the one a run changed. The page asks too whether a command tail
// makes a run ask every question. All are called straight through the module's exports, also
// while a run waits for a key.
extern "C" EMSCRIPTEN_KEEPALIVE unsigned sx_add_file(const char* name, const std::uint8_t* bytes,
                                                     int size) {
    unsigned id = folder().add(name, std::vector<std::uint8_t>(bytes, bytes + size));
    offerUnsaved();
    return id;
}

extern "C" EMSCRIPTEN_KEEPALIVE unsigned sx_add_sample() {
    unsigned id = folder().add(std::string(sx::productName) + ".com", sx::sampleFileBytes());
    offerUnsaved();
    return id;
}

extern "C" EMSCRIPTEN_KEEPALIVE int sx_asks_every_question(const char* tail) {
    return sx::modesFromCommandTail(tail).all ? 1 : 0;
}

int main() {
    static sx::web::WebPlatform web(folder());
    for (;;) {
        std::string tail = nextCommandTail();
        sx::RunOutcome outcome = sx::runWithOutcome(web.platform(), tail);
        web.show();
        tellPage(outcome);
    }
}

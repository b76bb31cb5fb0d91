// The page's entry: a run each time the page asks for one, on the folder of the files given to
// the page, and the page told how it ended and which file it may offer to save.
#include <emscripten.h>

#include <cstdint>
#include <cstring>
#include <string>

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

EM_JS(void, page_run_ended, (int exitCode, const char* text, const char* saveName,
                             const std::uint8_t* bytes, int size), {
    Module.page.runEnded(exitCode, UTF8ToString(text), saveName ? UTF8ToString(saveName) : null,
                         HEAPU8.slice(bytes, bytes + size));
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

void tellPage(const sx::RunOutcome& outcome) {
    std::string text = sx::outcomeText(outcome, folderName(outcome));
    auto unsaved = folder().unsaved();
    page_run_ended(outcome.exitCode, text.c_str(), unsaved ? unsaved->name.c_str() : nullptr,
                   unsaved ? unsaved->bytes.data() : nullptr,
                   unsaved ? static_cast<int>(unsaved->bytes.size()) : 0);
}

}  // namespace

// The page hands over a file it was given, and asks for a fresh sample file. Both are called
// straight through the module's exports, also while a run waits for a key.
extern "C" EMSCRIPTEN_KEEPALIVE void sx_add_file(const char* name, const std::uint8_t* bytes,
                                                 int size) {
    folder().add(name, std::vector<std::uint8_t>(bytes, bytes + size));
}

extern "C" EMSCRIPTEN_KEEPALIVE void sx_add_sample() {
    folder().add(std::string(sx::productName) + ".com", sx::sampleFileBytes());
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

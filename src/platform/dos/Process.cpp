/*
 * Reads the command tail and ends the process, normally or after a fault. Both ends go through
 * endProcess, which runs no destructors and so gives the interrupt vectors back itself: one left
 * pointing into memory DOS has freed would crash the machine at the next interrupt.
 */
#include "platform/dos/Process.h"

#include <cstring>

#include "platform/dos/BiosCalls.h"
#include "platform/dos/DosCalls.h"
#include "platform/dos/InterruptHooks.h"
#include "platform/dos/MemoryUse.h"
#include "platform/dos/SpeakerTones.h"

extern "C" char dos_command_tail[];  // a copy of PSP:0080, made by the start-up code

namespace sx::dos {
namespace {

void writeError(const char* text) {
    writeFile(standardError, text, static_cast<std::uint16_t>(std::strlen(text)));
}

}  // namespace

std::string_view commandTail() {
    constexpr std::size_t longest = 126;  // the PSP's 128 bytes less the length and the CR
    // Read as unsigned, or a length byte from 0x80 up would turn into a huge size.
    std::size_t length = static_cast<unsigned char>(dos_command_tail[0]);
    return {dos_command_tail + 1, length < longest ? length : longest};
}

void endProcess(std::uint8_t exitCode) {
    recordMemoryUse();
    stopTones();
    restoreBreakVector();
    terminate(exitCode);
}

void stopProgram(const char* reason) {
    bios::setCursorPosition(24, 0);
    bios::setCursorShape(bios::videoState().mode == 7 ? 0x0B0C : 0x0607);
    writeError("\r\nSXSetup stopped: ");
    writeError(reason);
    writeError("\r\n");
    endProcess(255);
}

}  // namespace sx::dos

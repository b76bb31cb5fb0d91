#pragma once

#include <string>
#include <string_view>

namespace sx {

// What follows the version line(s) of every program's --version: the copyright, the licence
// and what the licence allows.
inline constexpr std::string_view copyrightNotice =
    "Copyright (c) 2026 The SXSetup developers\n"
    "License Expat (MIT): see the file LICENSE that comes with the source.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// sxsetup's usage, under the name by which its system starts it ("sxsetup", "SXSETUP"), with
// its system's last line: what the program needs there and where its manual is.
inline std::string setupUsage(std::string_view programName, std::string_view systemLine) {
    std::string usage = "Usage: ";
    usage += programName;
    usage +=
        " [-all]\n"
        "Asks for a Sentinex program file's settings and writes the changed ones.\n"
        "  -all    ask every question, not only the lock time-out and the password\n";
    usage += systemLine;
    return usage;
}

}  // namespace sx

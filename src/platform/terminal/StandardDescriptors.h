#pragma once

namespace sx {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, so that no file the
// program opens later becomes its standard input, output or error. Called first thing in
// main; false when a closed one cannot be opened.
bool openStandardDescriptors();

}  // namespace sx

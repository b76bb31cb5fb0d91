#pragma once

#include <cstdint>
#include <vector>

namespace sx {

// A stand-in program file with the factory settings of the field table and no passwords.
std::vector<std::uint8_t> sampleFileBytes();

}  // namespace sx

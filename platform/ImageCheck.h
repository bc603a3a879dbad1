#pragma once

#include <string_view>

namespace platform {

// Whether a TGA, PNG or JPEG file is sound in everything that the decoder takes on trust.
bool IsSafeToDecode(std::string_view file);

} // namespace platform

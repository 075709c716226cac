#pragma once

#include <sys/types.h>

namespace quindle {

// What a file of another kind than a regular file is ("a folder", "a FIFO", "a device", ...),
// for a message that refuses to read it.
const char* FileKindOf(mode_t mode);

}  // namespace quindle

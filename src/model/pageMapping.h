#pragma once

#include <cstddef>

// Maps the whole pages of [data, data + bytes) in one call, rather than one
// fault per page at their first write; large ranges only, and where the
// system cannot, the writes fault the pages in as usual. The contents stay.
void mapForWriting(void* data, size_t bytes);

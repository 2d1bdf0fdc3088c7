/*
 * Asks the kernel to map a buffer's pages ahead of writing; without MADV_POPULATE_WRITE it does
 * nothing.
 */
#include "model/pageMapping.h"

#include <QtGlobal>

#include <sys/mman.h>
#include <unistd.h>

void mapForWriting(void* data, size_t bytes)
{
#ifdef MADV_POPULATE_WRITE
    static const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const size_t from = (reinterpret_cast<size_t>(data) + page - 1) & ~(page - 1);
    const size_t to = (reinterpret_cast<size_t>(data) + bytes) & ~(page - 1);
    // Adding on this side avoids an unsigned wrap when to lies below from.
    if (to >= from + 16 * page)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}

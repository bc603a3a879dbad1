// A library loaded at run time, with thread-local storage of its own: the C library gives each thread its
// block of it from the heap, on the thread's first use.
#include <cstdint>

namespace {
thread_local char store[24];
}

extern "C" __attribute__((visibility("default"))) uintptr_t ThreadStoreAddress()
{
    store[0] = 1;
    return reinterpret_cast<uintptr_t>(store);
}

// What the kernel tells of a process, for tests and benchmarks that watch a server from outside:
// its memory, its open files, and room for more files in this one.
#pragma once

#include <cstddef>

namespace varn::test {

// The resident size of a process in kB ("VmRSS"), or its peak ("VmHWM"); 0 when it cannot be read.
long residentKb(int pid, const char* field = "VmRSS");
// The files (sockets among them) the process has open; 0 when they cannot be read.
size_t openFiles(int pid);
// Raises this process's soft open-file limit to at least the count, as far as the hard limit
// lets it; false when that is too low.
bool raiseOpenFileLimit(size_t count);

}  // namespace varn::test

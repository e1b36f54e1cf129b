#pragma once

namespace loaded {

// The address of `name` in the shared library `file` (its soname), provided a
// library of the process, such as a Qt plugin, has already loaded it; nullptr
// otherwise. Never loads a second copy. For the few functions the program
// needs from libraries it does not link, so they cost nothing at start.
void* symbol(const char* file, const char* name);

} // namespace loaded

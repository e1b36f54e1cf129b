#include "core/compounds/loadedlibrary.h"

#include <dlfcn.h>

namespace loaded {

void* symbol(const char* file, const char* name)
{
    // RTLD_NOLOAD: a handle only to a library already in the process (the
    // reference it takes is never given back, as the library never unloads).
    void* library = dlopen(file, RTLD_LAZY | RTLD_NOLOAD);
    return library ? dlsym(library, name) : nullptr;
}

} // namespace loaded

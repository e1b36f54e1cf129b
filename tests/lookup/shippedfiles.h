#pragma once

// The guard over the shipped reference files now lives with the other test
// helpers, so that every test folder can use it.
#include "support/shippedfiles.h"

#include "core/compounds/lookups.h"

namespace shipped {

// The name search over the shipped files, as the name window asks it: the
// formula found, or empty.
inline QString formulaOfName(const QString& name)
{
    const refdb::Answer answer = lookups::formulaOfName(refdb::ReferenceDb(folder()), name);
    if (const auto* found = std::get_if<refdb::Found>(&answer))
        return found->value.toString();
    return {};
}

} // namespace shipped

// The name of the routine a fault leaves. Each routine of the libraries
// runs its body through named_routine(__func__, ...), so a fault carries the
// name the caller called (cdiv_dbl), not that of the template serving both
// precisions, nor that of a routine called on the way. Nothing is done
// unless a fault passes: the try costs no time on the way through.
#pragma once

#include "xmath/fault.hpp"

namespace xmath {

template <class Body>
inline decltype(auto) named_routine(const char* name, Body&& body)
{
    try {
        return body();
    } catch (fault& f) {
        f.set_routine(name);
        throw;
    }
}

}  // namespace xmath

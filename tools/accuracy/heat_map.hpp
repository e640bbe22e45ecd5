// Heat maps of the error over the complex plane, as PNG pictures.
#pragma once

#include <string>

namespace accuracy {

// Writes DIR/<name>.png for cacos (and the C library's, cacos_clib), casin,
// catan and cpow, and the legend DIR/legend.png; 0 on success.
int maps(const std::string& dir);

}  // namespace accuracy

// XMATH_API marks what the libraries export. They are built with hidden
// symbols (-fvisibility=hidden), so in a shared build only the routines
// declared with it, and the fault type, are visible to a program.
#pragma once

#if defined(__GNUC__) || defined(__clang__)
#define XMATH_API __attribute__((visibility("default")))
#else
#define XMATH_API
#endif

// Prints the version the headers give.
#include <cstdio>

#include <xmath/version.hpp>

int main() { std::printf("%d.%d.%d\n", XMATH_VERSION_MAJOR, XMATH_VERSION_MINOR, XMATH_VERSION_PATCH); }

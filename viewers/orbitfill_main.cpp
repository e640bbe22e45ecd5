// orbitfill: the filled Julia set of z -> z^2 + c, run as a program of the
// system (its body is in orbitfill.cpp, where the tests reach it).
#include "orbitfill.hpp"
#include "xmath/program.hpp"

int main() { return xmath::run_program("orbitfill", "cplxlib", xmath::viewers::orbitfill_body); }

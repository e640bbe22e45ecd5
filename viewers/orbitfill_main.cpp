#include "orbitfill.hpp"
#include "xmath/program.hpp"

int main() { return xmath::run_program("orbitfill", "cplxlib", xmath::viewers::orbitfill_body); }

// rootbasin: the basins of Newton's method for z^4 = 1, run as a program of
// the system (its body is in rootbasin.cpp, where the tests reach it).
#include "rootbasin.hpp"
#include "xmath/program.hpp"

int main() { return xmath::run_program("rootbasin", "cplxlib", xmath::viewers::rootbasin_body); }

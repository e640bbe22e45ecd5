#include "rootbasin.hpp"
#include "xmath/program.hpp"

int main() { return xmath::run_program("rootbasin", "cplxlib", xmath::viewers::rootbasin_body); }

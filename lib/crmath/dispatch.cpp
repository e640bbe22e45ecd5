#include "dispatch.hpp"

#ifdef XMATH_CRMATH_FMA_DISPATCH
namespace xmath::crmath::detail {
namespace {

bool cpu_has_fma()
{
    __builtin_cpu_init();   // this may run before the library's own start-up code
    return __builtin_cpu_supports("fma");
}

}  // namespace

bool use_fma = cpu_has_fma();

}  // namespace xmath::crmath::detail
#endif

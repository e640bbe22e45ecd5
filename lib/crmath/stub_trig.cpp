// Placeholder until the family lands: every call is invalid.
#include "f80.hpp"

namespace xmath::crmath {
bits80 sin(bits80) { return detail::invalid(); }
bits80 cos(bits80) { return detail::invalid(); }
bits80 tan(bits80) { return detail::invalid(); }
void sincos(bits80, bits80* s, bits80* c) { *s = *c = detail::invalid(); }
}  // namespace xmath::crmath

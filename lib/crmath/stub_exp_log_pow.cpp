// Placeholder until the family lands: every call is invalid.
#include "f80.hpp"

namespace xmath::crmath {
bits80 exp(bits80) { return detail::invalid(); }
bits80 log(bits80) { return detail::invalid(); }
bits80 pow(bits80, bits80) { return detail::invalid(); }
}  // namespace xmath::crmath

// Placeholder until the family lands: every call is invalid.
#include "f80.hpp"

namespace xmath::crmath {
bits80 atan(bits80) { return detail::invalid(); }
}  // namespace xmath::crmath

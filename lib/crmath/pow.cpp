// Placeholder until pow lands: every call is invalid.
#include "f80.hpp"

namespace xmath::crmath {
bits80 pow(bits80, bits80) { return detail::invalid(); }
}  // namespace xmath::crmath

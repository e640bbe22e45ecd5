// 64-bit FNV-1a over values fed least significant byte first, so the hash
// of the same values is the same on every machine, whatever its byte order.
#pragma once

#include <cstdint>
#include <string_view>

namespace xmath {

class fnv1a {
public:
    void add(std::uint64_t v, int bytes = 8)
    {
        for (int i = 0; i < bytes; ++i)
            byte(std::uint8_t(v >> 8 * i));
    }

    // The text and a terminating zero, so "ab" + "c" differs from "a" + "bc".
    void add(std::string_view text)
    {
        for (char c : text)
            byte(std::uint8_t(c));
        byte(0);
    }

    std::uint64_t value() const { return hash_; }

private:
    void byte(std::uint8_t b) { hash_ = (hash_ ^ b) * 0x100000001b3; }

    std::uint64_t hash_ = 0xcbf29ce484222325;
};

}  // namespace xmath

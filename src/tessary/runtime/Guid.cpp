/*
 * Converts a Guid between its fields, 16 bytes and text, and makes random ones. Byte arrays hold
 * the first three fields low byte first, while text writes them high byte first, so the two
 * constructors assemble those fields differently. NewGuid builds through the byte constructor, so
 * its bit edits follow the byte-array order.
 */
#include "tessary/runtime/Guid.h"

#include <random>

#include "tessary/runtime/Exception.h"

namespace System {
namespace {

int hexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

[[noreturn]] void throwBadFormat() {
  throw FormatException("Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx).");
}

}  // namespace

// Must stay the inverse of ToByteArray: bytes 5b ad 8f 0f give a_ = 0x0f8fad5b.
Guid::Guid(const std::array<uint8_t, 16>& bytes) noexcept
    : a_(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
         static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24),
      b_(static_cast<uint16_t>(bytes[4] | bytes[5] << 8)),
      c_(static_cast<uint16_t>(bytes[6] | bytes[7] << 8)),
      d_{bytes[8], bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]} {}

Guid::Guid(const String& text) {
  if (text.IsNull()) throw ArgumentNullException("g");
  std::u16string_view s = text.view();
  // Braces are accepted only around the dashed form: 38 characters less two leave 36, and 32
  // digits in braces fail the length check below.
  if (s.size() == 38) {
    if (s.front() != u'{' || s.back() != u'}') throwBadFormat();
    s = s.substr(1, 36);
  }
  const bool dashed = s.size() == 36;
  if (!dashed && s.size() != 32) throwBadFormat();

  // Reads the 32 digits, skipping the dashes at their fixed places in the "D" form.
  std::array<uint8_t, 16> value{};  // big-endian: the digits in the order they are written
  // Counts characters, dashes included, while digit counts hex digits. It ends at 36 or 32, the
  // checked length, so no read passes the end.
  std::size_t pos = 0;
  for (int digit = 0; digit < 32; ++digit) {
    if (dashed && (pos == 8 || pos == 13 || pos == 18 || pos == 23)) {
      if (s[pos] != u'-') throwBadFormat();
      ++pos;
    }
    int v = hexValue(s[pos++]);
    if (v < 0) throwBadFormat();
    // Two digits fill one byte, high nibble first: "d9" gives 0x0d, then 0xd9.
    value[digit / 2] = static_cast<uint8_t>(value[digit / 2] << 4 | v);
  }
  a_ = static_cast<uint32_t>(value[0]) << 24 | static_cast<uint32_t>(value[1]) << 16 |
       static_cast<uint32_t>(value[2]) << 8 | value[3];
  b_ = static_cast<uint16_t>(value[4] << 8 | value[5]);
  c_ = static_cast<uint16_t>(value[6] << 8 | value[7]);
  for (int i = 0; i < 8; ++i) d_[i] = value[8 + i];
}

Guid Guid::NewGuid() {
  // One engine per thread, seeded on that thread's first call, so concurrent calls share no state
  // and need no lock.
  thread_local std::mt19937_64 engine = [] {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
    return std::mt19937_64(seed);
  }();
  std::array<uint8_t, 16> bytes{};
  for (int i = 0; i < 16; i += 8) {
    uint64_t word = engine();
    for (int k = 0; k < 8; ++k) bytes[i + k] = static_cast<uint8_t>(word >> (8 * k));
  }
  // The third field is stored low byte first, so its high nibble lies in byte 7, not byte 6.
  bytes[7] = static_cast<uint8_t>((bytes[7] & 0x0F) | 0x40);  // version 4: the high nibble of c
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // the RFC 4122 variant
  return Guid(bytes);
}

std::array<uint8_t, 16> Guid::ToByteArray() const noexcept {
  return {static_cast<uint8_t>(a_),
          static_cast<uint8_t>(a_ >> 8),
          static_cast<uint8_t>(a_ >> 16),
          static_cast<uint8_t>(a_ >> 24),
          static_cast<uint8_t>(b_),
          static_cast<uint8_t>(b_ >> 8),
          static_cast<uint8_t>(c_),
          static_cast<uint8_t>(c_ >> 8),
          d_[0],
          d_[1],
          d_[2],
          d_[3],
          d_[4],
          d_[5],
          d_[6],
          d_[7]};
}

String Guid::ToString() const {
  static constexpr char16_t kDigits[] = u"0123456789abcdef";
  char16_t out[36];
  std::size_t pos = 0;
  // Writes exactly the given number of digits, highest first, keeping leading zeros: put(0x2a, 4)
  // shifts by 12, 8, 4 and 0 and writes "002a".
  auto put = [&](uint64_t value, int digits) {
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out[pos++] = kDigits[(value >> shift) & 0xF];
  };
  put(a_, 8);
  out[pos++] = u'-';
  put(b_, 4);
  out[pos++] = u'-';
  put(c_, 4);
  out[pos++] = u'-';
  put(static_cast<uint64_t>(d_[0]) << 8 | d_[1], 4);
  out[pos++] = u'-';
  for (int i = 2; i < 8; ++i) put(d_[i], 2);
  return String(std::u16string_view(out, 36));
}

// XORs the 16 bytes as four 32-bit words. Every field takes part and nothing else does, so equal
// Guids hash alike, as hashed containers require.
int32_t Guid::GetHashCode() const noexcept {
  uint32_t hash = a_ ^ (static_cast<uint32_t>(b_) << 16 | c_);
  hash ^= static_cast<uint32_t>(d_[0]) << 24 | static_cast<uint32_t>(d_[1]) << 16 | static_cast<uint32_t>(d_[2]) << 8 |
          d_[3];
  hash ^= static_cast<uint32_t>(d_[4]) << 24 | static_cast<uint32_t>(d_[5]) << 16 | static_cast<uint32_t>(d_[6]) << 8 |
          d_[7];
  return static_cast<int32_t>(hash);
}

}  // namespace System

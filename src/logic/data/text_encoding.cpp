/*
 * Turns raw file bytes into UTF-8 by choosing a decoding and then screening the result. A UTF-16
 * byte-order mark settles the choice; without one, bytes that pass IsValidUtf8 are kept as they
 * are and others are read as Windows-1252, which has a meaning for any byte. Both converters write
 * through AppendUtf8. A failed UTF-16 decoding and a failed binary check look the same to the
 * caller: no text.
 */
#include "logic/data/text_encoding.h"

#include <cstdint>

namespace orvane {
namespace {

// The range picks the number of bytes, and continuation bytes carry six bits each, highest first:
// 0xF6 (ö) gives 0xC0 | 0x03 and 0x80 | 0x36, the bytes C3 B6.
void AppendUtf8(std::uint32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    int follow = 0;
    if (c >= 0x80) {
      // C0 and C1 could only spell codes below 0x80, which take a single byte, so two-byte forms
      // start at C2.
      if ((c & 0xE0) == 0xC0 && c >= 0xC2) {
        follow = 1;
      } else if ((c & 0xF0) == 0xE0) {
        follow = 2;
      } else if ((c & 0xF8) == 0xF0 && c <= 0xF4) {
        // A lead byte above F4 would give a code past 0x10FFFF, the last one in Unicode.
        follow = 3;
      } else {
        return false;
      }
    }
    for (int k = 1; k <= follow; ++k) {
      // The size is tested first, so a sequence cut off by the end of the text is refused without
      // reading past it.
      if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
        return false;
      }
    }
    i += 1 + follow;
  }
  return true;
}

// A byte 0 or a control character other than tab, line feed, form feed and carriage return (and
// the end-of-file mark of old editors) is found in pictures and programs, not in text.
bool HoldsBinaryBytes(std::string_view text) {
  for (const char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 && c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r' && u != 0x1A) {
      return true;
    }
  }
  return false;
}

std::string FromWindows1252(std::string_view text) {
  // 0x80..0x9F; the five bytes the code page leaves free stand for themselves.
  static constexpr std::uint16_t kHigh[32] = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  std::string out;
  for (const char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    // 0x80 becomes 0x20AC and comes out as E2 82 AC; from 0xA0 up the byte already equals its
    // Unicode code.
    AppendUtf8(u >= 0x80 && u < 0xA0 ? kHigh[u - 0x80] : u, out);
  }
  return out;
}

std::optional<std::string> FromUtf16(std::string_view bytes, bool little_endian) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  std::string out;
  std::uint32_t high_surrogate = 0;
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    const std::uint32_t a = static_cast<unsigned char>(bytes[i]);
    const std::uint32_t b = static_cast<unsigned char>(bytes[i + 1]);
    const std::uint32_t unit = little_endian ? a | b << 8 : a << 8 | b;
    if (unit >= 0xD800 && unit < 0xDC00) {
      if (high_surrogate != 0) return std::nullopt;
      high_surrogate = unit;
      continue;
    }
    if (unit >= 0xDC00 && unit < 0xE000) {
      if (high_surrogate == 0) return std::nullopt;
      // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      AppendUtf8(0x10000 + ((high_surrogate - 0xD800) << 10) + (unit - 0xDC00), out);
      high_surrogate = 0;
      continue;
    }
    if (high_surrogate != 0) return std::nullopt;
    AppendUtf8(unit, out);
  }
  if (high_surrogate != 0) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::string> DecodeText(std::string_view bytes) {
  std::optional<std::string> text;
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    text = FromUtf16(bytes.substr(2), bytes[0] == '\xFF');
  } else {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    text = IsValidUtf8(bytes) ? std::string(bytes) : FromWindows1252(bytes);
  }
  // Screened after decoding, because plain letters in UTF-16 have a zero byte each and the raw
  // bytes would be refused.
  if (!text || HoldsBinaryBytes(*text)) return std::nullopt;
  return text;
}

}  // namespace orvane

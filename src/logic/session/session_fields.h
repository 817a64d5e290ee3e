// The fields of a lesson file, one table row each: where it lives in the file (section and key),
// what it may hold, and which member of Session it fills. The reader and the writer both walk
// these tables, so a new field is one new row (and, for a new kind of value, one new table).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "logic/session/session.h"

namespace orvane::session_fields {

// Internal values lie on 0..10; the display transform may stretch them far, as the Settings
// dialog allows (a mean within 1,000,000 of zero, over a population SD as small as it gets).
inline constexpr double kLargestShown = 1.0e6;
inline constexpr double kLargestScale = 1.0e12;

// true or false, held as 0 or 1.
struct Flag {
  std::string_view section;
  std::string_view key;
  int Session::*member;
};

// A whole number min..max.
struct Integer {
  std::string_view section;
  std::string_view key;
  int Session::*member;
  int min;
  int max;
};

// A finite number min..max, kept in single precision.
struct Real {
  std::string_view section;
  std::string_view key;
  float Session::*member;
  double min;
  double max;
};

// A text of at most max_length bytes.
struct Text {
  std::string_view section;
  std::string_view key;
  std::string Session::*member;
  std::size_t max_length;
};

// A field's text as typed: written as a whole number min..max when it is plainly one, else as the
// text itself, which may read as any number the field keeps (one above max only when the field
// does not correct it as it is typed).
struct TypedNumber {
  std::string_view section;
  std::string_view key;
  std::string Session::*member;
  int min;
  int max;
  bool corrects_above_max;  // typing a larger number leaves max in the field
};

// One of a few names, each standing for a value of an enum.
struct Choice {
  std::string_view section;
  std::string_view key;
  std::span<const std::string_view> names;  // by the enum's value
  int (*get)(const Session&);
  void (*set)(Session&, int);
};

std::span<const Flag> Flags();
std::span<const Integer> Integers();
std::span<const Real> Reals();
std::span<const Text> Texts();
std::span<const TypedNumber> TypedNumbers();
std::span<const Choice> Choices();

// The names of the measurement modes, the windows and the active window in the file.
std::span<const std::string_view> ModeNames();
std::span<const std::string_view> WindowNames();

}  // namespace orvane::session_fields

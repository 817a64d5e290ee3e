#include "framework/crt.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>

#include "base/random15.h"

namespace orvane::fw {

int Rand() {
  return ProgramRandom().Next();
}
void Srand(unsigned seed) {
  ProgramRandom().Seed(seed);
}
std::int64_t Time() {
  return static_cast<std::int64_t>(std::time(nullptr));
}

int Atoi(std::string_view) {
  return 0;
}
long Atol(std::string_view) {
  return 0;
}
double Atof(std::string_view) {
  return 0;
}

std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  char buffer[256];
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

}  // namespace orvane::fw

// libFuzzer target: the lesson-file reader takes any bytes. It must never crash, hang, leak past
// its size cap or read out of bounds (the build adds AddressSanitizer and
// UndefinedBehaviorSanitizer), and whatever it accepts must be a session it writes back and
// reads again as the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "logic/session/session_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const orvane::SessionReading reading = orvane::ReadSessionText(text);
  if (!reading.session) {
    if (reading.problem.empty()) std::abort();
    return 0;
  }
  const std::string written = orvane::WriteSessionText(*reading.session);
  const orvane::SessionReading again = orvane::ReadSessionText(written);
  if (!again.session || orvane::WriteSessionText(*again.session) != written) std::abort();
  return 0;
}

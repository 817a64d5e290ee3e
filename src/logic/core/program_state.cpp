#include "logic/core/program_state.h"

#include <new>

namespace orvane {

ProgramState::ProgramState() {
  // calloc hands back zeroed pages without touching them, so a fresh state costs no start-up time
  // for the 41 MB store; records are plain data, so zero bytes are valid records.
  void* store = std::calloc(kMaxSamples + 1, sizeof(SampleRecord));
  if (store == nullptr) throw std::bad_alloc();
  sample_store.reset(static_cast<SampleRecord*>(store));
}

std::string_view ActiveWindowTag(ActiveWindow window) {
  switch (window) {
    case ActiveWindow::kPopulation:
      return "POP";
    case ActiveWindow::kDistribution:
      return "CLT";
    case ActiveWindow::kSamples:
      return "SAMPLE";
    case ActiveWindow::kIntervals:
      return "CI";
    case ActiveWindow::kSettings:
      return "CONT_SETTINGS";
  }
  return {};
}

}  // namespace orvane

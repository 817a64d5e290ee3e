/*
 * Keeps one program-wide pointer to the current interceptor, which a setter swaps and a getter
 * reads, without owning it.
 */
#include "framework/window_interceptor.h"

namespace orvane::fw {
namespace {

WindowInterceptor* current = nullptr;

}  // namespace

// Handing back the old pointer lets the caller restore it later.
WindowInterceptor* SetWindowInterceptor(WindowInterceptor* interceptor) {
  WindowInterceptor* previous = current;
  current = interceptor;
  return previous;
}

WindowInterceptor* CurrentWindowInterceptor() {
  return current;
}

}  // namespace orvane::fw

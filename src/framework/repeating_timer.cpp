/*
 * Runs the callback on each timeout of a QTimer, until destruction ends both.
 */
#include "framework/repeating_timer.h"

#include <QTimer>

namespace orvane::fw {

struct RepeatingTimer::Impl {
  QTimer timer;
};

RepeatingTimer::RepeatingTimer(int milliseconds, std::function<void()> callback)
    : impl_(std::make_unique<Impl>()) {
  QObject::connect(&impl_->timer, &QTimer::timeout,
                   [callback = std::move(callback)] { callback(); });
  impl_->timer.start(milliseconds);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
RepeatingTimer::~RepeatingTimer() = default;

}  // namespace orvane::fw

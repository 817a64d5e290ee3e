/*
 * Pushes a wait cursor on construction and pops it on destruction, so overlapping instances nest.
 */
#include "framework/busy_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace orvane::fw {

BusyCursor::BusyCursor() {
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor() {
  QGuiApplication::restoreOverrideCursor();
}

}  // namespace orvane::fw

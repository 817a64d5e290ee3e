// Test main for suites that need the window framework: the offscreen platform by default, the
// program's own application object, and captures that keep message boxes, popup menus and modal
// dialogs from ever waiting for a user (a test that wants to see them installs its own).
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <cstdlib>

#include "framework/application.h"
#include "support/test_driver.h"

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  }
  orvane::fw::Application app(argc, argv);
  orvane::fw::testing::MessageBoxCapture message_boxes;
  orvane::fw::testing::PopupMenuCapture popup_menus;
  orvane::fw::testing::ModalCapture modal_dialogs;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

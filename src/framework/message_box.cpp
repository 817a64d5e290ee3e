// The program's message box, or its record while a test captures it.
#include "framework/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "framework/application.h"
#include "framework/window_glue.h"

namespace orvane::fw {

void ShowMessageBox(std::string_view text) {
  if (testing::MessageBoxCapture* capture = CurrentMessageBoxCapture()) {
    capture->Record(kApplicationTitle, text);
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, ToQString(kApplicationTitle), ToQString(text),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

}  // namespace orvane::fw

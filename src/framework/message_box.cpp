// The program's message box, unless an interceptor answers it.
#include "framework/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "framework/application.h"
#include "framework/browser.h"
#include "framework/window_glue.h"
#include "framework/window_interceptor.h"

namespace orvane::fw {

void ShowMessageBox(std::string_view text) {
  if (WindowInterceptor* interceptor = CurrentWindowInterceptor()) {
    if (interceptor->InterceptMessageBox(kApplicationTitle, text)) return;
  }
  ReportToBrowser("box", text);
  // A page can wait for one answer at a time: a box asked for while a dialog waits opens over that
  // dialog without waiting, and the caller goes on at once (the box has only OK to answer).
  if (InBrowser() && QApplication::activeModalWidget() != nullptr) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, ToQString(kApplicationTitle), ToQString(text),
                                QMessageBox::Ok, QApplication::activeModalWidget());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, ToQString(kApplicationTitle), ToQString(text),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

bool AskYesNo(std::string_view text) {
  if (WindowInterceptor* interceptor = CurrentWindowInterceptor()) {
    if (interceptor->InterceptMessageBox(kApplicationTitle, text)) return false;
  }
  QMessageBox box(QMessageBox::Question, ToQString(kApplicationTitle), ToQString(text),
                  QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace orvane::fw

#include "framework/file_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "framework/window_glue.h"
#include "framework/window_interceptor.h"

namespace orvane::fw {

std::optional<std::string> GetSaveFileName(const SaveFileRequest& request) {
  if (WindowInterceptor* interceptor = CurrentWindowInterceptor()) {
    std::optional<std::string> path;
    if (interceptor->InterceptSaveFile(request, path)) return path;
  }
  static QString last_folder = QDir::homePath();
  QFileDialog dialog(QApplication::activeWindow(), ToQString(request.title),
                     QDir(last_folder).filePath(ToQString(request.suggested_name)),
                     ToQString(request.filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(ToQString(request.suffix));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString chosen = dialog.selectedFiles().front();
  last_folder = QFileInfo(chosen).absolutePath();
  return FromQString(chosen);
}

// FIXME: in the browser this is the toolkit's dialog over the page's own, empty file system; a
// file from the computer needs the browser's picker (QFileDialog::getOpenFileContent), which
// answers later, and a cancelled picker may not answer at all, so the command would have to go on
// from its answer.
std::optional<std::string> GetOpenFileName(const OpenFileRequest& request) {
  if (WindowInterceptor* interceptor = CurrentWindowInterceptor()) {
    std::optional<std::string> path;
    if (interceptor->InterceptOpenFile(request, path)) return path;
  }
  static QString last_folder = QDir::homePath();
  QFileDialog dialog(QApplication::activeWindow(), ToQString(request.title), last_folder,
                     ToQString(request.filter));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // Any name may be typed: one that is not there gets the program's own answer, naming it.
  dialog.setFileMode(QFileDialog::AnyFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString chosen = dialog.selectedFiles().front();
  last_folder = QFileInfo(chosen).absolutePath();
  return FromQString(chosen);
}

}  // namespace orvane::fw

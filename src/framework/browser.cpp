#include "framework/browser.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <QByteArray>
#include <QFileDialog>
#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <cstdio>
#endif

namespace orvane::fw {

#ifdef __EMSCRIPTEN__

bool InBrowser() {
  return true;
}

void LoadBrowserFonts() {
  // The files are built into the program (see CMakeLists.txt).
  for (const char* file : {"/fonts/LiberationSans-Regular.ttf", "/fonts/LiberationSans-Bold.ttf",
                           "/fonts/DejaVuSans.ttf"}) {
    QFontDatabase::addApplicationFont(QString::fromLatin1(file));
  }
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
  QFont::insertSubstitution(QStringLiteral("Sans Serif"), QStringLiteral("DejaVu Sans"));
}

void OfferDownload(std::string_view file_name, std::string_view bytes) {
  QFileDialog::saveFileContent(
      QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())),
      QString::fromUtf8(file_name.data(), static_cast<qsizetype>(file_name.size())));
}

void ReportStatusToBrowser(std::string_view text) {
  std::printf("status: %.*s\n", static_cast<int>(text.size()), text.data());
  std::fflush(stdout);
}

void YieldToBrowser() {
  emscripten_sleep(0);
}

#else

bool InBrowser() {
  return false;
}

void LoadBrowserFonts() {}

void OfferDownload(std::string_view, std::string_view) {}

void ReportStatusToBrowser(std::string_view) {}

void YieldToBrowser() {}

#endif

}  // namespace orvane::fw

/*
 * Defines one set of functions twice and picks by __EMSCRIPTEN__ at compile time, so callers need
 * no conditionals of their own. The web versions reach the page through embedded JavaScript, the
 * toolkit and standard output; the others are empty or return false. Fonts and keyboard are set up
 * once by the Application constructor, while marks and turns serve the input hold.
 */
#include "framework/browser.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <QApplication>
#include <QByteArray>
#include <QFileDialog>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>
#include <QWindow>
#include <cstdio>
#endif

namespace orvane::fw {

#ifdef __EMSCRIPTEN__

bool InBrowser() {
  return true;
}

// Has to run before ChooseUiFont, which starts from QApplication::font(): the 9-point face set
// last here becomes the base that SetUserScale multiplies.
void LoadBrowserFonts() {
  // The files are built into the program (see CMakeLists.txt).
  for (const char* file : {"/fonts/LiberationSans-Regular.ttf", "/fonts/LiberationSans-Bold.ttf",
                           "/fonts/DejaVuSans.ttf"}) {
    QFontDatabase::addApplicationFont(QString::fromLatin1(file));
  }
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
  QFont::insertSubstitution(QStringLiteral("Sans Serif"), QStringLiteral("DejaVu Sans"));
  // The desktop's own face and size for menus, captions and dialogs.
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
}

// clang-format off
void KeepKeyboardInPage() {
  EM_ASM({
    const canvases = Module.qtContainerElements || document.querySelectorAll("canvas");
    Array.prototype.forEach.call(canvases, function(canvas) {
      canvas.addEventListener("keydown", function(event) {
        // Cancels only the browser's own focus move; the event still travels on to the toolkit's
        // handlers.
        if (event.key === "Tab") event.preventDefault();
      }, true);
    });
  });
  QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* window) {
    // Null means that no window of the program has the focus now, so the canvas must not claim it.
    if (window == nullptr) return;
    EM_ASM({
      const canvas = (Module.qtContainerElements || document.querySelectorAll("canvas"))[0];
      if (canvas && document.activeElement !== canvas) canvas.focus({preventScroll: true});
    });
  });
}
// clang-format on

void OfferDownload(std::string_view file_name, std::string_view bytes) {
  QFileDialog::saveFileContent(
      QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())),
      QString::fromUtf8(file_name.data(), static_cast<qsizetype>(file_name.size())));
}

void ReportToBrowser(std::string_view kind, std::string_view text) {
  // The views need not end in a null character, so their lengths are passed as precisions.
  std::printf("%.*s: %.*s\n", static_cast<int>(kind.size()), kind.data(),
              static_cast<int>(text.size()), text.data());
  std::fflush(stdout);
}

void MarkForBrowser(const char* name) {
  EM_ASM(
      {
        (window.orvaneMarks = window.orvaneMarks || []).push([
          UTF8ToString($0), performance.now()
        ]);
      },
      name);
}

void YieldToBrowser() {
  // Suspends the C++ stack until the browser's event loop has had its turn, then resumes here.
  emscripten_sleep(0);
}

#else

bool InBrowser() {
  return false;
}

void LoadBrowserFonts() {}

void KeepKeyboardInPage() {}

void OfferDownload(std::string_view, std::string_view) {}

void ReportToBrowser(std::string_view, std::string_view) {}

void MarkForBrowser(const char*) {}

void YieldToBrowser() {}

#endif

}  // namespace orvane::fw

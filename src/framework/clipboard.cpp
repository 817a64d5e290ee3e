/*
 * Passes pictures and text between the program and Qt's clipboard; when Qt returns no clipboard,
 * copying does nothing and reading gives an empty string.
 */
#include "framework/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "framework/window_glue.h"

namespace orvane::fw {

void CopyToClipboard(const Image& image) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setImage(image.Qt());
}

std::string ClipboardText(std::size_t max_bytes) {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return {};
  std::string text = FromQString(clipboard->text());
  // The limit counts bytes after conversion, not characters; text of exactly max_bytes stays
  // whole.
  if (text.size() > max_bytes) text.resize(max_bytes);
  return text;
}

void CopyTextToClipboard(const std::string& text) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(ToQString(text));
}

}  // namespace orvane::fw

/*
 * Hands the image's QImage to the toolkit's clipboard; a null clipboard is silently skipped.
 */
#include "framework/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

namespace orvane::fw {

void CopyToClipboard(const Image& image) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setImage(image.Qt());
}

}  // namespace orvane::fw

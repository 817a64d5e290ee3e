// An off-screen image of a fixed pixel size (32-bit RGB, opaque), created white. Window code draws
// on it through a DeviceContext; the framework's window half copies it to the screen through the
// Qt accessor. Tests read its pixels and, when enabled, its record of drawn texts.
#pragma once

#include <memory>
#include <string>

#include "framework/colour.h"
#include "framework/text_record.h"
#include "logic/base/rect.h"

class QImage;

namespace orvane::fw {

class Image {
 public:
  // An empty image (0 x 0); drawing on it does nothing.
  Image();
  // A white image of the given size (negative sizes count as 0).
  Image(int width, int height);
  ~Image();
  Image(Image&&) noexcept;
  Image& operator=(Image&&) noexcept;
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  // Replaces the contents with a white image of the given size; the text record is emptied.
  void Create(int width, int height);

  int Width() const;
  int Height() const;
  bool IsEmpty() const { return Width() == 0 || Height() == 0; }

  // The colour at (x, y); black outside the image.
  Color PixelAt(int x, int y) const;
  // The image encoded as PNG.
  std::string PngBytes() const;
  // Writes the image as PNG (replacing the file as a whole); false if the file cannot be written.
  bool SavePng(const std::string& path) const;

  // The text record is off until enabled; enabling it does not record texts drawn before.
  void EnableTextRecord(bool on = true) { record_enabled_ = on; }
  bool TextRecordEnabled() const { return record_enabled_; }
  TextRecord& Texts() { return record_; }
  const TextRecord& Texts() const { return record_; }

  // For the framework only (blitting to the screen). Window code never includes Qt. Drawing goes
  // through Qt(), which counts as drawing on the image for the change tracking below.
  QImage& Qt();
  const QImage& Qt() const;

  // Change tracking, so that the screen is asked to show only what changed. From StartTracking
  // on, DrawnOnSinceTracking tells whether anything drew on the image other than copies that
  // said which rows they changed (PixelsForCopy and NoteCopied); CopiedSinceTracking is the
  // rectangle of those rows.
  void StartTracking() {
    drawn_since_tracking_ = false;
    copied_since_tracking_ = {};
  }
  bool DrawnOnSinceTracking() const { return drawn_since_tracking_; }
  const Rect& CopiedSinceTracking() const { return copied_since_tracking_; }
  QImage& PixelsForCopy() { return *image_; }
  void NoteCopied(const Rect& changed);

 private:
  std::unique_ptr<QImage> image_;
  TextRecord record_;
  bool record_enabled_ = false;
  bool drawn_since_tracking_ = true;
  Rect copied_since_tracking_;
};

}  // namespace orvane::fw

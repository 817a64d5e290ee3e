// An off-screen image of a fixed pixel size (32-bit RGB, opaque), created white. Window code draws
// on it through a DeviceContext; the framework's window half copies it to the screen through the
// Qt accessor. Tests read its pixels and, when enabled, its record of drawn texts.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
  // rectangle of those rows, CopiedBands the same rows in a few bands, so that two changes far
  // apart (the rows of an old and a new selection) are shown without the rows between them.
  void StartTracking() {
    drawn_since_tracking_ = false;
    copied_bands_.clear();
  }
  bool DrawnOnSinceTracking() const { return drawn_since_tracking_; }
  Rect CopiedSinceTracking() const;
  const std::vector<Rect>& CopiedBands() const { return copied_bands_; }
  QImage& PixelsForCopy() { return *image_; }
  void NoteCopied(const Rect& changed);
  // Changed rows closer than this make one band: each band is a paint of its own on the screen.
  static constexpr int kBandGap = 16;

  // Row stamps, so that a copy from this image can pass over the rows that nothing drew on since
  // it last copied them, instead of comparing every row of a picture that changed in a band.
  // Every drawing stamps the rows it may have changed with a number that only grows, shared by
  // all images; Qt() stamps every row. RowsForDrawing is Qt() for a drawing that changes only
  // rows top to bottom (bottom excluded).
  QImage& RowsForDrawing(int top, int bottom);
  // The pixels, for a drawing that stamped its rows with RowsForDrawing first.
  QImage& PixelsOfStampedRows() { return *image_; }
  std::uint64_t RowStamp(int y) const {
    // Rows that Qt() resized the image to have only the stamp Qt() gave.
    const auto row = static_cast<std::size_t>(y);
    return row < row_stamps_.size() ? std::max(whole_stamp_, row_stamps_[row]) : whole_stamp_;
  }
  // A number no image has had before, given at every Create: a copy's record of its source.
  std::uint64_t Serial() const { return serial_; }

  // What a copy from another image left in a row of this one: the source, its row and columns,
  // the stamps of both rows right after. While the two stamps stand, the row still holds the
  // pixels of that source row.
  struct CopiedRow {
    std::uint64_t source_serial = 0;
    int source_row = 0;
    int source_left = 0;
    int left = 0;
    int right = 0;
    std::uint64_t source_stamp = 0;
    std::uint64_t stamp = 0;
  };
  // One record for each row.
  CopiedRow* CopyRecords();
  // Stamps one row that a copy wrote through PixelsForCopy.
  void StampCopiedRow(int y);

 private:
  std::unique_ptr<QImage> image_;
  std::uint64_t serial_ = 0;
  std::uint64_t whole_stamp_ = 0;
  std::vector<std::uint64_t> row_stamps_;
  // Qt() was called: the image may have another size now.
  bool handed_out_ = false;
  void SyncRowStamps();
  std::vector<CopiedRow> copy_records_;
  TextRecord record_;
  bool record_enabled_ = false;
  bool drawn_since_tracking_ = true;
  // Top to bottom, apart by more than a few rows.
  std::vector<Rect> copied_bands_;
};

}  // namespace orvane::fw

/*
 * Keeps an image's pixels in a QImage and dates its rows with numbers from one growing counter, so
 * that a copy can tell which rows changed. Qt() dates the whole picture, RowsForDrawing a range,
 * and StampCopiedRow a single row. Separately, NoteCopied gathers the rectangles that copies
 * changed into a few sorted bands for repainting the screen.
 */
#include "framework/image.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <algorithm>

#include "logic/base/file_replace.h"

namespace orvane::fw {
namespace {

// The last stamp given, to rows and to images (their serials).
std::uint64_t g_last_stamp = 0;

}  // namespace

Image::Image() : image_(std::make_unique<QImage>()) {}
Image::Image(int width, int height) : Image() {
  Create(width, height);
}
Image::~Image() = default;
Image::Image(Image&&) noexcept = default;
Image& Image::operator=(Image&&) noexcept = default;

void Image::Create(int width, int height) {
  *image_ = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
  image_->fill(QColor(255, 255, 255));
  record_.Clear();
  // One number serves as both serial and first stamp; the shared counter never gives it out again.
  serial_ = whole_stamp_ = ++g_last_stamp;
  row_stamps_.assign(static_cast<std::size_t>(image_->height()), whole_stamp_);
  copy_records_.clear();
}

int Image::Width() const {
  return image_->width();
}
int Image::Height() const {
  return image_->height();
}

Color Image::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return kBlack;
  const QRgb p = image_->pixel(x, y);
  return Color(qRed(p), qGreen(p), qBlue(p));
}

std::string Image::PngBytes() const {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image_->save(&buffer, "PNG");
  return bytes.toStdString();
}

bool Image::SavePng(const std::string& path) const {
  const std::string bytes = PngBytes();
  return !bytes.empty() && ReplaceFile(path, bytes).empty();
}

// Raising whole_stamp_ outdates all rows without touching row_stamps_, since RowStamp takes the
// larger of the two. The caller may resize the image through the reference after this returns, so
// fitting row_stamps_ to the height waits for SyncRowStamps.
QImage& Image::Qt() {
  drawn_since_tracking_ = true;
  whole_stamp_ = ++g_last_stamp;
  handed_out_ = true;
  return *image_;
}

QImage& Image::RowsForDrawing(int top, int bottom) {
  drawn_since_tracking_ = true;
  // Must come before the clamping below, which takes the length of row_stamps_ as the image
  // height.
  SyncRowStamps();
  top = std::max(top, 0);
  bottom = std::min(bottom, static_cast<int>(row_stamps_.size()));
  if (top < bottom) {
    std::fill(row_stamps_.begin() + top, row_stamps_.begin() + bottom, ++g_last_stamp);
  }
  return *image_;
}

// After Qt() the image may have another size: rows it gained have the stamp Qt() gave.
void Image::SyncRowStamps() {
  if (!handed_out_) return;
  row_stamps_.resize(static_cast<std::size_t>(Height()), whole_stamp_);
  handed_out_ = false;
}

Image::CopiedRow* Image::CopyRecords() {
  copy_records_.resize(static_cast<std::size_t>(Height()));
  return copy_records_.data();
}

// Leaves drawn_since_tracking_ alone, so a copy counts for the screen only through NoteCopied. The
// caller must pass a row inside the image, as y is not checked.
void Image::StampCopiedRow(int y) {
  SyncRowStamps();
  row_stamps_[static_cast<std::size_t>(y)] = ++g_last_stamp;
}
const QImage& Image::Qt() const {
  return *image_;
}

namespace {

Rect Bounding(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

constexpr std::size_t kMostBands = 8;

}  // namespace

Rect Image::CopiedSinceTracking() const {
  Rect all;
  for (const Rect& band : copied_bands_) all = all.IsEmpty() ? band : Bounding(all, band);
  return all;
}

void Image::NoteCopied(const Rect& changed) {
  if (changed.IsEmpty()) return;
  std::vector<Rect>& bands = copied_bands_;
  bands.insert(std::upper_bound(bands.begin(), bands.end(), changed,
                                [](const Rect& a, const Rect& b) { return a.top < b.top; }),
               changed);
  // Neighbours that touch or nearly do become one; too many bands, the nearest two.
  std::vector<Rect> joined;
  for (const Rect& band : bands) {
    // With a gap of 16, a band ending at 20 takes in one starting at 36 but not one at 37. The
    // order by top makes comparing with the last band enough.
    if (!joined.empty() && band.top <= joined.back().bottom + kBandGap) {
      joined.back() = Bounding(joined.back(), band);
    } else {
      joined.push_back(band);
    }
  }
  // Joins the pair with the smallest gap, the upper pair on a tie, so the fewest unchanged rows
  // are repainted.
  while (joined.size() > kMostBands) {
    std::size_t nearest = 0;
    for (std::size_t i = 1; i + 1 < joined.size(); ++i) {
      if (joined[i + 1].top - joined[i].bottom < joined[nearest + 1].top - joined[nearest].bottom)
        nearest = i;
    }
    joined[nearest] = Bounding(joined[nearest], joined[nearest + 1]);
    joined.erase(joined.begin() + static_cast<std::ptrdiff_t>(nearest) + 1);
  }
  bands = std::move(joined);
}

}  // namespace orvane::fw

// Where the picture sets write their files and the display scale they draw at:
// $ORVANE_RENDER_DIR (default /tmp) and $ORVANE_RENDER_SCALE (default 1).
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include "support/test_driver.h"

namespace orvane::testing {

inline double PictureScale() {
  const char* scale = std::getenv("ORVANE_RENDER_SCALE");
  return scale ? std::atof(scale) : 1.0;
}

// DIR/NAME.png.
inline std::string PicturePath(std::string_view name) {
  const char* dir = std::getenv("ORVANE_RENDER_DIR");
  return std::string(dir ? dir : "/tmp") + "/" + std::string(name) + ".png";
}

// DIR/PREFIXNAME_xSCALE.png, SCALE as $ORVANE_RENDER_SCALE spells it, so that the pictures of one
// set at two scales lie side by side.
inline std::string ScaledPicturePath(std::string_view prefix, std::string_view name) {
  const char* scale = std::getenv("ORVANE_RENDER_SCALE");
  return PicturePath(std::string(prefix) + std::string(name) + "_x" + (scale ? scale : "1"));
}

// Saves what the window shows, reporting a file that could not be written.
inline void SaveWindow(const fw::Dialog& window, const std::string& path) {
  EXPECT_TRUE(fw::testing::GrabWindow(window).SavePng(path)) << path;
}

}  // namespace orvane::testing

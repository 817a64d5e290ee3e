// While one exists, the mouse pointer shows that the program is busy (a long export).
#pragma once

namespace orvane::fw {

class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace orvane::fw

target_sources(orvane_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/samples_dlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/samples_drawing.cpp)

target_sources(orvane_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/distribution_animation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/distribution_controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/distribution_dlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/distribution_faces.cpp
  ${CMAKE_CURRENT_LIST_DIR}/distribution_histogram.cpp
  ${CMAKE_CURRENT_LIST_DIR}/distribution_outlines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/distribution_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/distribution_sliders.cpp)

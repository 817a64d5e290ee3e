target_sources(orvane_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/intervals_dlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/intervals_drawing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/possible_mu_drawing.cpp)

target_sources(orvane_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/binomial_dlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/population_dlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/population_drawing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/population_geometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_dlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/statistics_panel.cpp
)

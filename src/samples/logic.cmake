target_sources(orvane_logic PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sample_plot_math.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sample_series_math.cpp)

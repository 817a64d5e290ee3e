target_sources(orvane_logic PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/statistical_functions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/critical_values.cpp)

target_sources(orvane_logic PRIVATE ${CMAKE_CURRENT_LIST_DIR}/interval_logic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/interval_geometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/enlarged_interval.cpp
  ${CMAKE_CURRENT_LIST_DIR}/possible_mu.cpp)

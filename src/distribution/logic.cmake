target_sources(orvane_logic PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/histogram_math.cpp
  ${CMAKE_CURRENT_LIST_DIR}/outline_math.cpp
  ${CMAKE_CURRENT_LIST_DIR}/slider_math.cpp)

target_sources(orvane_logic PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/distribution_texts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/histogram_math.cpp
  ${CMAKE_CURRENT_LIST_DIR}/outline_math.cpp
  ${CMAKE_CURRENT_LIST_DIR}/selection_math.cpp
  ${CMAKE_CURRENT_LIST_DIR}/slider_math.cpp
  ${CMAKE_CURRENT_LIST_DIR}/standard_error_math.cpp)

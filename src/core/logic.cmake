target_sources(orvane_logic PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/program_state.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sampling_engine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/series_limits.cpp)

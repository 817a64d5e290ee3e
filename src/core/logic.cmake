target_sources(orvane_logic PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/program_state.cpp)

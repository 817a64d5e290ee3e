target_sources(orvane_logic PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/population_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/preset_shapes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/smoothing.cpp)

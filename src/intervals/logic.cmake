target_sources(orvane_logic PRIVATE ${CMAKE_CURRENT_LIST_DIR}/interval_logic.cpp)

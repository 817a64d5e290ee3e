target_sources(orvane_windows PRIVATE ${CMAKE_CURRENT_LIST_DIR}/distribution_dlg.cpp)

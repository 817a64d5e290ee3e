target_sources(orvane_windows PRIVATE ${CMAKE_CURRENT_LIST_DIR}/intervals_dlg.cpp)

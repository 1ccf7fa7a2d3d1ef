# The profile screen: its window, graph, pens and drawing help.
target_sources(lp_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/draw_help_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile_graph.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile_pens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile_window.cpp
)

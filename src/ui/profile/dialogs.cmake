# The profile dialogs: the phase dialog and the three grid dialogs.
target_sources(lp_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/phase_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid_pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modgrid_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/savegrid_dialog.cpp
)

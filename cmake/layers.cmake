# The layers of the program, read by the build (CMakeLists.txt,
# libfuzzer/CMakeLists.txt) and by the include check (check_layers.cmake).
#
#   common    the toolkit-free base: numbers, controls, forms, the Session
#   windows   one folder and one library (dorva_<folder>) per window, over
#             common; DORVA_MAY_INCLUDE_<folder> names any other window
#             folder it may also include
#   app       the run: opens every window, owns the roads between them
#   batch     a table of beams run through the windows without a screen

set(DORVA_WINDOWS rect_design tee_design rect_detailing tee_detailing section_props crack_check)
# The crack-width check uses the section formulas.
set(DORVA_MAY_INCLUDE_crack_check section_props)
# The T detailing is the rectangular detailing window with a flange.
set(DORVA_MAY_INCLUDE_tee_detailing rect_detailing)
set(DORVA_LAYERS common ${DORVA_WINDOWS} app batch)

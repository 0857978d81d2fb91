# The layers of the program, read by the build (CMakeLists.txt,
# libfuzzer/CMakeLists.txt) and by the include check (check_layers.cmake).
#
#   common    the toolkit-free base, in parts of its own (below)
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

# common/ in its parts, each a library (dorva_common_<part>) over the parts
# DORVA_COMMON_OVER_<part> names; a file belongs to the part that lists its
# name (x for x.h and x.cpp):
#   text         numbers as texts and values: errors, extended arithmetic,
#                UTF-8, symbols
#   memorial     the memorial: formulas written over Terms, its document and
#                the drawings it holds
#   files        a file written whole, a file read, the data-file format
#   forms        controls, the form with its error boundary, the calculation
#                trace, the host and the Session, hints, a window's data
#                file, what a person can do
#   engineering  traced steps several windows share
set(DORVA_COMMON_PARTS text memorial files forms engineering)
set(DORVA_COMMON_text errors ext utf8 number symbols)
set(DORVA_COMMON_memorial term choices memorial strain section_sketch detailed_section)
set(DORVA_COMMON_files file_read file_write data_file)
set(DORVA_COMMON_forms controls form form_data hints host session calc_trace person)
set(DORVA_COMMON_engineering reinforcement)
set(DORVA_COMMON_OVER_text "")
set(DORVA_COMMON_OVER_memorial text)
set(DORVA_COMMON_OVER_files text)
set(DORVA_COMMON_OVER_forms text memorial files)
set(DORVA_COMMON_OVER_engineering text memorial forms)

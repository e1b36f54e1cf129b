# The drawing module: skeletal formulas drawn by RDKit (Debian librdkit-dev,
# which ships no CMake package: its libraries are found by name), rendered to
# PNG by Qt's SVG renderer. The program opens it only when a structure is
# first drawn, so neither RDKit nor Qt's SVG module is loaded at start. It lies
# beside the program, in the build as in the installed layout.
find_path(RDKIT_INCLUDE_DIR GraphMol/MolDraw2D/MolDraw2DSVG.h PATH_SUFFIXES rdkit REQUIRED)
set(VORELLE_RDKIT_LIBRARIES)
foreach(part MolDraw2D Depictor SmilesParse GraphMol RDGeometryLib RDGeneral)
    find_library(RDKIT_${part}_LIBRARY RDKit${part} REQUIRED)
    list(APPEND VORELLE_RDKIT_LIBRARIES "${RDKIT_${part}_LIBRARY}")
endforeach()
add_library(vorelle-draw MODULE src/drawing/drawing.cpp src/core/drawing/moduleinterface.h)
target_include_directories(vorelle-draw PRIVATE src)
# RDKit's headers are a third party's: their warnings are not ours.
target_include_directories(vorelle-draw SYSTEM PRIVATE "${RDKIT_INCLUDE_DIR}")
target_link_libraries(vorelle-draw PRIVATE ${VORELLE_RDKIT_LIBRARIES} Qt6::Svg Qt6::Gui)
set_target_properties(vorelle-draw PROPERTIES PREFIX "lib" LIBRARY_OUTPUT_DIRECTORY "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}"
                                              CXX_VISIBILITY_PRESET hidden)
# Built with the program, so a build folder can always draw.
add_dependencies(vorelle vorelle-draw)

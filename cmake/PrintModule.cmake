# The print module: the system print dialog, linked to Qt's print support and
# opened by the program only when a worksheet is printed, so the print support
# library is never loaded at start. It lies beside the program (the program
# folder), in the build as in the installed layout.
find_package(Qt6 6.4 REQUIRED COMPONENTS PrintSupport)
add_library(vorelle-print MODULE src/printdialog/printdialog.cpp src/printdialog/printdialog.h)
target_include_directories(vorelle-print PRIVATE src)
target_link_libraries(vorelle-print PRIVATE Qt6::PrintSupport Qt6::Widgets)
set_target_properties(vorelle-print PROPERTIES PREFIX "lib" LIBRARY_OUTPUT_DIRECTORY "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
# Built with the program, so a build folder can always print.
add_dependencies(vorelle vorelle-print)

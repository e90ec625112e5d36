# The ZIP of the 32-bit program: lumvo1.exe with the sample record beside it, so that starting
# it from the unpacked folder shows a chart, and a short readme in Polish and English.

# The program is stripped when it is linked, not when it is packed, so that the ZIP holds the
# very file the tests ran (scripts/test-windows.sh compares the two). The 64-bit twin keeps its
# symbols for debugging.
target_link_options(lumvo1 PRIVATE -s)
install(TARGETS lumvo1 RUNTIME DESTINATION .)

# The sample record with CR LF line ends, which Notepad before Windows 10 1809 needs to show one
# number per line; the repository keeps it with LF. NEWLINE_STYLE rewrites every line end, and the
# numbers hold no @ for @ONLY to replace. A change of the record configures again.
foreach(name czas w_zad sterow wyj_obj)
  configure_file(${PROJECT_SOURCE_DIR}/examples/${name}.txt
    ${CMAKE_CURRENT_BINARY_DIR}/zip/${name}.txt @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zip/${name}.txt DESTINATION .)
endforeach()
# Already UTF-8 with a byte-order mark and CR LF (.gitattributes keeps it so): copied as it is.
install(FILES ${PROJECT_SOURCE_DIR}/examples/CZYTAJ.txt DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Lumvo1)
set(CPACK_PACKAGE_VENDOR Lumvo1)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Wykres przebiegu w układzie regulacji")
set(CPACK_SYSTEM_NAME win32)
set(CPACK_PACKAGE_FILE_NAME Lumvo1-${PROJECT_VERSION}-win32)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)

# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
# The program on Windows: a windowed executable with its icon and version information, and a
# folder that holds everything it needs besides Windows itself, packed as an NSIS installer and
# as a portable zip.

set(SMILEY_ICO ${PROJECT_SOURCE_DIR}/content/images/smiley.ico)
configure_file(${CMAKE_CURRENT_LIST_DIR}/self-rating.rc.in self-rating.rc @ONLY)
target_sources(self-rating PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/self-rating.rc)
set_target_properties(self-rating PROPERTIES WIN32_EXECUTABLE TRUE)

# The program, Qt and its plugins laid out as Qt looks for them beside the executable.
install(TARGETS self-rating RUNTIME DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
    DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
install(FILES $<TARGET_FILE:Qt6::QICOPlugin> $<TARGET_FILE:Qt6::QGifPlugin>
    DESTINATION imageformats)

# Qt's own texts (a text box's menu, for one) in each language the program is translated into.
# The catalogues are those the build found in translations/ (SELF_RATING_CATALOGUES).
foreach(catalogue ${SELF_RATING_CATALOGUES})
    string(REGEX REPLACE ".*/self-rating_(.*)\\.ts$" "\\1" language ${catalogue})
    set(qt_catalogue ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/qtbase_${language}.qm)
    if(EXISTS ${qt_catalogue})
        install(FILES ${qt_catalogue} DESTINATION translations)
    endif()
endforeach()

# The compiler's own run-time libraries, which Qt and the program link against.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The compiler does not know where ${dll} is")
    endif()
    install(FILES ${path} DESTINATION .)
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt COPYONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt DESTINATION .)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME self-rating)
set(CPACK_PACKAGE_VENDOR "The Self-rating Team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The installer's and the zip's name, without its extension; tests/windows reads them.
set(WINDOWS_PACKAGE_NAME self-rating-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_FILE_NAME ${WINDOWS_PACKAGE_NAME})
set(CPACK_PACKAGE_INSTALL_DIRECTORY Self-rating)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Self-rating)
set(CPACK_PACKAGE_EXECUTABLES self-rating Self-rating)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt)
set(CPACK_NSIS_PACKAGE_NAME Self-rating)
set(CPACK_NSIS_DISPLAY_NAME Self-rating)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_MUI_ICON ${SMILEY_ICO})
set(CPACK_NSIS_MUI_UNIICON ${SMILEY_ICO})
set(CPACK_NSIS_INSTALLED_ICON_NAME self-rating.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# A 64-bit installer, like the program: it needs no 32-bit Windows on Windows.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")

# Shipped without their symbol tables and debugging information.
install(CODE "
    file(GLOB_RECURSE binaries \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\"
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.exe\")
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \${binaries} COMMAND_ERROR_IS_FATAL ANY)
")

# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
# Debian's hardening for every optimised build: position-independent executable, stack
# protector, fortified library calls, and full RELRO with immediate binding.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
set(optimised $<NOT:$<CONFIG:Debug>>)
add_compile_options(
    $<${optimised}:-fstack-protector-strong>
    $<${optimised}:-U_FORTIFY_SOURCE>
    $<${optimised}:-D_FORTIFY_SOURCE=2>
    $<${optimised}:-Wformat>
    $<${optimised}:-Werror=format-security>
)
if(WIN32)
    # The stack protector and the fortified calls live in libssp there. Windows compilers probe
    # every large stack frame page by page already (___chkstk_ms), and MinGW's GCC 12 fails on
    # some functions when asked for stack clash protection on top.
    add_link_options($<${optimised}:-fstack-protector-strong>)
else()
    add_compile_options($<${optimised}:-fstack-clash-protection>)
    add_link_options($<${optimised}:LINKER:-z,relro,-z,now>)
endif()
# As Debian's builds do: no build path in the binary or its debug information. The build tree
# is mapped last, as the more specific of the two.
add_compile_options(
    $<${optimised}:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>
    $<${optimised}:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>
)

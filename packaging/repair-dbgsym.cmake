# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
# Run by CPack after it has made the packages. CMake 3.25's debug-symbols package lists its file
# in md5sums under the build's own path, and carries no copyright or changelog. This rebuilds it
# as Debian's own dbgsym packages are: md5sums relative to the root, the symbol file not
# executable, and the documentation folder a link to that of the package it belongs to.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "-dbgsym_.*\\.ddeb$")
        continue()
    endif()
    get_filename_component(folder "${package}" DIRECTORY)
    set(root "${folder}/dbgsym-root")
    file(REMOVE_RECURSE "${root}")
    execute_process(COMMAND dpkg-deb -R "${package}" "${root}" COMMAND_ERROR_IS_FATAL ANY)
    file(GLOB_RECURSE symbols RELATIVE "${root}" "${root}/usr/*")
    list(SORT symbols)
    set(md5sums "")
    foreach(file IN LISTS symbols)
        file(CHMOD "${root}/${file}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
        file(MD5 "${root}/${file}" sum)
        string(APPEND md5sums "${sum}  ${file}\n")
    endforeach()
    file(WRITE "${root}/DEBIAN/md5sums" "${md5sums}")
    file(CHMOD "${root}/DEBIAN/md5sums" "${root}/DEBIAN/control"
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    file(MAKE_DIRECTORY "${root}/usr/share/doc")
    file(CREATE_LINK ${CPACK_PACKAGE_NAME} "${root}/usr/share/doc/${CPACK_PACKAGE_NAME}-dbgsym"
        SYMBOLIC)
    execute_process(COMMAND find "${root}" -type d -exec chmod 0755 {} +
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND dpkg-deb --root-owner-group -Zxz -b "${root}" "${package}"
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${root}")
endforeach()

# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
# The program for the browser, over emscripten (the web preset): the core as the desktop
# compiles it, the browser's window layer of web/, and the site around them, zipped.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# As small as the compiler makes it, and with no build path in it.
add_compile_options(-Oz -flto -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
    -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)

# The catalogues of translations/: their names read into the program when it is built, the texts
# of each a file of the site of its own (catalogues/), which a page in that language alone fetches.
file(GLOB catalogues CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/*.ts)
# Beside them, in cuts/, the characters of each language whose texts need a face of their own, from
# which web/site.sh cuts that language's own face, and each language's faces.
# The faces come from the core's table of scripts to faces, which scriptfaces prints, run by node.
target_link_options(scriptfaces PRIVATE -Oz -flto -sENVIRONMENT=node -sFILESYSTEM=0
    -sMALLOC=emmalloc -sASSERTIONS=0 -sSINGLE_FILE=1)
set_target_properties(scriptfaces PROPERTIES SUFFIX .js)
add_custom_command(OUTPUT scriptfaces.json
    COMMAND scriptfaces > scriptfaces.json
    DEPENDS scriptfaces
    VERBATIM)
add_custom_command(OUTPUT catalogues.cpp
    COMMAND ${CMAKE_COMMAND} -E rm -rf cuts catalogues
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/web/catalogues.py catalogues.cpp catalogues
        cuts scriptfaces.json ${catalogues}
    DEPENDS web/catalogues.py translations/catalogues.py ${CMAKE_CURRENT_BINARY_DIR}/scriptfaces.json
        ${catalogues}
    COMMENT "Reading the catalogues into the program"
    VERBATIM)

# The core's language rule over the catalogues as a table of browser language tags, for the
# page's first script, which must know the language's catalogue and faces before the program
# (web/site.sh runs it).
add_executable(languagetable web/languagetable.cpp)
target_link_libraries(languagetable PRIVATE selfrating-core)
target_link_options(languagetable PRIVATE -Oz -flto -sENVIRONMENT=node -sFILESYSTEM=0
    -sMALLOC=emmalloc -sASSERTIONS=0 -sSINGLE_FILE=1)
set_target_properties(languagetable PROPERTIES SUFFIX .js)

add_executable(self-rating-web
    web/catalogues.h ${CMAKE_CURRENT_BINARY_DIR}/catalogues.cpp
    web/frame.cpp web/frame.h
    web/language.cpp web/language.h
    web/main.cpp
    web/document.cpp web/document.h
    web/windowops.cpp web/openwindows.h web/input.cpp web/input.h
)
target_link_libraries(self-rating-web PRIVATE selfrating-core)
# The page's double-click interval and distance, given once for the program and its tests.
file(READ ${PROJECT_SOURCE_DIR}/web/doubleclick.json double_click)
string(JSON double_click_interval GET "${double_click}" interval)
string(JSON double_click_distance GET "${double_click}" distance)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS web/doubleclick.json)
target_compile_definitions(self-rating-web PRIVATE
    DOUBLE_CLICK_INTERVAL=${double_click_interval} DOUBLE_CLICK_DISTANCE=${double_click_distance})
set_target_properties(self-rating-web PROPERTIES OUTPUT_NAME self-rating SUFFIX .js
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/program)
# No code made from strings (eval, new Function), which a strict host's policy refuses: embind's
# bindings then call through plain functions.
target_link_options(self-rating-web PRIVATE -Oz -flto -lembind -sENVIRONMENT=web -sDYNAMIC_EXECUTION=0
    -sFILESYSTEM=0 -sINITIAL_MEMORY=2MB -sALLOW_MEMORY_GROWTH=1 -sTOTAL_STACK=256KB
    -sMALLOC=emmalloc -sASSERTIONS=0 --closure 0)

# The site, and its zip with the same bytes from the same tree: what CMake does not do itself
# (cutting the fonts, the service worker's list, the zip) is web/site.sh's.
set(site_files web/index.html web/start.css web/start.js web/startwindow.mjs web/style.css
    web/loader.js web/manifest.webmanifest web/sw.js web/server/nginx.conf web/server/apache.conf)
file(GLOB site_images CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/images/*.ico
    ${PROJECT_SOURCE_DIR}/content/images/*.gif ${PROJECT_SOURCE_DIR}/content/images/smiley-*.png)
set(zip ${PROJECT_SOURCE_DIR}/build/self-rating-${PROJECT_VERSION}-web.zip)
add_custom_command(OUTPUT ${zip} site.stamp
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH}
        NODE=${CMAKE_CROSSCOMPILING_EMULATOR} ${PROJECT_SOURCE_DIR}/web/site.sh ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION}
        $<TARGET_FILE_DIR:self-rating-web> ${CMAKE_CURRENT_BINARY_DIR} ${zip}
    COMMAND ${CMAKE_COMMAND} -E touch site.stamp
    DEPENDS self-rating-web languagetable web/site.sh web/stamp.py web/icons.py ${site_files} ${site_images} ${catalogues}
    COMMENT "Making the site and its zip"
    VERBATIM)
add_custom_target(site ALL DEPENDS ${zip} site.stamp)

# What a blind user hears of the built site: Orca reading it in a headed Chromium
# (screenreader_web) and in Firefox (screenreader_firefox), on a private X session and session
# bus, in English and in Arabic (web/tests/screenreader_check.py). The settings that the
# accessibility bus's launcher writes when Orca turns accessibility on stay in memory, not in the
# user's own settings. tools/web test runs these after the browser tests.
enable_testing()
foreach(browser chromium firefox)
    # Each language, and English with the program's WebAssembly held back until the pass has been
    # round the start window that the page brings, as on a slow link (@held).
    foreach(variant en ar held)
        set(test screenreader_${browser})
        if(browser STREQUAL chromium)
            set(test screenreader_web)
        endif()
        if(NOT variant STREQUAL en)
            set(test ${test}@${variant})
        endif()
        set(language ${variant})
        set(held)
        if(variant STREQUAL held)
            set(language en)
            set(held held)
        endif()
        add_test(NAME ${test}
            COMMAND ${PROJECT_SOURCE_DIR}/tools/x-session dbus-run-session --
                ${PROJECT_SOURCE_DIR}/web/tests/screenreader_check.py
                ${CMAKE_CURRENT_BINARY_DIR}/site ${PROJECT_SOURCE_DIR}/translations ${language}
                ${browser} ${held})
        set_tests_properties(${test} PROPERTIES LABELS "screenreader;web;slow" TIMEOUT 900
            ENVIRONMENT "GSETTINGS_BACKEND=memory")
    endforeach()
endforeach()

# What a screen reader is given in Firefox: each window's dialog with its name and description,
# the focused control and the page's name, read through AT-SPI through a keyboard pass
# (web/tests/firefox_check.py), on a private X session and session bus, in English and in Arabic.
foreach(language en ar)
    set(test accessibility_firefox)
    if(NOT language STREQUAL en)
        set(test accessibility_firefox@${language})
    endif()
    add_test(NAME ${test}
        COMMAND ${PROJECT_SOURCE_DIR}/tools/x-session dbus-run-session --
            ${PROJECT_SOURCE_DIR}/web/tests/firefox_check.py ${CMAKE_CURRENT_BINARY_DIR}/site
            ${PROJECT_SOURCE_DIR}/translations ${language})
    set_tests_properties(${test} PROPERTIES LABELS "web;slow" TIMEOUT 900
        ENVIRONMENT "GSETTINGS_BACKEND=memory")
endforeach()

# WebKit, Safari's engine, through WebKitGTK: a pass by real keys (Tab and Shift+Tab round every
# window, Space and Enter) and one by real clicks, sent through the X server as a user's keyboard
# and mouse send them (web/tests/webkit_check.py), each on a private X session and session bus.
foreach(pass keys clicks)
    add_test(NAME webkit_${pass}
        COMMAND ${PROJECT_SOURCE_DIR}/tools/x-session dbus-run-session --
            ${PROJECT_SOURCE_DIR}/web/tests/webkit_check.py ${CMAKE_CURRENT_BINARY_DIR}/site
            ${PROJECT_SOURCE_DIR}/translations ${pass})
    set_tests_properties(webkit_${pass} PROPERTIES LABELS "web;slow" TIMEOUT 900
        ENVIRONMENT "GSETTINGS_BACKEND=memory")
endforeach()

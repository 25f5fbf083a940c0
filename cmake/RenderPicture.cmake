# Renders SVG to PNG at its own size, and lists in DEPFILE the other drawings that it borrows from,
# so that a change to a shared part redraws everything that uses it.

cmake_minimum_required(VERSION 3.25)

set(pending ${SVG})
set(used)
while(pending)
    list(POP_FRONT pending drawing)
    if(drawing IN_LIST used)
        continue()
    elseif(NOT EXISTS ${drawing})
        # The renderer would leave the part out without a word.
        message(FATAL_ERROR "${SVG} refers to ${drawing}, which does not exist")
    endif()
    list(APPEND used ${drawing})

    file(READ ${drawing} text)
    string(REGEX MATCHALL "(href=[\"']|url\\()[^\"'#():]+\\.svg" links "${text}")
    list(TRANSFORM links REPLACE "^(href=.|url\\()" "")
    list(REMOVE_DUPLICATES links)
    cmake_path(GET drawing PARENT_PATH folder)
    foreach(link IN LISTS links)
        cmake_path(ABSOLUTE_PATH link BASE_DIRECTORY ${folder} NORMALIZE)
        list(APPEND pending ${link})
    endforeach()
endwhile()

string(REPLACE " " "\\ " rule "${PNG}:;${used}")
list(JOIN rule " " rule)
file(WRITE ${DEPFILE} "${rule}\n")

cmake_path(GET PNG PARENT_PATH folder)
file(MAKE_DIRECTORY ${folder})
execute_process(COMMAND ${RSVG_CONVERT} --output ${PNG} ${SVG} COMMAND_ERROR_IS_FATAL ANY)

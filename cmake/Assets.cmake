# The `assets` target: turns the sources under assets/ into the files that the game loads, in
# <build>/assets. Each file has a rule of its own, so only what changed is made again.
#
#   art/**/X.svg            -> art/**/X.png  (a name starting with "_" only holds shared parts)
#   sound/X.abc             -> sound/X.wav
#   data/**, settings.json  -> copied
#   the system's font and flags -> fonts/, art/flags/

set(ASSET_SOURCE_DIR ${PROJECT_SOURCE_DIR}/assets)
set(ASSET_OUTPUT_DIR ${CMAKE_BINARY_DIR}/assets)
set(ASSET_WORK_DIR ${CMAKE_BINARY_DIR}/asset-work)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_program(SOX sox REQUIRED)
# Read by the tools above and copied, so they are the host's even when the game is cross-compiled.
find_file(SOUND_FONT TimGM6mb.sf2 PATH_SUFFIXES share/sounds/sf2 REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_path(FONT_DIR Mplus2-ExtraBold.otf PATH_SUFFIXES share/fonts/opentype/mplus REQUIRED
          NO_CMAKE_FIND_ROOT_PATH)
find_path(FLAG_DIR fr.png PATH_SUFFIXES share/iso-flags-png-320x240 REQUIRED NO_CMAKE_FIND_ROOT_PATH)

# Each of these adds a rule and appends its result to `outputs`.

macro(copy_asset source name)
    add_custom_command(
        OUTPUT ${ASSET_OUTPUT_DIR}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ASSET_OUTPUT_DIR}/${name}
        DEPENDS ${source}
        COMMENT "Copying ${name}"
        VERBATIM)
    list(APPEND outputs ${ASSET_OUTPUT_DIR}/${name})
endmacro()

macro(render_picture name)
    string(REGEX REPLACE "\\.svg$" ".png" png ${ASSET_OUTPUT_DIR}/${name})
    add_custom_command(
        OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -DRSVG_CONVERT=${RSVG_CONVERT} -DSVG=${ASSET_SOURCE_DIR}/${name}
                -DPNG=${png} -DDEPFILE=${ASSET_WORK_DIR}/${name}.d
                -P ${CMAKE_CURRENT_LIST_DIR}/RenderPicture.cmake
        DEPENDS ${ASSET_SOURCE_DIR}/${name} ${CMAKE_CURRENT_LIST_DIR}/RenderPicture.cmake
        DEPFILE ${ASSET_WORK_DIR}/${name}.d
        COMMENT "Drawing ${name}"
        VERBATIM)
    list(APPEND outputs ${png})
endmacro()

macro(render_score name)
    string(REGEX REPLACE "\\.abc$" ".wav" wav ${ASSET_OUTPUT_DIR}/${name})
    add_custom_command(
        OUTPUT ${wav}
        COMMAND ${CMAKE_COMMAND} -DABC2MIDI=${ABC2MIDI} -DFLUIDSYNTH=${FLUIDSYNTH} -DSOX=${SOX}
                -DSOUND_FONT=${SOUND_FONT} -DSCORE=${ASSET_SOURCE_DIR}/${name} -DWAV=${wav}
                -DWORK_DIR=${ASSET_WORK_DIR}/${name} -P ${CMAKE_CURRENT_LIST_DIR}/RenderScore.cmake
        DEPENDS ${ASSET_SOURCE_DIR}/${name} ${CMAKE_CURRENT_LIST_DIR}/RenderScore.cmake
        COMMENT "Recording ${name}"
        VERBATIM)
    list(APPEND outputs ${wav})
endmacro()

block()
    set(outputs)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCE_DIR} ${ASSET_SOURCE_DIR}/*)
    foreach(name IN LISTS sources)
        if(name MATCHES "^art/(.*/)?[^_/][^/]*\\.svg$")
            render_picture(${name})
        elseif(name MATCHES "^sound/.*\\.abc$")
            render_score(${name})
        elseif(name MATCHES "^data/" OR name STREQUAL "settings.json")
            copy_asset(${ASSET_SOURCE_DIR}/${name} ${name})
        endif()
    endforeach()

    foreach(font Mplus2-ExtraBold.otf Mplus2-Bold.otf)
        copy_asset(${FONT_DIR}/${font} fonts/${font})
    endforeach()

    file(GLOB flags RELATIVE ${FLAG_DIR} ${FLAG_DIR}/??.png)
    foreach(flag IN LISTS flags)
        copy_asset(${FLAG_DIR}/${flag} art/flags/${flag})
    endforeach()

    # What a deleted source left behind would hide a broken name until the next clean build.
    file(GLOB_RECURSE leftovers ${ASSET_OUTPUT_DIR}/*)
    list(REMOVE_ITEM leftovers ${outputs})
    if(leftovers)
        file(REMOVE ${leftovers})
    endif()

    add_custom_target(assets ALL DEPENDS ${outputs})
endblock()

# The web build (emscripten): the game as a page in build/web. Included twice by CMakeLists.txt:
# with QUINDLE_WEB_STEP "libraries" where the desktop build finds its libraries, and with
# "page" where it adds its executable. The libraries are those tools/web/build-deps.sh built into
# QUINDLE_WEB_DEPS.

if(QUINDLE_WEB_STEP STREQUAL "libraries")
  if(NOT QUINDLE_WEB_DEPS OR NOT EXISTS "${QUINDLE_WEB_DEPS}/.built")
    message(FATAL_ERROR "QUINDLE_WEB_DEPS must name the folder tools/web/build-deps.sh filled "
                        "(./dev web builds it), not '${QUINDLE_WEB_DEPS}'")
  endif()
  # Everything runs on WebAssembly threads and catches exceptions.
  add_compile_options(-pthread -fexceptions)
  # The toolchain's C++ library has coroutines only under std::experimental (tools/web/compat).
  include_directories(SYSTEM "${CMAKE_SOURCE_DIR}/tools/web/compat")
  add_compile_options(-Wno-deprecated-experimental-coroutine)
  add_link_options(-pthread -fexceptions)
  # The game's library is linked whole (its scripts register themselves); CMake does not know
  # how for emscripten, whose linker takes the usual flags.
  set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE
      "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
  set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
  list(PREPEND CMAKE_FIND_ROOT_PATH "${QUINDLE_WEB_DEPS}")
  set(THREADS_PREFER_PTHREAD_FLAG ON)
  find_package(Threads REQUIRED)
  find_package(yaml-cpp CONFIG REQUIRED)
  find_package(SDL2 CONFIG REQUIRED)

  function(quindle_web_library target file)
    add_library(${target} STATIC IMPORTED GLOBAL)
    set_target_properties(${target} PROPERTIES
      IMPORTED_LOCATION "${QUINDLE_WEB_DEPS}/lib/${file}"
      INTERFACE_INCLUDE_DIRECTORIES "${QUINDLE_WEB_DEPS}/include;${QUINDLE_WEB_DEPS}/include/SDL2"
      INTERFACE_LINK_LIBRARIES "${ARGN}")
  endfunction()
  quindle_web_library(ICU::uc libicuuc.a)
  quindle_web_library(Freetype::Freetype libfreetype.a)
  quindle_web_library(SDL2_image::SDL2_image libSDL2_image.a SDL2::SDL2-static)
  quindle_web_library(harfbuzz::harfbuzz libharfbuzz.a Freetype::Freetype)
  quindle_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a SDL2::SDL2-static harfbuzz::harfbuzz
                      Freetype::Freetype)
  quindle_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a SDL2::SDL2-static)
  # The desktop's header-only nlohmann-json, copied so that no other header of the machine is
  # seen by the web build.
  find_file(QUINDLE_NLOHMANN_JSON json.hpp PATHS /usr/include/nlohmann NO_CMAKE_FIND_ROOT_PATH
            REQUIRED)
  get_filename_component(nlohmann_folder "${QUINDLE_NLOHMANN_JSON}" DIRECTORY)
  file(COPY "${nlohmann_folder}" DESTINATION "${CMAKE_BINARY_DIR}/host-headers")
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${CMAKE_BINARY_DIR}/host-headers")
  if(NOT TARGET SDL2::SDL2)
    add_library(SDL2::SDL2 ALIAS SDL2::SDL2-static)
  endif()
  return()
endif()

# How a page's module is linked, the game's and its reference's alike.
set(QUINDLE_WEB_PAGE_LINK_OPTIONS
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/src/platform/web/page-library.js"
  -sENVIRONMENT=web,worker
  -sUSE_PTHREADS=1
  # The game's workers, the scene loader's and the YAML reader's (one a core) at once.
  "-sPTHREAD_POOL_SIZE=navigator.hardwareConcurrency+6"
  # The game grows its memory to about 256 MB while it starts; starting with that much costs
  # more (the whole of it is made at once) than growing does.
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB -sMAXIMUM_MEMORY=1GB
  -sMIN_WEBGL_VERSION=1
  # What SDL's browser audio calls from its JavaScript (the context resumed by the first gesture),
  # named in a file: the names start with '$', which no command line keeps whole.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/tools/web/audio-library-functions.json")

# The page: the game's module and its packed files, and the page around them.
set(out "${QUINDLE_WEB_OUTPUT}")
add_executable(quindle_web src/app/WebMain.cpp)
target_link_libraries(quindle_web PRIVATE quindle_app)
quindle_strict(quindle_web)
set_target_properties(quindle_web PROPERTIES OUTPUT_NAME quindle SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY "${out}")
# What the game reads, packed into quindle.data at the paths it reads them from (emscripten's file
# packager): the content (not the recorded plays and notes), the font and ICU's line-breaking
# data. The page places them itself from the packager's list of them (quindle-files.json), once
# the module is in (page/page.js); the packager's own loader is not used.
set(content "${CMAKE_SOURCE_DIR}/content")
# The same face as kDefaultFontFile (src/platform/sdl/RenderSettings.h), at the same path.
set(font "/usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf")
set(icu_data "${QUINDLE_WEB_DEPS}/share/icu/icudt72l.dat")
file(GLOB_RECURSE packed CONFIGURE_DEPENDS ${content}/scenes/* ${content}/pictures/*
     ${content}/sounds/*)
set(loader "${CMAKE_CURRENT_BINARY_DIR}/files-loader.js")
add_custom_command(OUTPUT ${out}/quindle.data ${out}/quindle-files.json
  COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
  COMMAND python3 ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py ${out}/quindle.data
    --preload ${content}/scenes@/content/scenes ${content}/pictures@/content/pictures
      ${content}/sounds@/content/sounds ${font}@${font} ${icu_data}@/icu/icudt72l.dat
    --js-output=${loader} --separate-metadata
  COMMAND ${CMAKE_COMMAND} -E copy ${loader}.metadata ${out}/quindle-files.json
  DEPENDS ${packed} ${font} ${icu_data} VERBATIM)
add_custom_target(quindle_files ALL DEPENDS ${out}/quindle.data ${out}/quindle-files.json)
target_link_options(quindle_web PRIVATE ${QUINDLE_WEB_PAGE_LINK_OPTIONS}
  -lidbfs.js
  # The file system, and the runtime's wait, which the page holds until the files are placed.
  -sFORCE_FILESYSTEM=1 -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency
  # The allocator for the page's questions; the C library's byte-order functions, which its
  # socket calls' JavaScript side needs.
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_htons,_ntohs)
set_property(TARGET quindle_web APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/platform/web/page-library.js)
add_dependencies(quindle_web quindle_files)

# The page around the module, copied as it is; the icons made from the title's logo.
file(GLOB page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/page/*)
set(page_outputs)
foreach(file ${page_files})
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${out}/${name} COMMAND ${CMAKE_COMMAND} -E copy ${file} ${out}/${name}
    DEPENDS ${file} VERBATIM)
  list(APPEND page_outputs ${out}/${name})
endforeach()
# The page's icon is the desktop's (the title screen's badge in a square).
set(icon_svg ${content}/pictures/ui/icon.svg)
add_custom_command(OUTPUT ${out}/icon.svg COMMAND ${CMAKE_COMMAND} -E copy ${icon_svg} ${out}/icon.svg
  DEPENDS ${icon_svg} VERBATIM)
list(APPEND page_outputs ${out}/icon.svg)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
foreach(size 192 512)
  add_custom_command(OUTPUT ${out}/icon-${size}.png
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${out}/icon-${size}.png ${out}/icon.svg
    DEPENDS ${out}/icon.svg VERBATIM)
  list(APPEND page_outputs ${out}/icon-${size}.png)
endforeach()
add_custom_target(quindle_page ALL DEPENDS ${page_outputs})
add_dependencies(quindle_web quindle_page)

# The module's function names by index, for the stacks the browser tests report when the page
# hangs (tests/web/stacks.mjs): kept in the build folder, not shipped with the page.
target_link_options(quindle_web PRIVATE --emit-symbol-map)
add_custom_command(TARGET quindle_web POST_BUILD COMMAND ${CMAKE_COMMAND} -E rename
  ${out}/quindle.js.symbols ${CMAKE_BINARY_DIR}/quindle.js.symbols VERBATIM)

# How every shipped text breaks into lines, run by Node.js on the real files: the web build's
# tests compare it with the desktop's (tests/web/line-breaks.test.mjs).
add_executable(quindle_line_breaks tests/web/LineBreaks.cpp)
target_link_libraries(quindle_line_breaks PRIVATE quindle_game quindle_platform SDL2_ttf::SDL2_ttf yaml-cpp
  ICU::uc)
quindle_strict(quindle_line_breaks)
set_target_properties(quindle_line_breaks PROPERTIES SUFFIX ".js")
target_link_options(quindle_line_breaks PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
  -sUSE_PTHREADS=1 -sALLOW_MEMORY_GROWTH=1)

# The reference for the page's start-up (bench/web/EmptySdlPage.cpp): an empty SDL2 page built
# as the game's is, in the page of the game, in its own folder (not part of build/web).
set(empty "${CMAKE_BINARY_DIR}/empty-page")
add_executable(quindle_empty_page bench/web/EmptySdlPage.cpp)
target_link_libraries(quindle_empty_page PRIVATE quindle_sdl SDL2::SDL2-static)
quindle_strict(quindle_empty_page)
set_target_properties(quindle_empty_page PROPERTIES OUTPUT_NAME empty SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY "${empty}")
target_link_options(quindle_empty_page PRIVATE ${QUINDLE_WEB_PAGE_LINK_OPTIONS})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/src/platform/web/page/index.html")
file(READ "${CMAKE_SOURCE_DIR}/src/platform/web/page/index.html" empty_html)
# The same page with the empty module, which reads no files and keeps no saves.
string(REPLACE
       "<script src=\"page.js\" data-files=\"quindle.data\" data-file-list=\"quindle-files.json\" data-storage=\"/saves\">"
       "<script src=\"page.js\" data-module=\"empty.js\">" empty_html "${empty_html}")
if(NOT empty_html MATCHES "data-module=\"empty.js\"")
  message(FATAL_ERROR "the page's script element is not the one the empty page replaces")
endif()
file(WRITE "${empty}/index.html" "${empty_html}")
configure_file("${CMAKE_SOURCE_DIR}/src/platform/web/page/page.js" "${empty}/page.js" COPYONLY)

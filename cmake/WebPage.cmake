# build/web/sxsetup.html: the core's sources as their folders list them, with the web platform
# layer and entry point, compiled by emcc into one page that holds its script, WebAssembly,
# styles and font. emcc's optimizer needs Debian's acorn module, which only Debian's own node
# finds by itself: every emcc call gets NODE_PATH.
# Link-time optimisation takes the page from 218 to 161 KB (85 to 72 KB compressed).
set(CMAKE_CXX_FLAGS "${CMAKE_CXX_FLAGS} -fno-exceptions -fno-rtti -flto")
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -DNDEBUG")
set(sx_emcc_env ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_COMPILER_LAUNCHER ${sx_emcc_env})
set(CMAKE_CXX_LINKER_LAUNCHER ${sx_emcc_env})

find_program(SX_NODE NAMES node nodejs REQUIRED)
# The font subset needs fontTools and brotli, Debian's python3-fonttools and python3-brotli.
find_program(SX_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(SX_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf CACHE FILEPATH
    "The TrueType font whose CP437 subset the page embeds")
set(SX_WEB_FONT_LICENCE /usr/share/doc/fonts-dejavu-core/copyright CACHE FILEPATH
    "The font's copyright file, whose notice the page carries")

sx_core_for_platform(sx_web_core)

# What the page's styles and font take from the program's tables, printed by a node program.
set(web ${PROJECT_SOURCE_DIR}/src/platform/web)
add_executable(page_assets ${web}/PageAssets.cpp ${PROJECT_SOURCE_DIR}/src/platform/GlyphTable.cpp
                           ${PROJECT_SOURCE_DIR}/src/platform/Utf8.cpp)
target_include_directories(page_assets PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_options(page_assets PRIVATE -sENVIRONMENT=node -sSINGLE_FILE)

set(shell ${CMAKE_BINARY_DIR}/shell.html)
add_custom_command(OUTPUT ${shell}
  COMMAND ${SX_PYTHON} ${web}/make_page_shell.py --template ${web}/shell.html
          --style ${web}/page.css --script ${web}/page.js --font ${SX_WEB_FONT}
          --licence ${SX_WEB_FONT_LICENCE} --node ${SX_NODE} --assets $<TARGET_FILE:page_assets>
          --version ${PROJECT_VERSION} --out ${shell}
  DEPENDS ${web}/make_page_shell.py ${web}/shell.html ${web}/page.css ${web}/page.js page_assets
  COMMENT "Making the page's shell with its font, styles and script"
  VERBATIM)
add_custom_target(page_shell DEPENDS ${shell})

add_executable(sxsetup_web
  src/run/WebMain.cpp
  $<TARGET_OBJECTS:sx_web_platform>
  $<TARGET_OBJECTS:sx_web_core>
)
target_include_directories(sxsetup_web PRIVATE ${PROJECT_SOURCE_DIR}/src)
add_dependencies(sxsetup_web page_shell)
set_target_properties(sxsetup_web PROPERTIES OUTPUT_NAME sxsetup SUFFIX .html LINK_DEPENDS "${shell};${web}/page_policy.py")
# ASYNCIFY lets a run wait for a key (EM_ASYNC_JS) while the page goes on; the page calls the
# exports straight, also during such a wait. Debian's emcc fails to minify .html output at -O1
# and above, hence MINIFY_HTML=0 with a shell of our own. The whole run fits in 2 MB.
target_link_options(sxsetup_web PRIVATE
  --shell-file ${shell}
  -sASYNCIFY -sSINGLE_FILE -sMINIFY_HTML=0 -sENVIRONMENT=web -sFILESYSTEM=0
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_sx_add_file,_sx_add_sample,_sx_asks_every_question
  -sEXPORTED_RUNTIME_METHODS=lengthBytesUTF8,stringToUTF8,HEAPU8
  -sINITIAL_MEMORY=2MB -sALLOW_MEMORY_GROWTH -sTOTAL_STACK=256KB -sASYNCIFY_STACK_SIZE=65536)
# The page's content security policy allows its own inline script and styles by their hashes,
# taken once emcc has put its script into the page.
add_custom_command(TARGET sxsetup_web POST_BUILD
  COMMAND ${SX_PYTHON} ${web}/page_policy.py $<TARGET_FILE:sxsetup_web>
  VERBATIM)

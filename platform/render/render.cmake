# The draw list (headless) and, with TINDREL_WITH_SDL, its SDL2 back end in
# platform/render/sdl (the renderer and the SDL2_mixer audio back end) with its
# tests and the demo; a build without the window never sees SDL. Included from
# the top-level file beside the platform libraries.
tindrel_library(platform_render platform/render DEPS tindrel_platform_ui tindrel_platform_engine tindrel_platform_core)

# Drops the SDL sources (and tests) from a target of a build without the window.
function(tindrel_render_drop_sdl target pattern)
  if(TARGET ${target})
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
    set_target_properties(${target} PROPERTIES SOURCES "${sources}")
  endif()
endfunction()

if(TINDREL_WITH_SDL)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer)
  find_path(TINDREL_FONT_DIR DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED)
  target_link_libraries(tindrel_platform_render PUBLIC PkgConfig::SDL2)
  target_compile_definitions(tindrel_platform_render PRIVATE TINDREL_FONT_DIR="${TINDREL_FONT_DIR}")
  add_executable(tindrel-ui-demo tools/ui-demo/main.cpp)
  target_link_libraries(tindrel-ui-demo PRIVATE tindrel_platform_render)
  target_compile_options(tindrel-ui-demo PRIVATE ${TINDREL_WARNINGS})
  target_compile_definitions(tindrel-ui-demo PRIVATE TINDREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
else()
  tindrel_render_drop_sdl(tindrel_platform_render "/platform/render/sdl/")
  # The test binary is made further down the top-level file.
  cmake_language(DEFER CALL tindrel_render_drop_sdl tindrel_platform_render_tests "/tests/platform/render/sdl/")
endif()

# The renderer benchmark times the SDL frame too when the window is built.
function(tindrel_render_bench_with_sdl)
  if(TINDREL_WITH_SDL AND TARGET tindrel_bench_render_drawlist)
    target_compile_definitions(tindrel_bench_render_drawlist PRIVATE TINDREL_WITH_SDL=1)
  endif()
endfunction()
cmake_language(DEFER CALL tindrel_render_bench_with_sdl)

# The window gallery (tindrel-gallery): every built window of the game drawn
# offscreen over a new player's profile, with its findings. The findings and
# the gallery's run are a library of their own so that the tests reach them.
# Only with the window built; included from the top-level file after the tests
# are set up.
if(NOT TINDREL_WITH_SDL)
  return()
endif()

# The UI frame benchmark times the SDL renderer too when the window is built.
if(TARGET tindrel_bench_ui_frames)
  target_compile_definitions(tindrel_bench_ui_frames PRIVATE TINDREL_WITH_SDL=1)
endif()

file(GLOB gallery_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/gallery/*.cpp)
list(FILTER gallery_sources EXCLUDE REGEX "/tools/gallery/main\\.cpp$")
add_library(tindrel_gallery STATIC ${gallery_sources})
target_include_directories(tindrel_gallery PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(tindrel_gallery PUBLIC tindrel_platform_render tindrel_ui_framework tindrel_startup tindrel_app
                                             tindrel_local_backend)
target_compile_options(tindrel_gallery PRIVATE ${TINDREL_WARNINGS})

add_executable(tindrel-gallery ${CMAKE_SOURCE_DIR}/tools/gallery/main.cpp)
target_link_libraries(tindrel-gallery PRIVATE tindrel_gallery)
target_compile_options(tindrel-gallery PRIVATE ${TINDREL_WARNINGS})
target_compile_definitions(tindrel-gallery PRIVATE TINDREL_DEFAULT_CONTENT="${CMAKE_SOURCE_DIR}/content")

if(TINDREL_BUILD_TESTS)
  file(GLOB_RECURSE gallery_test_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/tools/gallery/*.cpp)
  add_executable(tindrel_gallery_tests ${gallery_test_sources})
  target_link_libraries(tindrel_gallery_tests PRIVATE tindrel_gallery GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_options(tindrel_gallery_tests PRIVATE ${TINDREL_WARNINGS})
  target_compile_definitions(tindrel_gallery_tests PRIVATE TINDREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(tindrel_gallery_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR} PROPERTIES ENVIRONMENT SDL_VIDEODRIVER=offscreen)
  # The gallery as CI runs it: every built window into a temporary folder, no finding.
  add_test(NAME gallery_draws_every_built_window_without_a_finding
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen
            bash ${CMAKE_SOURCE_DIR}/tests/tools/gallery/run-gallery.sh $<TARGET_FILE:tindrel-gallery>
            ${CMAKE_SOURCE_DIR}/content)
  set_tests_properties(gallery_draws_every_built_window_without_a_finding PROPERTIES TIMEOUT 600)
endif()

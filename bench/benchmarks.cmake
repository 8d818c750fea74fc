# One benchmark binary per bench/*.cpp, in build/bench/; built by CI so they stay
# compilable, run by hand. Included from the top-level file (not a subdirectory) so
# that their long single-file compiles are listed early in the build.
file(GLOB bench_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
# What every benchmark shares: the allocation counter (it replaces the process's
# allocator, so it is linked as objects into each executable) and the paired runs.
add_library(tindrel_bench_support OBJECT ${CMAKE_SOURCE_DIR}/bench/support/AllocationCounter.cpp)
target_include_directories(tindrel_bench_support PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(tindrel_bench_support PUBLIC benchmark::benchmark)
target_compile_options(tindrel_bench_support PRIVATE ${TINDREL_WARNINGS})
foreach(src IN LISTS bench_sources)
  get_filename_component(stem ${src} NAME_WE)
  add_executable(tindrel_bench_${stem} ${src})
  target_link_libraries(tindrel_bench_${stem} PRIVATE
    tindrel_platform_core tindrel_platform_json tindrel_platform_prefs tindrel_platform_rx
    tindrel_platform_di tindrel_platform_ecs tindrel_platform_web tindrel_platform_engine tindrel_platform_ui
    tindrel_platform_render
    tindrel_webapi tindrel_foundation tindrel_ecs tindrel_economy tindrel_progression tindrel_backend
    tindrel_ui_framework tindrel_monetisation tindrel_ui_gameplay tindrel_startup tindrel_app tindrel_local_backend
    tindrel_bench_support benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(tindrel_bench_${stem} PRIVATE TINDREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_compile_options(tindrel_bench_${stem} PRIVATE ${TINDREL_WARNINGS})
  set_target_properties(tindrel_bench_${stem} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endforeach()
# The offer benchmark runs the offer services over the monetisation tests' rig,
# whose recording backend facade is a test-support source.
target_sources(tindrel_bench_monetisation_offers PRIVATE
  ${CMAKE_SOURCE_DIR}/tests/support/foundation/RecordingValtorApiManager.cpp)

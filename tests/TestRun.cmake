# Read by ctest after the test programs have listed their tests, with the settings that tests/CMakeLists.txt gives it
# before: sanitized_scripts, sanitizer_environment, source_dir and binary_dir.

include(${source_dir}/Costs.cmake)

set(gtests)
foreach(program IN ITEMS engine foundation tools game)
    list(APPEND gtests ${${program}-tests_TESTS})
endforeach()

# The tests that spoil the keys of a save share the save, which HealthySaveTest makes once for them, in the folder
# that INKVALE_HEALTHY_SAVES names (see tests/app/SavesTest.cpp).
set(healthy_saves "INKVALE_HEALTHY_SAVES=${binary_dir}/healthy-saves")
foreach(test IN LISTS game-tests_TESTS)
    if(test MATCHES "^Spoilt/HealthySaveTest\\.[^/]+/(.+)$")
        set_tests_properties("${test}" PROPERTIES FIXTURES_SETUP "healthy_${CMAKE_MATCH_1}"
            ENVIRONMENT "${healthy_saves}")
    elseif(test MATCHES "^Junk/(Sql)?SavesTest\\.[^/]+/([^_]+)_[^_]+_[0-9]+$")
        set_tests_properties("${test}" PROPERTIES FIXTURES_REQUIRED "healthy_${CMAKE_MATCH_2}"
            ENVIRONMENT "${healthy_saves}")
    endif()
endforeach()

# With INKVALE_SANITIZED_BUILD naming the folder of a build with the sanitizers, the lower layers' tests and random
# play run again in it, among the others, as sanitized/NAME. With INKVALE_SANITIZED_READY naming a file, they first
# wait until no process holds a lock on that file, and then want it to hold 0: the status of the build, which the
# build writes there while it holds the lock.
set(sanitized)
if(DEFINED ENV{INKVALE_SANITIZED_BUILD})
    set(build "$ENV{INKVALE_SANITIZED_BUILD}")
    set(required)
    if(DEFINED ENV{INKVALE_SANITIZED_READY})
        set(ready "$ENV{INKVALE_SANITIZED_READY}")
        add_test(sanitized/built flock "${ready}" sh -c [[
            [ "$(cat "$1")" = 0 ] || { echo "The build with the sanitizers failed (status: $(cat "$1"))."; exit 1; }
        ]] - "${ready}")
        set_tests_properties(sanitized/built PROPERTIES FIXTURES_SETUP sanitized_build LABELS sanitized TIMEOUT 3600)
        set(required FIXTURES_REQUIRED sanitized_build)
        list(APPEND sanitized sanitized/built)
    endif()
    # The sanitized programs are built from the same sources, and so hold the same tests. A name that one of them
    # lacks would run no test and pass, so a run of none fails.
    foreach(program IN ITEMS engine foundation)
        foreach(test IN LISTS ${program}-tests_TESTS)
            add_test("sanitized/${test}" "${build}/${program}-tests" "--gtest_filter=${test}"
                     --gtest_also_run_disabled_tests)
            set_tests_properties("sanitized/${test}" PROPERTIES WORKING_DIRECTORY "${build}/tests"
                LABELS "sanitized;${program}" TIMEOUT 300 ENVIRONMENT "${sanitizer_environment}" ${required}
                SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]" FAIL_REGULAR_EXPRESSION "\\[  PASSED  \\] 0 tests")
            list(APPEND sanitized "sanitized/${test}")
        endforeach()
    endforeach()
    foreach(script IN LISTS sanitized_scripts)
        add_test("sanitized/${script}" "${source_dir}/play/run" "${build}/inkvale-drive" "${source_dir}/${script}")
        set_tests_properties("sanitized/${script}" PROPERTIES LABELS "sanitized;monkey" TIMEOUT 600
            ENVIRONMENT "${sanitizer_environment}" ${required})
        list(APPEND sanitized "sanitized/${script}")
    endforeach()
endif()

give_costs(${gtests} ${sanitized})

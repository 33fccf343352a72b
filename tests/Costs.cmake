# ctest starts the tests of the highest cost first. It learns a test's cost from the runs before, but a new build has
# none, and then it ran the longest tests last, beside fewer and fewer others, while the other processors stood idle.
# These are the longest tests' seconds in a whole run on fifteen cores, roughly: the first pattern that a name matches
# gives its cost, which holds over what ctest learns. Read at configure time for the tests that tests/CMakeLists.txt
# adds, and by ctest, in TestRun.cmake, for those that the test programs list.
set(test_costs
    # Waits for the build with the sanitizers, which the tests that need it follow.
    "^sanitized/built$" 1000
    # A test that takes two jobs' room starts only when two are free at once, which seldom happens once short
    # tests fill each job that ends. Costing the most, these start first, and each that ends leaves its room to the
    # next. Fewer of them run side by side as the run goes on, so they go longest first, and the run does not end
    # waiting on a long one that started late: from 57 s a round of the force meter's kills down to 1 s.
    "^play/killed_window_levels/(forcemeter|level)_" 130
    "^play/kit_window$" 125
    "^play/killed_window_levels/lottery_" 120
    "^play/(window_clicks|silent|pet_window)$" 115
    "^play/killed_window$" 110
    "^play/(window|killed_window_prize)$" 105
    "^play/(window_opening|minimised|display_lost)$" 100
    "^play/every_screen/" 50
    "^sanitized/play/monkey" 30
    "^SpinRouletteScreenTest\\.AWinIsGrantedExactlyOnce" 25
    "^play/benchmark_campaign$" 20
    # Makes a save that thirty-two tests, each of 11 to 13 s, spoil.
    "^Spoilt/HealthySaveTest\\..*/EventsRunning$" 15
    "^Junk/(Sql)?SavesTest\\..*/EventsRunning_" 12
    "^play/(killed|calendar|calendar_league_hours|calendar_clock_leaps)$" 12
    "^Sheets\\.EveryEffectKeyIsSeenOnItsPicture" 11
    # Each makes its flow's start and end before its three kills.
    "^play/killed_claims/held/" 20
    "^play/killed_claims/" 7
    "^(play/(playthrough|monkey_late)\\.drive|AdsTest\\.TheGameCanBePlayedWhateverTheAdsDo)$" 7
    # The other scripts and the slowest of the other tests take 1 to 7 s each. Left uncosted, they came after the
    # thousand tests of a fraction of a second and ended the run on a few jobs; before them, the short tests even out
    # the end.
    "^(play|scripts)/" 5
    "^(BakedAudio|OutfitShapes|Share/CampaignTest)\\." 5
    "^IngameScreenTest\\.DrawNowAndTheLesson" 5
    "^(MainMenu\\.WithEveryEventRunning|StrokeOutcome\\.LeavesNothingBehind|Pets\\.TenLevels)" 5
    "^(SpinRouletteScreenTest\\.PressesDuringTheVideo|LevelFlowTest\\.TwoHundredLoads|AdsTest\\.)" 5
    "^sanitized/(OutsideDataTest\\.TruncatedHugeDeep|ShowcaseTest\\.)" 5
    # The spoilt-key tests of the other saves, 1 to 7 s each.
    "^(Junk/(Sql)?SavesTest\\..*|Spoilt/HealthySaveTest\\..*)$" 2)

# give_costs TEST...: gives each test that a pattern matches its cost.
function(give_costs)
    foreach(test IN LISTS ARGN)
        set(pairs ${test_costs})
        while(pairs)
            list(POP_FRONT pairs pattern seconds)
            if(test MATCHES "${pattern}")
                set_tests_properties("${test}" PROPERTIES COST ${seconds})
                break()
            endif()
        endwhile()
    endforeach()
endfunction()

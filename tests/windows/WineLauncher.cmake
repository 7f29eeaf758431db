# Under Wine, every test program runs through wine_launcher.py: a pass is
# the program's own word, and a run that Wine's server dies under is ended
# at once and run again (the launcher says how).
find_program(EAS_PYTHON3 NAMES python3 HINTS /usr/bin REQUIRED)
set(EAS_WINEPREFIX "${PROJECT_SOURCE_DIR}/build/wineprefix" CACHE PATH
    "The Wine prefix the Windows test suite runs in")
set(EAS_WINE_LAUNCHER ${EAS_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/wine_launcher.py
    --prefix=${EAS_WINEPREFIX} CACHE INTERNAL "")
# For the test programs made below this point (and their listing by
# gtest_discover_tests).
set(CMAKE_CROSSCOMPILING_EMULATOR ${EAS_WINE_LAUNCHER} --)
# The launcher ends one run after its own time-out (EAS_WINE_RUN_TIMEOUT,
# 120 s); ctest's only bounds all six runs a test may have.
set(EAS_TEST_TIMEOUT 780 CACHE INTERNAL "")

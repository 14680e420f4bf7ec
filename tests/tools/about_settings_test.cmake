# The check of the About tab's build settings: example domains stop every build but a Debug one.
# Run as cmake -DSOURCE_DIR=... -P about_settings_test.cmake.
cmake_minimum_required(VERSION 3.25)  # empty list elements (an empty setting) count
include(${SOURCE_DIR}/cmake/about_settings.cmake)

set(failures 0)
# build type | web site | support address | refused
set(cases
    "Release|https://www.example.org|support@vendor.test|yes"
    "Release|https://vendor.test|help@example.com|yes"
    "RelWithDebInfo|http://EXAMPLE.NET/about|x@vendor.test|yes"
    "MinSizeRel|https://cartovex.example/|x@vendor.test|yes"
    "Release|https://shop.example.org:8080/|x@vendor.test|yes"
    "Release|https://vendor.test||no"
    "Release|||no"
    "Release|https://counterexample.org|examples@vendor.test|no"
    "Release|https://vendor.test/example.org-notes|x@vendor.test|no"
    "Debug|https://cartovex.example.org|support@cartovex.example.org|no"
)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(LENGTH fields count)
    list(GET fields 0 type)
    list(GET fields 1 site)
    list(GET fields 2 email)
    math(EXPR last "${count} - 1")
    list(GET fields ${last} refused)
    cartovex_about_settings_problem(problem "${type}" "${site}" "${email}")
    if(refused STREQUAL "yes" AND problem STREQUAL "")
        message(SEND_ERROR "not refused: ${case}")
        math(EXPR failures "${failures} + 1")
    elseif(refused STREQUAL "no" AND NOT problem STREQUAL "")
        message(SEND_ERROR "refused: ${case}: ${problem}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} case(s) wrong")
endif()

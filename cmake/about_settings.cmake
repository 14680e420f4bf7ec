# The About tab's web site and support address must not point at a documentation domain in a build
# made for others: its users would write to nobody.

# Sets out to what is wrong with site and email for a build of build_type, or to "" when nothing is.
# Debug builds may keep any placeholder; every other build type is one that may be handed out.
function(cartovex_about_settings_problem out build_type site email)
    set(problem "")
    string(TOLOWER "${build_type}" type)
    if(NOT type STREQUAL "debug")
        foreach(setting CARTOVEX_WEB_SITE CARTOVEX_SUPPORT_EMAIL)
            if(setting STREQUAL "CARTOVEX_WEB_SITE")
                string(TOLOWER "${site}" value)
            else()
                string(TOLOWER "${email}" value)
            endif()
            # The domains kept for examples: example.com, .net, .org and the .example top level.
            if(value MATCHES "(^|[@./])example\\.(com|net|org)($|[/:?#])" OR value MATCHES "\\.example($|[/:?#])")
                string(APPEND problem "${setting} (${value}) is an example domain; set it to the real one or "
                                      "leave it empty. ")
            endif()
        endforeach()
    endif()
    set(${out} "${problem}" PARENT_SCOPE)
endfunction()

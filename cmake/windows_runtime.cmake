# What the Windows programs need beside them to start: the Qt DLLs and plugins of the cross-built
# Qt and the mingw-w64 run-time DLLs that Qt's DLLs take. Copied into the build's bin (where the
# tests run them under Wine) and installed with the programs.
set(qt_dlls Qt5Core Qt5Gui Qt5Widgets)
set(qt_plugins platforms/qwindows platforms/qminimal platforms/qoffscreen styles/qwindowsvistastyle)
# Each entry: the file, the folder beside the programs it goes to, and whether it is installed.
set(runtime_files)
foreach(dll ${qt_dlls})
    list(APPEND runtime_files "${CARTOVEX_QT_PREFIX}/bin/${dll}.dll|.|install")
endforeach()
# The tests' Qt module: beside them in the build, never installed.
list(APPEND runtime_files "${CARTOVEX_QT_PREFIX}/bin/Qt5Test.dll|.|build")
foreach(plugin ${qt_plugins})
    get_filename_component(folder ${plugin} DIRECTORY)
    if(EXISTS ${CARTOVEX_QT_PREFIX}/plugins/${plugin}.dll)
        list(APPEND runtime_files "${CARTOVEX_QT_PREFIX}/plugins/${plugin}.dll|${folder}|install")
    endif()
endforeach()
foreach(dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE found
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
        # libwinpthread lives with the mingw-w64 libraries, not the compiler's.
        set(found /usr/x86_64-w64-mingw32/lib/${dll})
    endif()
    if(NOT EXISTS "${found}")
        message(FATAL_ERROR "The mingw-w64 run-time ${dll} is missing")
    endif()
    list(APPEND runtime_files "${found}|.|install")
endforeach()

set(copied)
foreach(entry ${runtime_files})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 source)
    list(GET parts 1 folder)
    list(GET parts 2 use)
    get_filename_component(name ${source} NAME)
    set(target_file ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${folder}/${name})
    add_custom_command(OUTPUT ${target_file}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${target_file}
        DEPENDS ${source})
    list(APPEND copied ${target_file})
    if(use STREQUAL "install")
        install(FILES ${source} DESTINATION ${CARTOVEX_INSTALL_BINDIR}/${folder})
    endif()
endforeach()
add_custom_target(windows_runtime ALL DEPENDS ${copied})

# What the Windows programs need beside them to start: the Qt DLLs and plugins of the cross-built
# Qt and the mingw-w64 run-time DLLs that Qt's DLLs take. Copied into the build's bin (where the
# tests run them under Wine) and installed with the programs.
set(qt_dlls Qt5Core Qt5Gui Qt5Widgets)
set(qt_plugins platforms/qwindows platforms/qminimal platforms/qoffscreen styles/qwindowsvistastyle)
set(runtime_files)
foreach(dll ${qt_dlls})
    list(APPEND runtime_files "${CARTOVEX_QT_PREFIX}/bin/${dll}.dll|.")
endforeach()
foreach(plugin ${qt_plugins})
    get_filename_component(folder ${plugin} DIRECTORY)
    if(EXISTS ${CARTOVEX_QT_PREFIX}/plugins/${plugin}.dll)
        list(APPEND runtime_files "${CARTOVEX_QT_PREFIX}/plugins/${plugin}.dll|${folder}")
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
    list(APPEND runtime_files "${found}|.")
endforeach()

set(copied)
foreach(entry ${runtime_files})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 source)
    list(GET parts 1 folder)
    get_filename_component(name ${source} NAME)
    set(target_file ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${folder}/${name})
    add_custom_command(OUTPUT ${target_file}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${target_file}
        DEPENDS ${source})
    list(APPEND copied ${target_file})
    install(FILES ${source} DESTINATION ${CARTOVEX_INSTALL_BINDIR}/${folder})
endforeach()
# The tests' Qt module: beside them in the build, never installed.
add_custom_command(OUTPUT ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Qt5Test.dll
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CARTOVEX_QT_PREFIX}/bin/Qt5Test.dll ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/
    DEPENDS ${CARTOVEX_QT_PREFIX}/bin/Qt5Test.dll)
list(APPEND copied ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Qt5Test.dll)
add_custom_target(windows_runtime ALL DEPENDS ${copied})

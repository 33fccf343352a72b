# Run at install time, with `program`, its `entry` template and a `staging` folder: installs the launcher entry of the
# program, whose command is the absolute path of the program as installed, so that it starts from any prefix, on the
# PATH or not.
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
set(command "${prefix}/bin/${program}")
# Within the double quotes of an argument, ", `, $ and \ take a backslash; then every backslash is doubled, as in any
# string of the file, and a % is doubled too, or it would read as a field code.
string(REPLACE "\\" "\\\\" command "${command}")
foreach(reserved IN ITEMS "\"" "`" "$")
    string(REPLACE "${reserved}" "\\${reserved}" command "${command}")
endforeach()
string(REPLACE "\\" "\\\\" command "${command}")
string(REPLACE "%" "%%" command "${command}")
set(EXEC "\"${command}\"")
configure_file(${entry} ${staging}/${program}.desktop @ONLY)
file(INSTALL ${staging}/${program}.desktop DESTINATION ${CMAKE_INSTALL_PREFIX}/share/applications)

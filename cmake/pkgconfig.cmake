# Run by cmake --install (see the install code in CMakeLists.txt): writes the pkg-config files for
# the prefix this install goes to into the build folder, from where they are installed. The
# install code sets TAVRO_SOURCE_DIR, TAVRO_BINARY_DIR, TAVRO_VERSION, TAVRO_LIBDIR,
# TAVRO_INCLUDEDIR, TAVRO_CORE_PC_REQUIRES and TAVRO_CORE_PC_LIBS.
set(TAVRO_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
foreach(folder LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${TAVRO_${folder}}")
    set(TAVRO_PC_${folder} "${TAVRO_${folder}}")
  else()
    set(TAVRO_PC_${folder} "\${prefix}/${TAVRO_${folder}}")
  endif()
endforeach()
foreach(module tavroboleto tavroboleto-core)
  configure_file("${TAVRO_SOURCE_DIR}/cmake/${module}.pc.in" "${TAVRO_BINARY_DIR}/pkgconfig/${module}.pc" @ONLY)
endforeach()

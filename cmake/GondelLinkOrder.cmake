# The order in which the Release gondel's functions are laid out.
#
# The kernel maps a program's code in blocks around each first call into it,
# so the few MB of code that a run to the Lobby calls, spread over the whole
# text section, map most of it. Each function compiled into a section of its
# own and the linker given the list of the functions such a run calls
# (scripts/make-link-order.sh makes it), that code lies together and the rest
# stays unmapped. The list is kept compressed in the source tree and unpacked
# here into the build tree. A name the code no longer has is skipped without a
# word: a stale list only costs memory, never a build.

# gondel_link_in_order(TARGET ARCHIVE): compiles TARGET and every library it
# links (transitively) with one section per function and links TARGET in the
# order of the list in ARCHIVE (a tar file holding gondel-link-order.txt), in
# Release builds; the link runs again when the list changes.
function(gondel_link_in_order target archive)
  # A tree of another type neither unpacks the list nor configures again for
  # a new one.
  get_property(_multi GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  if(NOT _multi AND NOT CMAKE_BUILD_TYPE STREQUAL "Release")
    return()
  endif()
  set(_dir ${CMAKE_BINARY_DIR}/link-order)
  set(_list ${_dir}/gondel-link-order.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${archive})
  file(REMOVE_RECURSE ${_dir}/unpacked)
  file(ARCHIVE_EXTRACT INPUT ${archive} DESTINATION ${_dir}/unpacked PATTERNS gondel-link-order.txt TOUCH)
  if(NOT EXISTS ${_dir}/unpacked/gondel-link-order.txt)
    message(FATAL_ERROR "${archive} holds no gondel-link-order.txt")
  endif()
  # Written only when its text changed, so that configuring again does not
  # link again.
  file(COPY_FILE ${_dir}/unpacked/gondel-link-order.txt ${_list} ONLY_IF_DIFFERENT)

  set(_seen "")
  set(_todo ${target})
  while(_todo)
    list(POP_FRONT _todo _t)
    if(NOT TARGET ${_t} OR _t IN_LIST _seen)
      continue()
    endif()
    list(APPEND _seen ${_t})
    get_target_property(_imported ${_t} IMPORTED)
    if(_imported)
      continue()
    endif()
    get_target_property(_type ${_t} TYPE)
    if(_type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(_deps ${_t} INTERFACE_LINK_LIBRARIES)
    else()
      target_compile_options(${_t} PRIVATE $<$<CONFIG:Release>:-ffunction-sections>)
      get_target_property(_deps ${_t} LINK_LIBRARIES)
    endif()
    if(_deps)
      list(APPEND _todo ${_deps})
    endif()
  endwhile()

  target_link_options(${target} PRIVATE
      $<$<CONFIG:Release>:-Wl,--symbol-ordering-file=${_list}>
      $<$<CONFIG:Release>:-Wl,--no-warn-symbol-ordering>)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS $<$<CONFIG:Release>:${_list}>)
endfunction()

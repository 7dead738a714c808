# Precompiled headers for the libraries of gondel_library.
#
# Most library sources include the same standard headers and the engine's
# object, task, event, JSON and text headers; parsing them once per unit was
# about a third of a library compile. A precompiled header is only taken by a
# unit compiled with the flags it was made with (clang refuses it, g++ falls
# back to the text headers without a word), so the libraries are grouped by
# their compile flags and by which of the engine's headers they may see, and
# each group shares one precompiled header, made in a target of its own.
#
# A library is given an engine header only when it is that header's library
# or links it: a low room never sees the declarations of a room above it.
#
# The groups are made once every library and every flag added to them is
# known: at the end of the top directory.

# The standard headers, for every library.
set(GONDEL_LIBRARY_PCH_STD
    <algorithm> <any> <chrono> <cmath> <cstdint> <functional> <map> <memory> <optional>
    <string> <string_view> <utility> <vector>)
# Each engine header with the library it belongs to, in include order. None
# of them may need a dynamic initialiser (engine/tasks/Waits.h does, through
# CancellationToken::None): forced into every unit, it would give every unit
# a static initialiser to run at start-up, and a unit that compiles to nothing
# (the cheats of a build without the development tools) a symbol.
set(GONDEL_LIBRARY_PCH_ENGINE
    engine_events "engine/events/Event.h"
    engine_core "engine/core/Ref.h"
    engine_core "engine/core/GameObject.h"
    engine_core "engine/core/Component.h"
    engine_core "engine/core/RectTransform.h"
    engine_core "engine/tasks/Task.h"
    engine_core "engine/tasks/Forget.h"
    engine_data "engine/data/Json.h"
    engine_ui "engine/ui/Text.h")
# A group of fewer sources than this compiles faster without a header made
# for it alone.
set(GONDEL_LIBRARY_PCH_MIN_SOURCES 8)

# The libraries gondel_library made with sources, in the order made.
function(gondel_library_pch_add name)
  set_property(GLOBAL APPEND PROPERTY GONDEL_PCH_LIBRARIES ${name})
endfunction()

# Appends to the caller's _flags what the named properties of TARGET hold,
# each definition as -D (the caller sets _kind_<property>).
macro(_gondel_pch_append_flags target)
  foreach(_prop ${ARGN})
    get_target_property(_v ${target} ${_prop})
    if(_v)
      foreach(_item ${_v})
        list(APPEND _flags "${_kind_${_prop}}${_item}")
      endforeach()
    endif()
  endforeach()
endmacro()

# _gondel_pch_usage(OUT_FLAGS OUT_LINKED TARGET): the compile definitions and
# options TARGET compiles with (its own and those its links pass on, sorted,
# as written, generator expressions unevaluated), and every target it links.
function(_gondel_pch_usage out_flags out_linked target)
  # A definition is the same flag whether the library or a link gives it.
  set(_kind_COMPILE_DEFINITIONS "-D")
  set(_kind_INTERFACE_COMPILE_DEFINITIONS "-D")
  set(_kind_COMPILE_OPTIONS "")
  set(_kind_INTERFACE_COMPILE_OPTIONS "")
  set(_flags "")
  _gondel_pch_append_flags(${target} COMPILE_DEFINITIONS COMPILE_OPTIONS)
  get_target_property(_todo ${target} LINK_LIBRARIES)
  if(NOT _todo)
    set(_todo "")
  endif()
  set(_seen "")
  while(_todo)
    list(POP_FRONT _todo _t)
    # $<LINK_ONLY:...> and other non-targets pass on no compile flags.
    if(NOT TARGET ${_t})
      continue()
    endif()
    get_target_property(_aliased ${_t} ALIASED_TARGET)
    if(_aliased)
      set(_t ${_aliased})
    endif()
    if(_t IN_LIST _seen)
      continue()
    endif()
    list(APPEND _seen ${_t})
    _gondel_pch_append_flags(${_t} INTERFACE_COMPILE_DEFINITIONS INTERFACE_COMPILE_OPTIONS)
    get_target_property(_deps ${_t} INTERFACE_LINK_LIBRARIES)
    if(_deps)
      list(APPEND _todo ${_deps})
    endif()
  endwhile()
  list(REMOVE_DUPLICATES _flags)
  list(SORT _flags)
  set(${out_flags} "${_flags}" PARENT_SCOPE)
  set(${out_linked} "${_seen}" PARENT_SCOPE)
endfunction()

# Gives every library its group's precompiled header.
function(_gondel_library_pch_apply)
  get_property(_libs GLOBAL PROPERTY GONDEL_PCH_LIBRARIES)
  set(_keys "")
  foreach(_lib ${_libs})
    _gondel_pch_usage(_flags _linked ${_lib})
    set(_headers ${GONDEL_LIBRARY_PCH_STD})
    set(_pairs ${GONDEL_LIBRARY_PCH_ENGINE})
    while(_pairs)
      list(POP_FRONT _pairs _owner _header)
      if(_lib STREQUAL _owner OR _owner IN_LIST _linked)
        list(APPEND _headers "\"${_header}\"")
      endif()
    endwhile()
    string(SHA1 _key "${_headers}|${_flags}")
    if(NOT _key IN_LIST _keys)
      list(APPEND _keys ${_key})
      set(_members_${_key} "")
      set(_sources_${_key} 0)
      set(_headers_${_key} "${_headers}")
      set(_linked_${_key} "${_linked}")
    endif()
    list(APPEND _members_${_key} ${_lib})
    get_target_property(_srcs ${_lib} SOURCES)
    list(LENGTH _srcs _count)
    math(EXPR _sources_${_key} "${_sources_${_key}} + ${_count}")
  endforeach()

  foreach(_key ${_keys})
    if(_sources_${_key} LESS GONDEL_LIBRARY_PCH_MIN_SOURCES)
      continue()
    endif()
    # Named after its first library, the lowest of the group: its flags are
    # the group's.
    list(GET _members_${_key} 0 _donor)
    set(_pch gondel_pch_${_donor})
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/library_pch/${_pch}.cpp
        CONTENT "// Holds the precompiled headers of the libraries with ${_donor}'s flags.\n")
    add_library(${_pch} OBJECT ${CMAKE_BINARY_DIR}/library_pch/${_pch}.cpp)
    # The donor's flags without linking what it links: a link would make the
    # group's lower libraries wait for, or loop through, the higher ones.
    foreach(_prop COMPILE_DEFINITIONS COMPILE_OPTIONS INCLUDE_DIRECTORIES)
      get_target_property(_v ${_donor} ${_prop})
      if(_v)
        set_property(TARGET ${_pch} PROPERTY ${_prop} "${_v}")
      endif()
    endforeach()
    foreach(_t ${_linked_${_key}})
      target_compile_definitions(${_pch} PRIVATE $<TARGET_PROPERTY:${_t},INTERFACE_COMPILE_DEFINITIONS>)
      target_compile_options(${_pch} PRIVATE $<TARGET_PROPERTY:${_t},INTERFACE_COMPILE_OPTIONS>)
      get_target_property(_imported ${_t} IMPORTED)
      if(_imported)
        target_include_directories(${_pch} SYSTEM PRIVATE $<TARGET_PROPERTY:${_t},INTERFACE_INCLUDE_DIRECTORIES>)
      else()
        target_include_directories(${_pch} PRIVATE $<TARGET_PROPERTY:${_t},INTERFACE_INCLUDE_DIRECTORIES>)
        target_include_directories(${_pch} SYSTEM PRIVATE
            $<TARGET_PROPERTY:${_t},INTERFACE_SYSTEM_INCLUDE_DIRECTORIES>)
      endif()
    endforeach()
    target_precompile_headers(${_pch} PRIVATE ${_headers_${_key}})
    foreach(_t ${_pch} ${_members_${_key}})
      if(NOT _t STREQUAL _pch)
        target_precompile_headers(${_t} REUSE_FROM ${_pch})
      endif()
      gondel_pch_cacheable(${_t})
      # With libstdc++ precompiled, GCC 12's optimiser reports the library's
      # own string copies as overflows, for code that is correct (the family
      # of GCC bug 105329, like gondel_options' -Wno-restrict); only
      # optimised builds see it.
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${_t} PRIVATE -Wno-stringop-overflow -Wno-stringop-overread
            -Wno-array-bounds)
      endif()
    endforeach()
    list(JOIN _members_${_key} " " _names)
    message(VERBOSE "gondel: ${_pch} (${_sources_${_key}} sources): ${_names}")
  endforeach()
endfunction()

if(GONDEL_PCH)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _gondel_library_pch_apply)
endif()

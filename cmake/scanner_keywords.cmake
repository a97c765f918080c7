# scanner_keywords(SCANNER OUTPUT) writes to OUTPUT one C string per keyword
# of the flex scanner SCANNER, without its colon ("Input", "NS", ...): every
# rule whose pattern is a quoted word and ':'. The model-file writer refuses
# these words as names before ':', so the list is taken from the scanner
# itself, again whenever the scanner changes.
function(scanner_keywords scanner output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${scanner})
  file(STRINGS ${scanner} rules REGEX "^\"[A-Za-z0-9_]+:\"")
  set(words "")
  # A ';' in a rule splits it into list items: only its start matters.
  foreach(rule IN LISTS rules)
    if(rule MATCHES "^\"([A-Za-z0-9_]+):\"")
      string(APPEND words "\"${CMAKE_MATCH_1}\",\n")
    endif()
  endforeach()
  if(words STREQUAL "")
    message(FATAL_ERROR "${scanner}: no keyword rule found")
  endif()
  file(CONFIGURE OUTPUT ${output} CONTENT "${words}" @ONLY)
endfunction()

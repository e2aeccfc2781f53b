# Translation catalogues: Portuguese is the source language of every tr() text;
# <catalogue>_es.ts and <catalogue>_en.ts beside this file hold Spanish and English.
# The compiled .qm files are embedded under :/i18n, where the language dispatcher
# (talix::ui::Translator) looks for them.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

# Global, so that every directory that calls the function finds the catalogues.
set(TALIX_TRANSLATIONS_DIR ${CMAKE_CURRENT_LIST_DIR} CACHE INTERNAL "")

# talix_add_translations(<target> <catalogue> [EXTRA_SOURCES ...]): lupdate scans
# the target's sources and the extra ones (target <target>_lupdate), lrelease
# runs at build time.
function(talix_add_translations target catalogue)
  cmake_parse_arguments(ARG "" "" "EXTRA_SOURCES" ${ARGN})
  set(sources)
  if(ARG_EXTRA_SOURCES)
    get_target_property(own ${target} SOURCES)
    set(sources SOURCES ${own} ${ARG_EXTRA_SOURCES})
  endif()
  qt_add_translations(${target}
    TS_FILES
      ${TALIX_TRANSLATIONS_DIR}/${catalogue}_es.ts
      ${TALIX_TRANSLATIONS_DIR}/${catalogue}_en.ts
    ${sources}
    RESOURCE_PREFIX /i18n
    LUPDATE_OPTIONS -no-obsolete -locations none)
endfunction()

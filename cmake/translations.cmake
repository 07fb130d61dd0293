# The translations and where their texts come from, shared by the build and the translations test.
set(MORVANE_LANGUAGES de fr es ru)
set(MORVANE_TS_FILES)
foreach(language ${MORVANE_LANGUAGES})
  list(APPEND MORVANE_TS_FILES ${PROJECT_SOURCE_DIR}/translations/morvane_${language}.ts)
endforeach()
set(MORVANE_TRANSLATED_DIRS ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/resources)
file(GLOB_RECURSE MORVANE_TRANSLATED_SOURCES CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/resources/*.ui)
# No line numbers: the .ts files change only when a text does.
set(MORVANE_LUPDATE_OPTIONS -locations none -no-obsolete)

# Qt 6.7 on would put the call off to the end of the project (which OUTPUT_TARGETS forbids) and name
# its targets after the project; these keep the call and the names of Qt 6.4. They go before
# OUTPUT_TARGETS, which qt_add_translations of Qt 6.8 takes to the end.
set(MORVANE_TRANSLATIONS_CALL)
if(Qt6LinguistTools_VERSION VERSION_GREATER_EQUAL 6.7)
  set(MORVANE_TRANSLATIONS_CALL IMMEDIATE_CALL SOURCE_TARGETS morvane_ui
      LUPDATE_TARGET morvane_ui_lupdate LRELEASE_TARGET morvane_ui_lrelease)
endif()

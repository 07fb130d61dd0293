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

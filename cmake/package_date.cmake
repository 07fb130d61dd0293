# Read by cpack before it packs: the files in the package carry the time of the commit unless the
# caller gives SOURCE_DATE_EPOCH.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND "${CPACK_MORVANE_SOURCE_DIR}/scripts/source-date-epoch.sh"
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()

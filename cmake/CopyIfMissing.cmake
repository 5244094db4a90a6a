# Copies SRC to DST unless DST is there. A link stands for the player's own file, even one whose
# target is gone, and is never replaced.
if(NOT EXISTS "${DST}" AND NOT IS_SYMLINK "${DST}")
  get_filename_component(folder "${DST}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${SRC}" "${DST}")
endif()

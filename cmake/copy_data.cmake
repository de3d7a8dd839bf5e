# Puts beside the program (DST) the data it reads from its own folder, from the
# sources (SRC).
#
# The document models and the help are the program's own files: every build
# refreshes them. The referential (Template/) and the centres of interest
# (liste_CI.rtf and CI/) are the teacher's once they are there: the bundled ones
# are copied only into a program folder that has none of them yet, and a later
# build never writes, adds or removes a file of theirs.

# Copies the files and folders `elements` of the sources beside the program
# when none of them is there yet (a link counts, even a broken one). They go
# through a staging folder first, so that a build stopped halfway never leaves
# a half-copied set that later builds would then keep.
function(copier_si_aucun)
  set(elements ${ARGN})
  foreach(element ${elements})
    get_filename_component(nom "${element}" NAME)
    if(EXISTS "${DST}/${nom}" OR IS_SYMLINK "${DST}/${nom}")
      return()
    endif()
  endforeach()
  set(attente "${DST}/.copie_donnees_en_cours")
  file(REMOVE_RECURSE "${attente}")
  file(COPY ${elements} DESTINATION "${attente}")
  foreach(element ${elements})
    get_filename_component(nom "${element}" NAME)
    file(RENAME "${attente}/${nom}" "${DST}/${nom}")
  endforeach()
  file(REMOVE_RECURSE "${attente}")
endfunction()

if(EXISTS "${SRC}/Template")
  copier_si_aucun("${SRC}/Template")
endif()
# The sample centres of interest of the bundled referential: their list and
# one document each (the school replaces them with its own).
if(EXISTS "${SRC}/centres_interet/liste_CI.rtf")
  copier_si_aucun("${SRC}/centres_interet/liste_CI.rtf" "${SRC}/centres_interet/CI")
endif()

file(GLOB models "${SRC}/modeles/*")
if(models)
  file(COPY ${models} DESTINATION "${DST}")
endif()
# The help document, opened by "Aide" and F1.
if(EXISTS "${SRC}/aide/Tessavel.html")
  file(COPY "${SRC}/aide/Tessavel.html" DESTINATION "${DST}")
endif()

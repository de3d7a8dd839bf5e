# Puts beside the program (DST) the data it reads from its own folder, from the
# sources (SRC).
#
# The help is the program's own file: every build refreshes it. The referential
# (Template/), the centres of interest (liste_CI.rtf and CI/) and the document
# models (the school's headings, labels and layout around the cells the program
# fills) are the teacher's once they are there: the bundled ones are copied only
# into a program folder that lacks them (a model is brought back when it is
# missing), and a later build never writes, adds or removes a file of theirs.
#
# A build stopped anywhere (killed, or a failing copy or rename) is finished by
# the next one, and a successful build leaves nothing of its own beside the
# program: files are written whole under a temporary name, then renamed, and a
# set of files goes through a staging folder (see copier_si_aucun).

# Test seam: TESSAVEL_ESSAI_ARRET_COPIE="<set>:<n>" makes the copy of that set
# (the name given to copier_si_aucun, or a written file's name) stop with an
# error right after its n-th step, as a build killed there would
# (tests/cmake/tst_copie_donnees.cpp). A real build never sets it. Counts in
# the variable `etape` of the calling function.
macro(etape_franchie jeu)
  math(EXPR etape "${etape} + 1")
  if("$ENV{TESSAVEL_ESSAI_ARRET_COPIE}" STREQUAL "${jeu}:${etape}")
    message(FATAL_ERROR "Copie arrêtée pour l'essai : ${jeu}, étape ${etape}")
  endif()
endmacro()

function(present_a_cote nom resultat)
  if(EXISTS "${DST}/${nom}" OR IS_SYMLINK "${DST}/${nom}")
    set(${resultat} TRUE PARENT_SCOPE)
  else()
    set(${resultat} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Copies the set `jeu`, the files and folders `elements` of the sources, beside
# the program when none of them is there yet (a link counts, even a broken one).
# The set is copied whole into a staging folder of its own, which is then marked
# complete, and its items are moved beside the program one by one. The next
# build takes up a stopped one: a complete staging folder means the moves may
# have begun, so it moves the items still missing beside the program; an
# incomplete one is thrown away and the set copied again if none of it is there,
# since nothing beside the program was touched yet.
function(copier_si_aucun jeu)
  set(elements ${ARGN})
  set(etape 0)
  set(attente "${DST}/.copie_donnees_${jeu}")
  set(complet "${attente}/.copie_complete")
  if(NOT EXISTS "${complet}")
    file(REMOVE_RECURSE "${attente}")
    foreach(element ${elements})
      get_filename_component(nom "${element}" NAME)
      present_a_cote("${nom}" present)
      if(present)
        return()
      endif()
    endforeach()
    foreach(element ${elements})
      file(COPY "${element}" DESTINATION "${attente}")
      etape_franchie(${jeu})
    endforeach()
    file(TOUCH "${complet}")
    etape_franchie(${jeu})
  endif()
  foreach(element ${elements})
    get_filename_component(nom "${element}" NAME)
    present_a_cote("${nom}" present)
    if(EXISTS "${attente}/${nom}" AND NOT present)
      file(RENAME "${attente}/${nom}" "${DST}/${nom}")
    endif()
    etape_franchie(${jeu})
  endforeach()
  # Without its mark, a staging folder left by a build stopped here is thrown
  # away by the next, every item being beside the program by now.
  file(REMOVE "${complet}")
  etape_franchie(${jeu})
  file(REMOVE_RECURSE "${attente}")
endfunction()

# Writes the file `source` beside the program under its own name, in place of
# the one there: whole under a temporary name first, then renamed, so that a
# build stopped halfway leaves the former file or the new one, never a part.
function(ecrire_entier source)
  get_filename_component(nom "${source}" NAME)
  set(etape 0)
  set(provisoire "${DST}/.${nom}.copie_en_cours")
  file(COPY_FILE "${source}" "${provisoire}")
  etape_franchie(${nom})
  file(RENAME "${provisoire}" "${DST}/${nom}")
endfunction()

# Earlier builds staged a set in `.copie_donnees_en_cours` and moved its items
# out of it unmarked: one stopped between the two moves of the centres of
# interest left the list beside the program and the documents in that folder,
# and no later build brought them. That copy was whole before its first move,
# so documents found there beside a list already moved are moved in; the folder
# is then thrown away, whatever it holds.
set(attente_ancienne "${DST}/.copie_donnees_en_cours")
if(EXISTS "${attente_ancienne}" OR IS_SYMLINK "${attente_ancienne}")
  present_a_cote(liste_CI.rtf liste_presente)
  present_a_cote(CI documents_presents)
  if(liste_presente AND NOT documents_presents AND IS_DIRECTORY "${attente_ancienne}/CI"
     AND NOT EXISTS "${attente_ancienne}/liste_CI.rtf")
    file(RENAME "${attente_ancienne}/CI" "${DST}/CI")
  endif()
  file(REMOVE_RECURSE "${attente_ancienne}")
endif()

if(EXISTS "${SRC}/Template")
  copier_si_aucun(Template "${SRC}/Template")
endif()
# The sample centres of interest of the bundled referential: their list and
# one document each (the school replaces them with its own).
if(EXISTS "${SRC}/centres_interet/liste_CI.rtf")
  copier_si_aucun(CI "${SRC}/centres_interet/liste_CI.rtf" "${SRC}/centres_interet/CI")
endif()

# The work sheet's and the planning's document models, each on its own.
file(GLOB modeles "${SRC}/modeles/*")
foreach(modele ${modeles})
  get_filename_component(nom "${modele}" NAME)
  present_a_cote("${nom}" present)
  if(NOT present)
    ecrire_entier("${modele}")
  endif()
endforeach()
# The help document, opened by "Aide" and F1.
if(EXISTS "${SRC}/aide/Tessavel.html")
  ecrire_entier("${SRC}/aide/Tessavel.html")
endif()

# Copies the data the program reads from its own folder (Template, document
# models, help, the sample centres of interest).
if(EXISTS "${SRC}/Template")
  file(COPY "${SRC}/Template" DESTINATION "${DST}")
endif()
file(GLOB models "${SRC}/modeles/*")
if(models)
  file(COPY ${models} DESTINATION "${DST}")
endif()
# The help document, opened by "Aide" and F1.
if(EXISTS "${SRC}/aide/Tessavel.html")
  file(COPY "${SRC}/aide/Tessavel.html" DESTINATION "${DST}")
endif()
# The sample centres of interest of the bundled referential: their list and
# one document each (the school replaces them with its own).
if(EXISTS "${SRC}/centres_interet/liste_CI.rtf")
  file(COPY "${SRC}/centres_interet/liste_CI.rtf" "${SRC}/centres_interet/CI" DESTINATION "${DST}")
endif()

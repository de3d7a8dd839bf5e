# Copies the data the program reads from its own folder (Template, document models).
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

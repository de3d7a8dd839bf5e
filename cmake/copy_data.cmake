# Copies the data the program reads from its own folder (Template, document models).
if(EXISTS "${SRC}/Template")
  file(COPY "${SRC}/Template" DESTINATION "${DST}")
endif()
file(GLOB models "${SRC}/modeles/*")
if(models)
  file(COPY ${models} DESTINATION "${DST}")
endif()

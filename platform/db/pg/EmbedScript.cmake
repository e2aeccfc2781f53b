# Writes a C++ source whose function FUNCTION, declared in HEADER within
# NAMESPACE, returns the text of the SQL script INPUT (run with cmake -P at
# build time).
file(READ ${INPUT} text)
file(RELATIVE_PATH name ${SOURCE_ROOT} ${INPUT})
file(WRITE ${OUTPUT}.tmp
  "// Generated from ${name} at build time; edit the .sql file.\n"
  "#include \"${HEADER}\"\n\n"
  "namespace ${NAMESPACE} {\n\n"
  "const char *${FUNCTION}()\n{\n    return R\"TALIXSQL(${text})TALIXSQL\";\n}\n\n"
  "} // namespace ${NAMESPACE}\n")
configure_file(${OUTPUT}.tmp ${OUTPUT} COPYONLY)

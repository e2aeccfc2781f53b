# Writes a C++ source whose function FUNCTION returns the text of the SQL
# script INPUT (run with cmake -P at build time).
file(READ ${INPUT} text)
get_filename_component(name ${INPUT} NAME)
file(WRITE ${OUTPUT}.tmp
  "// Generated from platform/db/pg/${name} at build time; edit the .sql file.\n"
  "#include \"platform/db/PgOracleCompat.h\"\n\n"
  "namespace talix::db {\n\n"
  "const char *${FUNCTION}()\n{\n    return R\"TALIXSQL(${text})TALIXSQL\";\n}\n\n"
  "} // namespace talix::db\n")
configure_file(${OUTPUT}.tmp ${OUTPUT} COPYONLY)

# Writes a C++ source holding the DDL scripts as string literals, in load order.
set(out "// Generated from database/ddl at build time; edit the .sql files.\n#include \"database/DdlText.h\"\n\nnamespace talix::database {\n\nconst std::vector<const char *> &ddlScripts()\n{\n    static const std::vector<const char *> scripts = {\n")
foreach(file IN LISTS DDL_FILES)
  file(READ ${file} text)
  set(out "${out}R\"TALIXDDL(${text})TALIXDDL\",\n")
endforeach()
set(out "${out}    };\n    return scripts;\n}\n\n} // namespace talix::database\n")
file(WRITE ${OUTPUT}.tmp "${out}")
configure_file(${OUTPUT}.tmp ${OUTPUT} COPYONLY)

#pragma once

#include <vector>

namespace talix::database {

// The DDL scripts of ddl/, in load order (generated at build time).
const std::vector<const char *> &ddlScripts();

} // namespace talix::database

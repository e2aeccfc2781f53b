#pragma once

namespace talix::db {

// Field types of the data layer; every engine value maps to one of them.
enum class FieldType { Unknown, String, Integer, Float, DateTime, Memo, Blob, Boolean };

const char *fieldTypeName(FieldType type);

} // namespace talix::db

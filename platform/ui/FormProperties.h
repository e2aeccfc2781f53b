// What a window's form file says of its controls beyond Qt's own properties,
// applied once the form is built: "emphasized" (a value shown beside its
// caption, bold navy) and "dataField" (the field a data-aware control shows;
// the window, which owns the queries, names the data source).
#pragma once

class QWidget;

namespace talix::db {
class DataSource;
}

namespace talix::ui {

// Gives every control below root whose "emphasized" property is true the look of emphasize().
void applyEmphasis(QWidget &root);

// Binds every data-aware control below root that names a field in its
// "dataField" property to that field of source.
void bindDataControls(QWidget &root, db::DataSource *source);

} // namespace talix::ui

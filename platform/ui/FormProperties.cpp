/*
 * Walks all descendants of a window and acts on the dynamic properties they carry.
 */
#include "platform/ui/FormProperties.h"

#include "platform/ui/ControlStyle.h"
#include "platform/ui/DataControl.h"

#include <QWidget>

namespace talix::ui {

void applyEmphasis(QWidget &root)
{
    for (QWidget *control : root.findChildren<QWidget *>())
        if (control->property("emphasized").toBool())
            emphasize(*control);
}

void bindDataControls(QWidget &root, db::DataSource *source)
{
    for (QWidget *control : root.findChildren<QWidget *>()) {
        const QString field = control->property("dataField").toString();
        // DataControl is no QObject, so the cast has to go across from the widget; plain widgets
        // yield null and are skipped.
        auto *data = dynamic_cast<DataControl *>(control);
        if (data && !field.isEmpty()) {
            data->SetDataSource(source);
            data->SetDataField(field);
        }
    }
}

} // namespace talix::ui

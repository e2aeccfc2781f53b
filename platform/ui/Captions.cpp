/*
 * Creates labels identified by their object name and later fills in their texts by searching the
 * window for those names.
 */
#include "platform/ui/Captions.h"

#include <QLabel>

namespace talix::ui {

QLabel *addCaption(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

void setCaptions(const QWidget &window, std::initializer_list<std::pair<const char *, QString>> captions)
{
    // The search covers nested children, and names are read as Latin-1.
    for (const auto &[name, text] : captions)
        if (auto *label = window.findChild<QLabel *>(QString::fromLatin1(name)))
            label->setText(text);
}

} // namespace talix::ui

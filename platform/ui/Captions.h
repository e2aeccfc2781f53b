// Caption labels known by name: a window creates them where its layout wants
// them and sets their texts in one table whenever its language changes.
#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

class QLabel;
class QWidget;

namespace talix::ui {

QLabel *addCaption(QWidget *parent, const QString &name);

// Sets the text of each named label of the window that exists.
void setCaptions(const QWidget &window, std::initializer_list<std::pair<const char *, QString>> captions);

} // namespace talix::ui

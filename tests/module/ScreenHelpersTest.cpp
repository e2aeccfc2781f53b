#include "module/session/ScreenHelpers.h"

#include "framework/NumEdit.h"
#include "platform/ui/ControlStyle.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBDateEdit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A panel with controls directly on it and inside a group box.
struct Panel {
    QWidget root;
    QLineEdit *edit = new QLineEdit(&root);
    TNumEdit *number = new TNumEdit(&root);
    QPlainTextEdit *memo = new QPlainTextEdit(&root);
    QPushButton *button = new QPushButton(&root);
    talix::ui::DBDateEdit *date = new talix::ui::DBDateEdit(&root);
    QLabel *label = new QLabel(&root);
    QGroupBox *box = new QGroupBox(&root);
    QLineEdit *inner = new QLineEdit(box);
    QCheckBox *check = new QCheckBox(box);
    QRadioButton *radio = new QRadioButton(&root);
    talix::ui::DBMemo *dataMemo = new talix::ui::DBMemo(&root);
    talix::ui::DBRadioGroup *group = new talix::ui::DBRadioGroup(&root);
};

TEST(ScreenHelpers, HabilitaControlesMakesEditsReadOnlyAndDisablesTheRest)
{
    Panel p;
    HabilitaControles(p.root, false);
    EXPECT_TRUE(p.edit->isReadOnly());
    EXPECT_TRUE(p.edit->isEnabled());
    EXPECT_TRUE(p.number->isReadOnly());  // a single-line edit too
    EXPECT_FALSE(p.memo->isEnabled());
    EXPECT_FALSE(p.button->isEnabled());
    EXPECT_FALSE(p.date->isEnabled());
    EXPECT_TRUE(p.label->isEnabled());     // not a kind it switches
    EXPECT_TRUE(p.inner->isReadOnly());    // containers are gone through
    EXPECT_FALSE(p.check->isEnabled());
    EXPECT_TRUE(p.radio->isEnabled());     // a radio button is not one of its kinds
    EXPECT_TRUE(p.dataMemo->isEnabled());  // nor the data-aware memo
    EXPECT_FALSE(p.group->isEnabled());    // the radio group is, after its own buttons were gone through
    HabilitaControles(p.root, true);
    EXPECT_FALSE(p.edit->isReadOnly());
    EXPECT_TRUE(p.memo->isEnabled());
    EXPECT_TRUE(p.check->isEnabled());
}

TEST(ScreenHelpers, ModoEdicaoSwitchesReadOnlyColourAndTabStops)
{
    Panel p;
    ModoEdicaoControles(p.root, false);
    EXPECT_TRUE(p.edit->isReadOnly());
    EXPECT_FALSE(talix::ui::TabStop(*p.edit));
    EXPECT_EQ(talix::ui::Color(*p.edit), talix::ui::menuColor());
    EXPECT_TRUE(p.memo->isReadOnly());
    EXPECT_TRUE(talix::ui::TabStop(*p.memo));  // a memo keeps its tab stop
    EXPECT_FALSE(p.button->isEnabled());
    EXPECT_TRUE(p.date->ReadOnly());
    EXPECT_FALSE(p.number->isReadOnly());      // descendants of the edit classes are left alone
    EXPECT_TRUE(p.inner->isReadOnly());        // the group box holds two controls: gone through
    EXPECT_FALSE(p.check->isEnabled());
    EXPECT_TRUE(p.dataMemo->ReadOnly());
    EXPECT_TRUE(p.dataMemo->isEnabled());
    EXPECT_TRUE(talix::ui::TabStop(*p.dataMemo));  // the data-aware memo keeps its tab stop

    ModoEdicaoControles(p.root, true);
    EXPECT_FALSE(p.edit->isReadOnly());
    EXPECT_TRUE(talix::ui::TabStop(*p.edit));
    EXPECT_EQ(talix::ui::Color(*p.edit), talix::ui::windowColor());
    EXPECT_TRUE(p.button->isEnabled());
    EXPECT_FALSE(p.date->ReadOnly());
}

TEST(ScreenHelpers, AContainerOfOneControlIsNotGoneThrough)
{
    QWidget root;
    auto *wrapper = new QWidget(&root);
    auto *only = new QLineEdit(wrapper);
    ModoEdicaoControles(root, false);
    EXPECT_FALSE(only->isReadOnly());
}

} // namespace

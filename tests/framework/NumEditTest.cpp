/*
 * Drives a TNumEdit with key clicks and focus changes in a real window and checks its text, its
 * value and its beeps. Each test gets a fresh window; enter() and leave() switch the edit between
 * its plain editing text and its formatted text, and type() feeds it one key at a time. Numbers
 * use a comma for the decimals and a dot for the thousands. A spy counts the beeps from the end of
 * SetUp() on, so an expected count covers the whole test so far.
 */
#include "framework/NumEdit.h"

#include "tests/support/QtPrinters.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A window with the numeric edit and a second edit to move the focus to.
class NumEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        edit = new TNumEdit(&window);
        other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Created after the window is shown, so a beep during the setup would not be counted.
        beeps = std::make_unique<QSignalSpy>(edit, &TNumEdit::beeped);
    }

    void enter()
    {
        edit->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    void leave()
    {
        other->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    void type(const QString &keys)
    {
        // One click per character lets the filter judge the text after each key. toLatin1() limits
        // the keys to Latin-1, and '<' cannot be typed as itself.
        for (QChar c : keys) {
            if (c == u'<')
                QTest::keyClick(edit, Qt::Key_Backspace);
            else
                QTest::keyClick(edit, c.toLatin1());
        }
    }

    QWidget window;
    TNumEdit *edit = nullptr;
    QLineEdit *other = nullptr;
    std::unique_ptr<QSignalSpy> beeps;
};

// The typed 1234,5 is worth 1234.5. Leaving fills it up to two decimals and adds the dot; coming
// back drops the dot but keeps the added zero.
TEST_F(NumEditTest, ShowsThousandsOnlyWhileNotEditing)
{
    enter();
    type(u"1234,5"_s);
    EXPECT_EQ(edit->text(), u"1234,5"_s);
    leave();
    EXPECT_DOUBLE_EQ(edit->Value(), 1234.5);
    EXPECT_EQ(edit->formattedText(), u"1.234,50"_s);
    enter();
    EXPECT_EQ(edit->text(), u"1234,50"_s);
    EXPECT_EQ(edit->selectedText(), u"1234,50"_s);  // entering selects the number
}

struct KeyCase {
    const char *start;   // text before typing
    int caret;
    const char *keys;    // '<' is Backspace
    const char *expected;
    int beeps;
};

class NumEditKeys : public NumEditTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(NumEditKeys, FilterAsTyped)
{
    const KeyCase &c = GetParam();
    enter();
    // Entering selects the whole number, so text and caret are set afterwards; otherwise the first
    // key would replace the selection.
    edit->setText(QString::fromUtf8(c.start));
    edit->setCursorPosition(c.caret);
    type(QString::fromUtf8(c.keys));
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.expected));
    EXPECT_EQ(beeps->count(), c.beeps);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumEditKeys,
    ::testing::Values(KeyCase{"12,34", 5, "5", "12,34", 1},     // decimal part full, caret at the end
                      KeyCase{"12,34", 4, "9", "12,39", 0},     // between the decimals: the last one goes
                      KeyCase{"12,34", 5, "<", "12,3", 0},      // Backspace still works
                      KeyCase{"12,34", 1, "x", "12,34", 1},     // letters are refused
                      KeyCase{"12,34", 1, ".", "12,34", 0},     // the separator jumps to the existing one
                      KeyCase{"1234", 2, ",", "12,34", 0},      // a new separator keeps Decimals digits after it
                      KeyCase{"123456", 2, ",", "12,34", 0},
                      KeyCase{"15,00", 2, "-", "-15,00", 0},    // the minus key toggles the sign
                      KeyCase{"-15,00", 3, "-", "15,00", 0},
                      KeyCase{"0,00", 1, "-", "0,00", 0},       // zero has no sign
                      KeyCase{"-15,00", 0, "7", "-15,00", 1})); // nothing before the sign

TEST_F(NumEditTest, NoDecimalsRefusesTheSeparator)
{
    edit->SetDecimals(0);
    enter();
    edit->setText(u"12"_s);
    edit->setCursorPosition(2);
    type(u","_s);
    EXPECT_EQ(edit->text(), u"12"_s);
    EXPECT_EQ(beeps->count(), 1);
}

// Dots are skipped and the first comma starts the decimals. A later comma is dropped while its
// digits still count, so 1,2,3 reads as 1.23.
TEST_F(NumEditTest, LettersReadAsZeroAndTextReadsItsDigits)
{
    edit->setText(u"abc"_s);
    EXPECT_EQ(edit->Value(), 0.0);
    edit->setText(u"-1.234,56"_s);
    EXPECT_DOUBLE_EQ(edit->Value(), -1234.56);
    edit->setText(u"1,2,3"_s);
    EXPECT_DOUBLE_EQ(edit->Value(), 1.23);
}

// The limits are part of the range: 11 is refused, 10 may leave. OnExit runs when the focus really
// goes, not on a refused attempt.
TEST_F(NumEditTest, OutOfRangeKeepsTheFocusAndSkipsTheExit)
{
    edit->MinValue = 1;
    edit->MaxValue = 10;
    int exits = 0;
    edit->OnExit = [&exits](TNumEdit &) { ++exits; };
    enter();
    edit->SetValue(11);
    leave();
    QCoreApplication::processEvents();
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(beeps->count(), 1);
    EXPECT_EQ(exits, 0);

    int outOfRange = 0;
    edit->OnOutOfRange = [&outOfRange](TNumEdit &) { ++outOfRange; };
    leave();
    QCoreApplication::processEvents();
    EXPECT_EQ(outOfRange, 1);
    EXPECT_EQ(beeps->count(), 1);  // the handler speaks instead of the beep

    edit->SetValue(10);
    leave();
    EXPECT_FALSE(edit->hasFocus());
    EXPECT_EQ(exits, 1);
}

// With just MaxValue set, the range still has a floor at 0: -1 is outside, 0 is inside.
TEST_F(NumEditTest, OnlyAMaximumRefusesNegatives)
{
    edit->MaxValue = 10;
    edit->SetValue(-1);
    EXPECT_FALSE(edit->inRange());
    edit->SetValue(0);
    EXPECT_TRUE(edit->inRange());
}

} // namespace

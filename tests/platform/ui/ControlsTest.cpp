/*
 * Drives the data-bound controls with simulated keys and clicks against a small table and a lookup
 * list. In the usual path a control shows the current row's field, a change by the user puts the
 * query in Edit, and leaving the control writes the field before OnExit runs. Further tests take
 * the cases that depart from it: Esc, a Post while typing, read-only settings, refused text,
 * ImmediatePost and pop-ups that report their closing. The localizer and the number separators are
 * global, so the tests that change them put them back.
 */
#include "tests/platform/ui/UiFixture.h"

#include "platform/text/Format.h"
#include "platform/ui/ControlStyle.h"
#include "platform/ui/DBCalcEdit.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/Localizer.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace talix;
using db::DataSetState;

namespace {

// Gives each test a query of two rows, a list of three indices and a form that starts with just
// the plain edit named other. Tests add their controls to the form, show it, and move the focus to
// make the controls write.
class Controls : public test::UiTest {
protected:
    void SetUp() override
    {
        // Row 1 is current after the open. Its VALOR of 1234.5 needs both separators when
        // formatted, and dates go in as day numbers: 45000 is 15/03/2023.
        db.exec(u"create table doc (id number, nome varchar2(40), valor number, ativo varchar2(1), "
                u"situacao varchar2(1), tipo varchar2(1), codigo_indice number, data date, obs clob);"
                u"insert into doc values (1, 'Alfa', 1234.5, 'N', 'P', '%', 1, 45000, 'obs');"
                u"insert into doc values (2, 'Beta', 10, 'S', 'F', '$', 2, 45001, null);"
                u"create table indice (codigo number, descricao varchar2(20));"
                u"insert into indice values (1, 'Real'), (2, 'Dólar'), (3, 'Euro');"_s);
        query = openQuery(u"select * from doc order by id"_s);
        query->FieldByName(u"VALOR"_s)->DisplayFormat = u",0.00"_s;
        source.SetDataSet(query.get());
        indices = openQuery(u"select codigo, descricao from indice order by codigo"_s);
        indexSource.SetDataSet(indices.get());
        layout = new QVBoxLayout(&form);
        layout->addWidget(other);
    }

    // Creates a control as a child of form, which owns it, and binds it to a field of the current
    // row. Inserting at 0 places each new control above the earlier ones and keeps other at the
    // bottom.
    template <class Control>
    Control *add(const QString &fieldName)
    {
        auto *control = new Control(&form);
        layout->insertWidget(0, control);
        control->SetDataSource(&source);
        control->SetDataField(fieldName);
        return control;
    }

    // The name must be a column of query, since the result is dereferenced at once.
    db::Field &field(const QString &name) { return *query->FieldByName(name); }

    // The order of these members matters. They are destroyed from last to first, so the form and
    // its controls go before the data sources, and the sources before the queries they point to.
    std::unique_ptr<db::Query> query, indices;
    db::DataSource source, indexSource;
    QDialog form;
    QVBoxLayout *layout = nullptr;
    // Built with form as its parent, so it has to stay declared after form.
    QLineEdit *other = new QLineEdit(&form);  // where the focus goes on exit
};

TEST_F(Controls, TypingIntoAnEditChangesTheFieldOnlyOnExit)
{
    auto *edit = add<ui::DBEdit>(u"VALOR"_s);
    QVariant seenByExit;
    int exits = 0;
    edit->OnExit = [&](QObject *sender) {
        ++exits;
        EXPECT_EQ(sender, edit);
        seenByExit = field(u"VALOR"_s).Value();
    };
    test::showActive(form);
    EXPECT_EQ(edit->text(), u"1.234,50"_s);  // display text until it has the focus

    test::focus(*edit);
    EXPECT_EQ(edit->text(), u"1234,5"_s);    // the editable text
    edit->selectAll();
    QTest::keyClicks(edit, u"2500,75"_s);
    // The first key already puts the query in Edit, yet the field keeps 1234.5 as long as the
    // focus stays here.
    EXPECT_EQ(query->State(), DataSetState::Edit);
    EXPECT_TRUE(edit->Modified());
    EXPECT_EQ(field(u"VALOR"_s).AsFloat(), 1234.5);

    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), other);
    EXPECT_EQ(field(u"VALOR"_s).AsFloat(), 2500.75);
    EXPECT_EQ(seenByExit.toDouble(), 2500.75);  // the exit handler runs after the write
    EXPECT_EQ(exits, 1);
    // After the exit the edit goes back to the display format, now with the new value.
    EXPECT_EQ(edit->text(), u"2.500,75"_s);
    EXPECT_TRUE(collected.errors.isEmpty());
}

// What the column could not hold is never typed: the server would refuse it.
TEST_F(Controls, EditsTakeNoMoreThanTheColumnHolds)
{
    EXPECT_EQ(field(u"NOME"_s).Size, 40);  // VARCHAR2(40)
    EXPECT_EQ(field(u"OBS"_s).Size, 0);    // CLOB: no limit
    auto *edit = add<ui::DBEdit>(u"NOME"_s);
    auto *memo = add<ui::DBMemo>(u"NOME"_s);
    auto *longMemo = add<ui::DBMemo>(u"OBS"_s);
    test::showActive(form);
    // Five characters more than NOME can hold, so left(40) is what has to remain.
    const QString typed(45, u'x');

    test::focus(*edit);
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    EXPECT_EQ(edit->text(), typed.left(40));
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(field(u"NOME"_s).AsString(), typed.left(40));

    test::focus(*memo);
    memo->selectAll();
    // insertPlainText sends no key events, so the limit has to hold for inserted text as well as
    // for typed keys. 47 characters go in and 40 stay.
    memo->insertPlainText(typed + u"yy"_s);  // pasted
    EXPECT_EQ(memo->toPlainText(), typed.left(40));

    test::focus(*longMemo);
    longMemo->selectAll();
    // A Size of 0 must be read as no limit and not as room for nothing: all 5000 characters have
    // to reach the field.
    longMemo->insertPlainText(QString(5000, u'z'));
    QTest::keyClick(longMemo, Qt::Key_Tab);
    EXPECT_EQ(field(u"OBS"_s).AsString().size(), 5000);
}

TEST_F(Controls, EscBringsBackTheFieldsValue)
{
    auto *edit = add<ui::DBEdit>(u"NOME"_s);
    test::showActive(form);
    test::focus(*edit);
    // Nothing is selected first, so the keys are added behind the existing text.
    QTest::keyClicks(edit, u"xyz"_s);
    EXPECT_EQ(edit->text(), u"Alfaxyz"_s);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->text(), u"Alfa"_s);
    EXPECT_FALSE(edit->Modified());
    // Leaving the edit after Esc must not bring xyz into the field.
    test::focus(*other);
    EXPECT_EQ(field(u"NOME"_s).AsString(), u"Alfa"_s);
}

TEST_F(Controls, TextTheFieldRefusesReachesTheHandlerAndTheFocusComesBack)
{
    auto *edit = add<ui::DBEdit>(u"VALOR"_s);
    int exits = 0;
    edit->OnExit = [&](QObject *) { ++exits; };
    test::showActive(form);
    test::typeOver(*edit, u"12x"_s);
    QTest::keyClick(edit, Qt::Key_Tab);
    // Pending events run first, so a focus return that is queued instead of immediate is seen too.
    QCoreApplication::processEvents();

    ASSERT_EQ(collected.errors.size(), 1);
    EXPECT_EQ(collected.errorSenders.value(0), edit);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    // The refused text stays in the edit for the user to correct. The field keeps its old value,
    // and OnExit does not run because the write before it failed.
    EXPECT_EQ(edit->text(), u"12x"_s);
    EXPECT_EQ(field(u"VALOR"_s).AsFloat(), 1234.5);
    EXPECT_EQ(exits, 0);
}

TEST_F(Controls, APostWritesWhatIsStillBeingTyped)
{
    auto *edit = add<ui::DBEdit>(u"NOME"_s);
    test::showActive(form);
    test::typeOver(*edit, u"Gama"_s);
    // The focus has not moved, so Post itself must fetch the pending text from the control;
    // otherwise Gama would be missing from the posted row.
    query->Post();
    EXPECT_EQ(query->State(), DataSetState::Browse);
    EXPECT_EQ(field(u"NOME"_s).AsString(), u"Gama"_s);
    // Post ends the editing of the row, but the change still counts as pending.
    EXPECT_TRUE(query->UpdatesPending());
}

// Each case sets one of the three flags, which shows that the field, the control and the data
// source can each block typing alone.
struct ReadOnlyCase {
    const char *name;
    bool fieldReadOnly;
    bool controlReadOnly;
    bool sourceWithoutAutoEdit;
};

class TypingRefused : public Controls, public ::testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(TypingRefused, TheTextAndTheRowStayAsTheyWere)
{
    auto *edit = add<ui::DBEdit>(u"NOME"_s);
    field(u"NOME"_s).ReadOnly = GetParam().fieldReadOnly;
    edit->SetReadOnly(GetParam().controlReadOnly);
    // With AutoEdit off, typing may not put the query in Edit by itself.
    source.AutoEdit = !GetParam().sourceWithoutAutoEdit;
    test::showActive(form);
    test::focus(*edit);
    QTest::keyClicks(edit, u"xyz"_s);
    // Deleting is another way to change the text and has to be refused as well.
    QTest::keyClick(edit, Qt::Key_Backspace);
    test::focus(*other);
    EXPECT_EQ(edit->text(), u"Alfa"_s);
    EXPECT_EQ(query->State(), DataSetState::Browse);
    EXPECT_EQ(field(u"NOME"_s).AsString(), u"Alfa"_s);
}

INSTANTIATE_TEST_SUITE_P(Cases, TypingRefused,
                         ::testing::Values(ReadOnlyCase{"ReadOnlyField", true, false, false},
                                           ReadOnlyCase{"ReadOnlyControl", false, true, false},
                                           ReadOnlyCase{"NoAutoEdit", false, false, true}),
                         [](const auto &test) { return std::string(test.param.name); });

TEST_F(Controls, AnExitHandlerCanBeDetachedAndRunByHandBeforeASave)
{
    // The detail base's "run the focused edit's exit check now, once".
    auto *edit = add<ui::DBEdit>(u"NOME"_s);
    QStringList seen;
    edit->OnExit = [&](QObject *) { seen << field(u"NOME"_s).AsString(); };
    test::showActive(form);
    test::typeOver(*edit, u"Delta"_s);

    // The handler is taken off before the focus leaves, so clearing the focus writes the field
    // without running it. The kept copy is then called by hand and put back. Were OnExit still set
    // during clearFocus, the check would run twice.
    const ui::NotifyEvent kept = std::exchange(edit->OnExit, nullptr);
    edit->clearFocus();
    EXPECT_EQ(field(u"NOME"_s).AsString(), u"Delta"_s);
    EXPECT_TRUE(seen.isEmpty());
    kept(edit);
    edit->OnExit = kept;
    EXPECT_EQ(seen, QStringList{u"Delta"_s});
}

TEST_F(Controls, ControlsFollowTheCurrentRecord)
{
    auto *edit = add<ui::DBEdit>(u"NOME"_s);
    auto *label = add<ui::DBText>(u"VALOR"_s);
    auto *check = add<ui::DBCheckBox>(u"ATIVO"_s);
    // These are the stored values for the two states. ATIVO is N on row 1 and S on row 2, so the
    // box must flip when the record moves.
    check->SetValueChecked(u"S"_s);
    check->SetValueUnchecked(u"N"_s);
    test::showActive(form);
    EXPECT_EQ(label->text(), u"1.234,50"_s);
    EXPECT_FALSE(check->isChecked());
    query->Next();
    EXPECT_EQ(edit->text(), u"Beta"_s);
    EXPECT_EQ(label->text(), u"10,00"_s);
    EXPECT_TRUE(check->isChecked());
    // Closing the query has to empty the controls, not leave the last row's text standing.
    query->Close();
    EXPECT_EQ(edit->text(), u""_s);
    EXPECT_EQ(label->text(), u""_s);
}

TEST_F(Controls, AFormatGivenAfterTheOpenShowsAtOnce)
{
    auto *label = add<ui::DBText>(u"VALOR"_s);
    // Without a format the label shows the bare number, 1234,5, which makes the later change
    // visible.
    field(u"VALOR"_s).DisplayFormat.clear();
    query->Close();
    query->Open();
    EXPECT_EQ(label->text(), u"1234,5"_s);
    db::SetDisplayFormat(*query, {"VALOR"}, u",0.00"_s);  // as an after-open handler does
    // Neither the record nor the value has changed since the last check, so the label has to
    // refresh on the new format alone.
    EXPECT_EQ(label->text(), u"1.234,50"_s);
}

// ---- every control: shows the field, the user changes it, the field takes it on exit

enum class Kind { CheckBox, RadioGroup, ComboBox, LookupCombo, DateEdit, CalcEdit, Memo };

// shownBefore is compared with the control and fieldAfter with the field's text, so the two may
// differ in kind: the lookup combo first shows Real and ends with the key 2 in the field.
struct RoundTrip {
    const char *name;
    Kind kind;
    const char *fieldName;
    const char *shownBefore;
    const char *fieldAfter;
};

class ControlRoundTrip : public Controls, public ::testing::WithParamInterface<RoundTrip> {
protected:
    // Builds a control of the given kind and binds it last, so that items, values and list source
    // are in place when the field's value first arrives. The nullptr at the end is reached only by
    // a value outside the enum.
    QWidget *make(Kind kind, const QString &fieldName)
    {
        switch (kind) {
        case Kind::CheckBox: {
            auto *c = new ui::DBCheckBox(&form);
            c->setText(u"Ativo"_s);
            // The text holds two alternatives, and ticking the box must write just the first: the
            // table expects S in the field.
            c->SetValueChecked(u"S;Sim"_s);
            c->SetValueUnchecked(u"N"_s);
            return bind(c, fieldName);
        }
        case Kind::RadioGroup: {
            auto *c = new ui::DBRadioGroup(&form);
            c->SetItems({u"Pendente"_s, u"Fechada"_s});
            // Values pair with items by position, so choosing the second item, Fechada, stores F.
            c->SetValues({u"P"_s, u"F"_s});
            c->SetColumns(2);
            return bind(c, fieldName);
        }
        case Kind::ComboBox: {
            auto *c = new ui::DBComboBox(&form);
            // There is no separate list of values here; the item's own text is what the field
            // stores.
            c->SetItems({u"%"_s, u"$"_s});
            return bind(c, fieldName);
        }
        case Kind::LookupCombo: {
            auto *c = new ui::DBLookupComboBox(&form);
            c->SetListSource(&indexSource);
            // The field holds the key while the list shows the description, so a stored 1 appears
            // as Real.
            c->SetKeyField(u"CODIGO"_s);
            c->SetListField(u"DESCRICAO"_s);
            return bind(c, fieldName);
        }
        case Kind::DateEdit: return bind(new ui::DBDateEdit(&form), fieldName);
        case Kind::CalcEdit: return bind(new ui::DBCalcEdit(&form), fieldName);
        case Kind::Memo: return bind(new ui::DBMemo(&form), fieldName);
        }
        return nullptr;
    }

    // Takes the same steps as add for a control that is already set up, and returns it as a
    // QWidget so that make can hand out every kind through one type.
    template <class Control>
    QWidget *bind(Control *control, const QString &fieldName)
    {
        layout->insertWidget(0, control);
        control->SetDataSource(&source);
        control->SetDataField(fieldName);
        return control;
    }

    // Reads the control's present state as text. For the radio group this is the stored code, P,
    // and not the caption Pendente. The casts rely on kind being the one the control was made
    // with.
    static QString shown(Kind kind, QWidget &w)
    {
        switch (kind) {
        case Kind::CheckBox: return static_cast<QCheckBox &>(w).isChecked() ? u"checked"_s : u"unchecked"_s;
        case Kind::RadioGroup: return static_cast<ui::DBRadioGroup &>(w).Value();
        case Kind::ComboBox:
        case Kind::LookupCombo: return static_cast<QComboBox &>(w).currentText();
        case Kind::DateEdit:
        case Kind::CalcEdit: return static_cast<QLineEdit &>(w).text();
        case Kind::Memo: return static_cast<QPlainTextEdit &>(w).toPlainText();
        }
        return {};
    }

    // Makes one change as a user would and must leave the focus in the control, because the caller
    // next checks that the field is still untouched. As in shown, kind has to match the widget.
    static void act(Kind kind, QWidget &w)
    {
        switch (kind) {
        case Kind::CheckBox: test::clickIndicator(&w); break;
        case Kind::RadioGroup:
            test::clickIndicator(static_cast<ui::DBRadioGroup &>(w).button(1));
            break;
        case Kind::ComboBox:
        case Kind::LookupCombo:
            test::focus(w);
            // Down moves from the first entry to the second: from % to $, or from Real to Dólar,
            // whose key is 2.
            QTest::keyClick(&w, Qt::Key_Down);
            break;
        case Kind::DateEdit:
            // Only digits are typed; the expected 01/02/2024 means that the slashes come from the
            // edit.
            test::typeOver(static_cast<QLineEdit &>(w), u"01022024"_s);
            break;
        case Kind::CalcEdit: {
            auto &calc = static_cast<ui::DBCalcEdit &>(w);
            test::focus(w);
            calc.DropDown();
            // The keys compute 12 + 3, which gives the 15 expected in the field. The = key must
            // also close the calculator, as the check after the loop demands.
            for (const char *key : {"1", "2", "+", "3", "="})
                QTest::mouseClick(calc.calculatorKey(QString::fromLatin1(key)), Qt::LeftButton);
            EXPECT_FALSE(calc.DroppedDown());
            break;
        }
        case Kind::Memo:
            test::focus(w);
            // Ctrl+End puts the cursor behind the existing obs, so the typed text makes it obs
            // fim.
            QTest::keyClick(&w, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(&w, u" fim"_s);
            break;
        }
    }
};

TEST_P(ControlRoundTrip, ShowsTheFieldAndWritesTheUsersChangeOnExit)
{
    const RoundTrip &c = GetParam();
    const QString name = QString::fromLatin1(c.fieldName);
    QWidget *control = make(c.kind, name);
    test::showActive(form);
    // Kept for comparison after the change, when the field must still read the same although the
    // query is already in Edit.
    const QString before = field(name).Text();
    EXPECT_EQ(shown(c.kind, *control), QString::fromUtf8(c.shownBefore));

    act(c.kind, *control);
    EXPECT_EQ(field(name).Text(), before) << "written before the exit";
    EXPECT_EQ(query->State(), DataSetState::Edit);

    // This change of focus is the exit that makes the control write.
    test::focus(*other);
    EXPECT_EQ(field(name).Text(), QString::fromUtf8(c.fieldAfter));
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ControlRoundTrip,
    ::testing::Values(RoundTrip{"CheckBox", Kind::CheckBox, "ATIVO", "unchecked", "S"},
                      RoundTrip{"RadioGroup", Kind::RadioGroup, "SITUACAO", "P", "F"},
                      RoundTrip{"ComboBox", Kind::ComboBox, "TIPO", "%", "$"},
                      RoundTrip{"LookupCombo", Kind::LookupCombo, "CODIGO_INDICE", "Real", "2"},
                      RoundTrip{"DateEdit", Kind::DateEdit, "DATA", "15/03/2023", "01/02/2024"},
                      RoundTrip{"CalcEdit", Kind::CalcEdit, "VALOR", "1.234,50", "15"},
                      RoundTrip{"Memo", Kind::Memo, "OBS", "obs", "obs fim"}),
    [](const auto &test) { return std::string(test.param.name); });

TEST_F(Controls, ImmediatePostWritesAChoiceAtOnce)
{
    auto *group = add<ui::DBRadioGroup>(u"SITUACAO"_s);
    group->SetItems({u"Pendente"_s, u"Fechada"_s});
    group->SetValues({u"P"_s, u"F"_s});
    // With this set the field takes the choice on the click itself; the focus does not move to
    // other before the field is checked.
    group->ImmediatePost = true;
    int clicks = 0;
    group->OnClick = [&](QObject *) { ++clicks; };
    test::showActive(form);
    test::clickIndicator(group->button(1));
    EXPECT_EQ(field(u"SITUACAO"_s).AsString(), u"F"_s);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ACalendarPickFillsTheDateAndTellsTheCloseUp)
{
    ui::DBDateEdit edit;  // unbound, as the instruction date
    int closeUps = 0;
    QDate dateAtCloseUp;
    // The date is read inside the handler to show that the pick is already stored when the
    // close-up is told.
    edit.OnCloseUp = [&](QObject *) {
        ++closeUps;
        dateAtCloseUp = edit.Date();
    };
    EXPECT_TRUE(edit.IsEmpty());
    EXPECT_FALSE(edit.Date().isValid());
    test::showActive(edit);
    test::pickDate(edit, QDate(2025, 3, 20));  // from today's page: the edit is empty
    EXPECT_FALSE(edit.DroppedDown());
    EXPECT_EQ(edit.text(), u"20/03/2025"_s);
    EXPECT_EQ(closeUps, 1);
    EXPECT_EQ(dateAtCloseUp, QDate(2025, 3, 20));

    test::pickDate(edit, QDate(2024, 12, 31));  // from the date the edit holds, back over a year
    EXPECT_EQ(edit.Date(), QDate(2024, 12, 31));
    EXPECT_EQ(closeUps, 2);

    // Esc closes the calendar without a pick; the close-up is told all the same.
    test::dropDown(edit);
    // Down moves the highlight away from 31/12/2024, so the unchanged date after Esc shows that
    // moving it is not yet a pick.
    test::pressKey(Qt::Key_Down);
    test::pressKey(Qt::Key_Escape);
    EXPECT_FALSE(edit.DroppedDown());
    EXPECT_EQ(edit.Date(), QDate(2024, 12, 31));
    EXPECT_EQ(closeUps, 3);
    EXPECT_EQ(dateAtCloseUp, QDate(2024, 12, 31));
}

TEST_F(Controls, ALookupComboTellsTheCloseUpWithTheChoiceMade)
{
    auto *combo = add<ui::DBLookupComboBox>(u"CODIGO_INDICE"_s);
    // Without a data source the combo keeps a key of its own, and SetKeyValue has to find the text
    // for 3 in the list alone.
    combo->SetDataSource(nullptr);  // the company selector is unbound
    combo->SetListSource(&indexSource);
    combo->SetKeyField(u"CODIGO"_s);
    combo->SetListField(u"DESCRICAO"_s);
    combo->SetKeyValue(3);
    EXPECT_EQ(combo->Text(), u"Euro"_s);
    QVariant keyAtCloseUp;
    combo->OnCloseUp = [&](QObject *) { keyAtCloseUp = combo->KeyValue(); };
    test::showActive(form);
    combo->showPopup();
    // The entry changes while the list is open, so the close-up must report the new key, 2, and no
    // longer 3.
    combo->setCurrentIndex(1);
    combo->hidePopup();
    // Runs pending events, so the close-up is seen even if it arrives through the queue.
    QCoreApplication::processEvents();
    EXPECT_EQ(keyAtCloseUp.toInt(), 2);
}

TEST_F(Controls, ScreenModeKnobsSwitchColourTabStopAndReadOnly)
{
    auto *edit = add<ui::DBEdit>(u"NOME"_s);
    auto *memo = add<ui::DBMemo>(u"OBS"_s);
    auto *group = add<ui::DBRadioGroup>(u"SITUACAO"_s);
    group->SetItems({u"Pendente"_s, u"Fechada"_s});
    group->SetValues({u"P"_s, u"F"_s});
    auto *date = add<ui::DBDateEdit>(u"DATA"_s);
    test::showActive(form);

    // The same two functions must work on widgets of different classes, so the controls are
    // handled here as plain QWidgets.
    for (QWidget *w : std::initializer_list<QWidget *>{edit, memo, group, date}) {
        ui::SetColor(*w, ui::menuColor());
        ui::SetTabStop(*w, false);
    }
    edit->SetReadOnly(true);
    memo->SetReadOnly(true);
    group->SetReadOnly(true);
    date->SetReadOnly(true);
    EXPECT_EQ(ui::Color(*edit), ui::menuColor());
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_TRUE(date->isReadOnly());
    EXPECT_FALSE(ui::TabStop(*edit));
    // The setting made on the group has to reach its radio buttons as well.
    EXPECT_FALSE(ui::TabStop(*group->button(0)));

    // Tab skips every one of them; a read-only radio group ignores clicks.
    test::focus(*other);
    // With no other tab stop left on the form, Tab comes round to the widget it started from.
    QTest::keyClick(other, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), other);
    test::clickIndicator(group->button(1));
    EXPECT_EQ(group->Value(), u"P"_s);
    // A refused click must not put the row in Edit either.
    EXPECT_EQ(query->State(), DataSetState::Browse);

    for (QWidget *w : std::initializer_list<QWidget *>{edit, memo, group, date}) {
        ui::SetColor(*w, ui::windowColor());
        ui::SetTabStop(*w, true);
    }
    // Only the group is made writable again; the click below then shows that it takes changes once
    // more.
    group->SetReadOnly(false);
    EXPECT_EQ(ui::Color(*group), ui::windowColor());
    EXPECT_TRUE(ui::TabStop(*group->button(1)));
    test::clickIndicator(group->button(1));
    EXPECT_EQ(group->Value(), u"F"_s);
}

TEST_F(Controls, TheToolkitsOwnTextsComeFromTheLocalizersChosenLanguage)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(u"toolkit.ini"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written by a desktop tool: Windows code page, quoted values, a comment.
    file.write("; toolkit texts\r\n[1046]\r\ncxSDateError=Data inv\xe1lida: %1\r\n"
               "[3082]\r\ncxSDateError=\"Fecha inv\xe1lida: %1\"\r\n");
    file.close();
    ui::Localizer localizer;
    ASSERT_TRUE(localizer.LoadFromFile(file.fileName()));
    // The section names serve as the languages, so index 1 below means 3082.
    EXPECT_EQ(localizer.Languages(), (QStringList{u"1046"_s, u"3082"_s}));
    localizer.SetLanguageIndex(1);
    EXPECT_EQ(localizer.text(u"cxSDateError"_s, u"own"_s), u"own"_s);  // not active yet
    localizer.SetActive(true);
    // The quotes around the value are gone, the byte E1 has become á, and %1 is left for the
    // caller to fill.
    EXPECT_EQ(localizer.text(u"cxSDateError"_s, u"own"_s), u"Fecha inválida: %1"_s);
    EXPECT_EQ(localizer.text(u"cxSDateToday"_s, u"own"_s), u"own"_s);  // not in the file
    EXPECT_FALSE(localizer.LoadFromFile(dir.filePath(u"missing.ini"_s)));
    EXPECT_EQ(localizer.Languages().size(), 2);  // a missing file loads nothing and keeps what was there

    // The date edit refuses an impossible date in the localizer's words.
    ui::localizer() = localizer;
    auto *date = add<ui::DBDateEdit>(u"DATA"_s);
    test::showActive(form);
    test::typeOver(*date, u"31022026"_s);
    // UpdateRecord is called directly so that the exception arrives here. On an exit by focus it
    // would go to the application's handler instead.
    try {
        date->UpdateRecord();
        ADD_FAILURE() << "an impossible date was stored";
    } catch (const Error &e) {
        // The refused date takes the place of %1 as the edit shows it, with its slashes.
        EXPECT_EQ(e.message(), u"Fecha inválida: 31/02/2026"_s);
    }
    // This localizer is shared by the whole process, so its texts must not stay behind for later
    // tests.
    ui::localizer().Clear();
}

TEST_F(Controls, TheCalculatorsDecimalKeyIsTheModulesSeparator)
{
    // The separators are shared by the whole process. This copy is put back at the end, or later
    // tests would see numbers with point and comma exchanged.
    const text::FormatSettings kept = text::formatSettings();
    text::formatSettings().decimalSeparator = u'.';
    text::formatSettings().thousandSeparator = u',';
    {
        // The inner block destroys calc before the old separators return, so it lives under one
        // setting throughout.
        ui::DBCalcEdit calc;
        calc.show();
        calc.DropDown();
        // Only the separator in force has a key, so asking for the comma gives null.
        EXPECT_EQ(calc.calculatorKey(u","_s), nullptr);
        for (const char *key : {"1", ".", "5", ".", "+", "1", "="})  // a second separator is ignored
            QTest::mouseClick(calc.calculatorKey(QString::fromLatin1(key)), Qt::LeftButton);
        // The keys come to 1.5 + 1, and the result is written with the point set above.
        EXPECT_EQ(calc.text(), u"2.5"_s);
    }
    text::formatSettings() = kept;
}

} // namespace

// One form with every control of the platform, bound to one row, and a grouped
// grid with footer sums, red rows and a tick column, rendered to PNG
// ($TALIX_GALLERY or /tmp/talix-ui-gallery.png) for a look at the whole.
#include "tests/platform/ui/UiFixture.h"

#include "platform/ui/ControlStyle.h"
#include "platform/ui/DBCalcEdit.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBLookupComboBox.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QTableView>

using namespace Qt::StringLiterals;
using namespace talix;

namespace {

using Gallery = test::UiTest;

TEST_F(Gallery, RendersEveryControlToPng)
{
    // Titles 1 and 3 share a PEDIDO, as do 2 and 5, while 4 stands alone: five rows in three
    // groups. Their VALOR adds up as 1500.5 + 320 + 89.9 + 12000 + 45.25 = 13955.65, the sum
    // checked at the end.
    db.exec(u"create table doc (nome varchar2(40), valor number, data date, codigo_indice number, tipo varchar2(1),"
            u" situacao varchar2(1), ativo varchar2(1), obs clob);"
            u"insert into doc values ('Comercial Alfa Ltda', 1234.5, 45000, 2, '%', 'F', 'S',"
            u" 'Devolução parcial: 3 itens.');"
            u"create table indice (codigo number, descricao varchar2(20));"
            u"insert into indice values (1, 'Real'), (2, 'Dólar'), (3, 'Euro');"
            u"create table titulo (id number, pedido varchar2(20), nota number, vencimento date, valor number, sel number);"
            u"insert into titulo values (1, 'Pedido 20 / NF 7', 100, 45010, 1500.5, 1), (2, 'Pedido 10 / NF 3', 0, 45020, 320, 0),"
            u" (3, 'Pedido 20 / NF 7', 101, 45030, 89.9, 0), (4, 'Pedido 30 / NF 9', 0, 45040, 12000, 0),"
            u" (5, 'Pedido 10 / NF 3', 102, 45050, 45.25, 1);"_s);
    auto doc = openQuery(u"select * from doc"_s);
    doc->FieldByName(u"VALOR"_s)->DisplayFormat = u",0.00"_s;
    auto indices = openQuery(u"select * from indice order by codigo"_s);
    auto titles = openQuery(u"select * from titulo order by id"_s);
    titles->FieldByName(u"VALOR"_s)->DisplayFormat = u",0.00"_s;
    // Declared after the queries and before the form, so on the way out the form and its controls
    // go first, then the sources, then the queries.
    db::DataSource docSource(nullptr, doc.get()), indexSource(nullptr, indices.get()), titleSource(nullptr, titles.get());

    QDialog form;
    form.setWindowTitle(u"Galeria"_s);
    auto *outer = new QHBoxLayout(&form);
    auto *fields = new QFormLayout;
    outer->addLayout(fields);
    // Works for any control type with these two setters and returns the same pointer, so a control
    // can be made, bound and added in one expression.
    auto bind = [&](auto *control, const char *fieldName) {
        control->SetDataSource(&docSource);
        control->SetDataField(QString::fromLatin1(fieldName));
        return control;
    };
    // The controls are created without a parent. Adding the row places them under form, which then
    // owns and deletes them.
    fields->addRow(u"DBEdit"_s, bind(new ui::DBEdit, "NOME"));
    auto *readOnly = bind(new ui::DBEdit, "VALOR");
    readOnly->SetReadOnly(true);
    // The colour and the read-only state are two separate settings, and both are made here.
    ui::SetColor(*readOnly, ui::menuColor());
    fields->addRow(u"DBEdit (leitura)"_s, readOnly);
    auto *text = bind(new ui::DBText, "VALOR");
    text->setStyleSheet(u"color: navy; font-weight: bold"_s);
    fields->addRow(u"DBText"_s, text);
    fields->addRow(u"DBCalcEdit"_s, bind(new ui::DBCalcEdit, "VALOR"));
    fields->addRow(u"DBDateEdit"_s, bind(new ui::DBDateEdit, "DATA"));
    auto *lookup = new ui::DBLookupComboBox;
    // The list is set up before the binding, so that the key 2 can be turned into Dólar as soon as
    // it arrives.
    lookup->SetListSource(&indexSource);
    lookup->SetKeyField(u"CODIGO"_s);
    lookup->SetListField(u"DESCRICAO"_s);
    fields->addRow(u"DBLookupComboBox"_s, bind(lookup, "CODIGO_INDICE"));
    auto *combo = new ui::DBComboBox;
    combo->SetItems({u"%"_s, u"$"_s});
    fields->addRow(u"DBComboBox"_s, bind(combo, "TIPO"));
    auto *radio = new ui::DBRadioGroup;
    radio->setTitle(u"Situação"_s);
    radio->SetItems({u"Pendente"_s, u"Fechada"_s});
    radio->SetValues({u"P"_s, u"F"_s});
    radio->SetColumns(2);
    fields->addRow(u"DBRadioGroup"_s, bind(radio, "SITUACAO"));
    auto *check = new ui::DBCheckBox;
    check->setText(u"Ativo"_s);
    check->SetValueChecked(u"S"_s);
    check->SetValueUnchecked(u"N"_s);
    fields->addRow(u"DBCheckBox"_s, bind(check, "ATIVO"));
    auto *memo = bind(new ui::DBMemo, "OBS");
    memo->setFixedHeight(60);
    fields->addRow(u"DBMemo"_s, memo);

    auto *grid = new ui::DBGrid;
    grid->addColumn(u"colSel"_s, QString(), u"SEL"_s, 24).SetTick(true);
    grid->addColumn(u"colId"_s, u"Chave"_s, u"ID"_s, 50).SetFooter(ui::SummaryKind::Count, u"Total:,0"_s);
    // The query is ordered by ID, so titles with the same PEDIDO are not next to each other;
    // grouping has to gather them.
    grid->addColumn(u"colPedido"_s, u"Pedido/Nota"_s, u"PEDIDO"_s, 120).SetGrouped(true);
    grid->addColumn(u"colNota"_s, u"NF"_s, u"NOTA"_s, 50);
    grid->addColumn(u"colVenc"_s, u"Vencimento"_s, u"VENCIMENTO"_s, 85);
    // The footer has a picture of its own, apart from the field's DisplayFormat. The sum therefore
    // reads 13955,65 without a thousands point, while the field's own format has one.
    grid->addColumn(u"colValor"_s, u"Valor"_s, u"VALOR"_s, 90).SetFooter(ui::SummaryKind::Sum, u"0.00"_s);
    for (int c = 0; c < grid->ColumnCount(); ++c)
        grid->Column(c).SetHeaderAlignment(Qt::AlignCenter);
    // Asks for NOTA whichever cell is being drawn, so the whole row turns red, here titles 2 and
    // 4. The comparison is with the display text, so a format on NOTA that changed how 0 looks
    // would stop it from matching.
    grid->OnCustomDrawCell = [](const ui::GridCell &cell, ui::CellStyle &style) {
        if (cell.displayText(u"NOTA"_s) == u"0"_s)
            style.fontColor = Qt::red;
    };
    grid->SetAlternateRowColors(true);
    grid->SetFooterVisible(true);
    grid->SetDataSource(&titleSource);
    // Comes after the data source is set, when there are rows to group and open.
    grid->ExpandAll();
    grid->setMinimumWidth(340);
    // The stretch of 1 gives the spare width to the grid and not to the column of fields.
    outer->addWidget(grid, 1);

    form.resize(760, 400);
    test::showActive(form);
    // Puts the current record on title 3, inside the group it shares with title 1, so the picture
    // also shows a current row.
    titles->Locate(u"ID"_s, 3);
    QCoreApplication::processEvents();

    // The default applies only when the variable is not set; if it is set but empty, the path is
    // empty and the save fails the test. The image format is taken from the suffix of the path.
    const QString path = qEnvironmentVariable("TALIX_GALLERY", u"/tmp/talix-ui-gallery.png"_s);
    const QPixmap shot = form.grab();
    ASSERT_TRUE(shot.save(path)) << path.toStdString();
    // Beyond the picture, a few values are checked: the groups, the sum, and what the bound
    // controls took from the row.
    EXPECT_EQ(grid->GroupCount(), 3);
    EXPECT_EQ(grid->FooterText(*grid->ColumnByName(u"colValor"_s)), u"13955,65"_s);
    EXPECT_EQ(lookup->Text(), u"Dólar"_s);
    EXPECT_EQ(radio->Value(), u"F"_s);
    EXPECT_TRUE(check->isChecked());
    EXPECT_TRUE(collected.errors.isEmpty()) << collected.errors.join(u'\n').toStdString();
}

} // namespace

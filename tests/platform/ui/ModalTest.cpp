#include "tests/platform/ui/UiFixture.h"

#include "platform/ui/Modal.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest-spi.h>

using namespace Qt::StringLiterals;
using namespace talix;
using talix::test::UiTest;
using ui::ModalResult;

namespace {

// A window whose show handler fills a label, as the module's windows fill their screens.
class ShowFillsLabel final : public QDialog {
public:
    ShowFillsLabel()
    {
        setObjectName(u"TF_Detalhe"_s);
        label = new QLabel(this);
    }
    QLabel *label;

protected:
    void showEvent(QShowEvent *event) override
    {
        QDialog::showEvent(event);
        label->setText(u"carregado"_s);
    }
};

TEST_F(UiTest, TheScriptedUserActsAfterTheWindowsOwnShowHandler)
{
    ShowFillsLabel window;
    QString seen;
    test::ModalDriver driver;
    driver.on(u"TF_Detalhe"_s, [&](QDialog &dialog) {
        seen = static_cast<ShowFillsLabel &>(dialog).label->text();
        ui::setModalResult(dialog, ModalResult::Yes);
    });
    EXPECT_EQ(ui::showModal(window), ModalResult::Yes);
    EXPECT_EQ(seen, u"carregado"_s);
    EXPECT_EQ(driver.shown(), QStringList{u"TF_Detalhe"_s});
    EXPECT_FALSE(window.isVisible());
}

TEST_F(UiTest, AFlowRunsAcrossTwoModalWindows)
{
    // The list opens the value dialog modally and takes what was typed there.
    QDialog list;
    list.setObjectName(u"TF_Lista"_s);
    auto *add = new QPushButton(u"&Adiciona"_s, &list);
    add->setObjectName(u"b_add"_s);
    auto *total = new QLabel(&list);
    ui::connectGuarded(add, &QPushButton::clicked, &list, [&] {
        QDialog value(&list);
        value.setObjectName(u"TF_Valor"_s);
        auto *edit = new QLineEdit(&value);
        edit->setObjectName(u"edtValor"_s);
        if (ui::showModal(value) == ModalResult::OK)
            total->setText(edit->text());
    });

    test::ModalDriver driver;
    driver.on(u"TF_Lista"_s, [&](QDialog &dialog) {
        QTest::mouseClick(&test::child<QPushButton>(dialog, u"b_add"_s), Qt::LeftButton);
        dialog.accept();
    });
    driver.on(u"TF_Valor"_s, [](QDialog &dialog) {
        QTest::keyClicks(&test::child<QLineEdit>(dialog, u"edtValor"_s), u"125,50"_s);
        ui::setModalResult(dialog, ModalResult::OK);
    });
    EXPECT_EQ(ui::showModal(list), ModalResult::OK);
    EXPECT_EQ(total->text(), u"125,50"_s);
    EXPECT_EQ(driver.shown(), (QStringList{u"TF_Lista"_s, u"TF_Valor"_s}));
}

TEST_F(UiTest, ClosingWithoutAResultIsCancel)
{
    QDialog window;
    test::ModalDriver driver;
    driver.on(u"QDialog"_s, [](QDialog &dialog) { dialog.close(); });
    EXPECT_EQ(ui::showModal(window), ModalResult::Cancel);
}

TEST_F(UiTest, AnOptionalStepRunsIfItsWindowOpensAndFailsNothingIfNot)
{
    test::ModalDriver driver;
    driver.onOptional(u"TF_Aviso"_s, [](QDialog &dialog) { ui::setModalResult(dialog, ModalResult::Yes); });
    driver.onOptional(u"TF_Talvez"_s, [](QDialog &dialog) { dialog.accept(); });
    driver.on(u"TF_Aviso"_s, [](QDialog &dialog) { ui::setModalResult(dialog, ModalResult::No); });
    QDialog window;
    window.setObjectName(u"TF_Aviso"_s);
    EXPECT_EQ(ui::showModal(window), ModalResult::Yes);  // the first registration of its name
    EXPECT_EQ(ui::showModal(window), ModalResult::No);
    EXPECT_EQ(driver.optionalRan(), QStringList{u"TF_Aviso"_s});
    EXPECT_EQ(driver.shown(), (QStringList{u"TF_Aviso"_s, u"TF_Aviso"_s}));
}

TEST(ModalDriverScript, AnUnexpectedOrAbandonedWindowFailsTheTestAndCloses)
{
    EXPECT_NONFATAL_FAILURE(
        {
            test::ModalDriver driver;
            QDialog window;
            window.setObjectName(QStringLiteral("TF_Surpresa"));
            EXPECT_EQ(ui::showModal(window), ModalResult::Cancel);
        },
        "unexpected modal window: TF_Surpresa");
    EXPECT_NONFATAL_FAILURE(
        {
            test::ModalDriver driver;
            driver.on(QStringLiteral("TF_Aberta"), [](QDialog &) {});
            QDialog window;
            window.setObjectName(QStringLiteral("TF_Aberta"));
            ui::showModal(window);
        },
        "the action left TF_Aberta open");
    EXPECT_NONFATAL_FAILURE(
        {
            test::ModalDriver driver;
            driver.on(QStringLiteral("TF_Nunca"), [](QDialog &dialog) { dialog.accept(); });
        },
        "never shown: TF_Nunca");
}

} // namespace

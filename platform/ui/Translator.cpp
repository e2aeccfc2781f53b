/*
 * Switches the language of the running windows by loading Qt translators for the chosen language
 * and then telling the top-level widgets. Widgets registered through onLanguageChange carry an
 * event filter that answers by running their retranslate callback. The previous language's
 * translators come out before the new ones go in.
 */
#include "platform/ui/Translator.h"

#include "platform/Errors.h"
#include "platform/ui/Application.h"

#include <QApplication>
#include <QEvent>
#include <QTranslator>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace talix::ui {

namespace {

// A child of the widget it watches, so it is deleted with it and the reference stays valid.
class LanguageWatcher final : public QObject {
public:
    LanguageWatcher(QWidget &widget, std::function<void()> retranslate)
        : QObject(&widget), m_widget(widget), m_retranslate(std::move(retranslate))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // QWidget passes a LanguageChange on to its children, so a widget nested in a window is
        // reached too.
        if (watched == &m_widget && event->type() == QEvent::LanguageChange)
            guard(&m_widget, m_retranslate);
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget &m_widget;
    std::function<void()> m_retranslate;
};

} // namespace

Translator::Translator(QStringList catalogues, QObject *parent) : QObject(parent), m_catalogues(std::move(catalogues)) {}

Translator::~Translator()
{
    uninstall();
}

QString Translator::languageSuffix(int language)
{
    switch (language) {
    case Spanish: return u"es"_s;
    case English: return u"en"_s;
    default: return u"pt"_s;
    }
}

void Translator::SetActiveLanguage(int language)
{
    // Normalised first, so ActiveLanguage() reports a known language: 7 is stored as 1.
    if (language != Spanish && language != English)
        language = Portuguese;
    uninstall();
    m_language = language;
    install();
    // Qt tells the windows itself only while its event loop runs; a second
    // notice is harmless, setting texts again is idempotent.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &change);
    }
}

void Translator::install()
{
    if (m_language == Portuguese)
        return;  // the source texts
    QStringList missing;
    for (const QString &catalogue : m_catalogues) {
        auto translator = std::make_unique<QTranslator>();
        const QString file = u":/i18n/"_s + catalogue + u'_' + languageSuffix(m_language) + u".qm"_s;
        if (!translator->load(file)) {
            missing << file;
            continue;
        }
        // Qt keeps a bare pointer; ownership goes to m_installed, and the move leaves the
        // translator's address unchanged.
        QCoreApplication::installTranslator(translator.get());
        m_installed.push_back(std::move(translator));
    }
    // Checked after the loop so the message lists all missing catalogues at once.
    if (!missing.isEmpty())
        throw Error(u"Arquivo de tradução não encontrado: "_s + missing.join(u", "_s));
}

void Translator::uninstall()
{
    for (const auto &translator : m_installed)
        QCoreApplication::removeTranslator(translator.get());
    m_installed.clear();
}

void onLanguageChange(QWidget &widget, std::function<void()> retranslate)
{
    // Must come before the next line, which moves the callback away.
    guard(&widget, retranslate);
    new LanguageWatcher(widget, std::move(retranslate));
}

} // namespace talix::ui
